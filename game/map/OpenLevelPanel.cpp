/*
 * Runs the star notice from opening to its own destruction. Awake registers the dialog as the
 * current instance, takes an entry on the back-key stack and wires the button, while the count
 * arrives separately through TakeArguments or SetStarNums and goes to the label of the node Awake
 * stored. Click and back key both end in Close, which destroys the object as its shrink completes.
 */
#include "game/map/OpenLevelPanel.h"

#include "game/data/PreData.h"
#include "game/framework/BaseUIPanel.h"
#include "game/framework/PanelWidgets.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"

namespace Pellora {

void OpenLevelPanel::Awake() {
    AdoptInstance(this);
    platform::Ref<OpenLevelPanel> self(this);
    // Registered before "bg" is looked up, so a dialog whose template lacks it can still be closed
    // with the back key.
    backEntry_ = BaseUIPanel::Instance()->PushOnBack(
        [self] {
            if (self) self->Close();
        },
        this);

    Bg = platform::Ref<platform::Transform>(transform()->Find("bg"));
    if (!Bg) {
        platform::Log::Warning("OpenLevelPanel: the template has no \"bg\"");
        return;
    }
    Title = platform::Ref<platform::Transform>(Bg->Find("title"));
    BtnClose = platform::Ref<platform::Transform>(Bg->Find("btn_close"));
    if (!Title || !BtnClose) platform::Log::Warning("OpenLevelPanel: \"bg\" needs \"title\" and \"btn_close\"");

    PanelWidgets::SetTextId(Title.get(), 20057);
    platform::Transform* line2 = Bg->Find("Text2");
    if (auto* text = line2 ? line2->gameObject()->GetComponent<platform::Text>() : nullptr)
        text->SetText(platform::Format(PreData::Instance()->GetText(20054)));
    else
        platform::Log::Warning("OpenLevelPanel: no \"bg/Text2\" label");
    PanelWidgets::OnTap(BtnClose.get(), this, [self] {
        if (self) self->OnCloseClick();
    });
}

void OpenLevelPanel::SetStarNums(int n) {
    // Bg is set by Awake, so a count passed before that finds no label.
    if (platform::Text* text = PanelWidgets::TextOf(Bg.get()))
        text->SetText(platform::Format(PreData::Instance()->GetText(20056), n));
}

void OpenLevelPanel::OnCloseClick() {
    PanelWidgets::PlaySound("sound_click");
    Close();
}

void OpenLevelPanel::Close() {
    if (!Bg) {
        // With no "bg" there is nothing to shrink, so the object goes at once.
        platform::Destroy(gameObject());
        return;
    }
    // A second close (back key during the shrink) starts the same shrink again, not a second one.
    platform::DOKill(Bg.get());
    platform::DOScale(Bg.get(), 0.3f, 0.2f)
        .SetEase(platform::Ease::InBack)
        .SetOwner(this).OnComplete([this] {
            // Released as the shrink ends, so the dialog remains the current instance while it
            // shrinks.
            ReleaseInstance(this);
            platform::Destroy(gameObject());
        });
}

void OpenLevelPanel::OnDisable() {
    // Only this dialog's own entry: another dialog opened above it keeps its back key.
    if (BaseUIPanel* panels = BaseUIPanel::Alive()) panels->RemoveOnBack(backEntry_);
    if (Bg) platform::DOKill(Bg.get());
}

void OpenLevelPanel::OnDestroy() { ReleaseInstance(this); }

void OpenLevelPanel::TakeArguments(const std::vector<std::string>& args) {
    int stars = 0;
    if (args.empty() || !platform::TryParseInt(args[0], stars)) {
        // A missing or unreadable count leaves the label's text as it was.
        platform::Log::Warning("OpenLevelPanel: opened without a star count");
        return;
    }
    SetStarNums(stars);
}

}  // namespace Pellora
