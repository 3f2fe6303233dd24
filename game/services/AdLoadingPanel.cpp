/*
 * Delays an ad request behind an overlay and settles it once. ShowLoading stores the two callbacks
 * and starts Wait, which ends in Finish. Finish empties both members before it closes the panel,
 * so a later OnDestroy has nothing to report. If OnDestroy comes first, it finds abandoned_ still
 * set and runs it.
 */
#include "game/services/AdLoadingPanel.h"

#include "game/data/PreData.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"

namespace Pellora {

void AdLoadingPanel::Awake() {
    BaseUI<AdLoadingPanel>::Awake();
    bg = platform::Ref<platform::Transform>(transform()->Find("bg"));
    if (bg) ad = platform::Ref<platform::Transform>(bg->Find("ad"));
    if (!ad) platform::Log::Warning("AdLoadingPanel: the template has no \"bg/ad\"");
}

void AdLoadingPanel::Start() {
    platform::Transform* label = ad ? ad->Find("Text_UI_outline") : nullptr;
    platform::Text* text = label ? label->gameObject()->GetComponent<platform::Text>() : nullptr;
    if (text) text->SetText(platform::Format(PreData::Instance()->GetText(10023)));
}

void AdLoadingPanel::ShowLoading(std::function<void()> action, std::function<void()> abandoned) {
    closable = false;
    action_ = std::move(action);
    abandoned_ = std::move(abandoned);
    StartCoroutine(Wait());
}

platform::Routine AdLoadingPanel::Wait() {
    // Real time: the overlay ends even while the game is paused (time scale 0).
    co_await platform::WaitForSecondsRealtime(0.3f + platform::Random::Range(0.0f, 0.7f));
    Finish();
}

void AdLoadingPanel::Finish() {
    auto action = std::move(action_);
    action_ = nullptr;
    abandoned_ = nullptr;
    // OnClose would do nothing here because closable is still false, so the close goes through
    // OnClose2.
    OnClose2();
    // Held in a local, so the call needs nothing from the panel after its close.
    if (action) action();
}

void AdLoadingPanel::OnClose() {
    if (closable) BaseUI<AdLoadingPanel>::OnClose();
}

void AdLoadingPanel::OnDestroy() {
    BaseUI<AdLoadingPanel>::OnDestroy();
    auto abandoned = std::move(abandoned_);
    abandoned_ = nullptr;
    action_ = nullptr;
    if (abandoned) abandoned();
}

}  // namespace Pellora
