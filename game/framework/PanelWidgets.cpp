/*
 * Helpers that look up a widget's parts on each call and keep no state of their own. A null widget
 * is ignored quietly, while a widget lacking its label or button is logged, so template mistakes
 * show up without stopping the dialog.
 */
#include "game/framework/PanelWidgets.h"

#include "game/data/PlayerDataManager.h"
#include "game/data/PreData.h"
#include "game/framework/AudioController.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Pellora {

platform::Text* PanelWidgets::TextOf(platform::Transform* widget) {
    if (!widget) return nullptr;
    platform::Transform* t = widget->Find("Text");
    auto* text = t ? t->gameObject()->GetComponent<platform::Text>() : nullptr;
    if (!text) platform::Log::Warning("'" + widget->gameObject()->name + "' has no \"Text\" label");
    return text;
}

void PanelWidgets::SetTextId(platform::Transform* widget, int textId) {
    if (platform::Text* text = TextOf(widget)) text->SetText(platform::Format(PreData::Instance()->GetText(textId)));
}

void PanelWidgets::OnTap(platform::Transform* widget, platform::Component* owner, std::function<void()> onTap) {
    auto* button = widget ? widget->gameObject()->GetComponent<platform::Button>() : nullptr;
    if (!button) {
        if (widget) platform::Log::Warning("'" + widget->gameObject()->name + "' has no button");
        return;
    }
    // The owner's token ties the listener to the owner's life, so a callback capturing it is not
    // run after it is gone; the owner must not be null.
    button->onClick.AddListener(std::move(onTap), owner->AliveToken());
}

void PanelWidgets::PlaySound(const std::string& clip) {
    // The switch is read on every call, so a change applies from the next sound.
    if (!PlayerDataManager::Instance()->IsSound()) return;
    if (AudioController* audio = AudioController::Instance()) audio->SoundPlay(clip);
}

}  // namespace Pellora
