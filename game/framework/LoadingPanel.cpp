/*
 * Runs the waiting overlay as a small set of states chosen by string. Awake starts the gear and
 * finds the text; "pause" then removes both and puts a LoadingVFX in their place. "resume" and
 * "noNetwork" build on that effect, so "pause" has to come first. The effect is made outside the
 * overlay's own hierarchy, so closing the overlay does not take it along. The continuation of the
 * network notice is kept in the overlay and runs from OnDestroy.
 */
#include "game/framework/LoadingPanel.h"

#include "game/base/KestUtils.h"
#include "game/data/PreData.h"
#include "game/framework/BaseUIPanel.h"
#include "game/framework/LoadingVFX.h"
#include "game/framework/OpenAdPort.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/resources/Properties.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Template.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Pellora {

using platform::Ref;

namespace {
constexpr int kLoadingText = 10023;
constexpr int kLoginText = 10155;

std::string StateText(int id) { return platform::Format(PreData::Instance()->GetText(id)); }
}  // namespace

LoadingPanel* LoadingPanel::Open(bool popIn, bool noScale) {
    BaseUIPanel* panels = BaseUIPanel::Instance();
    // Null comes back when there is no panel manager, when the panel does not load, or when its
    // component is missing; only the last is logged here.
    platform::Transform* root = panels ? panels->LoadPref(PanelId::LoadingPanel, popIn, noScale) : nullptr;
    LoadingPanel* overlay = root ? root->gameObject()->GetComponent<LoadingPanel>() : nullptr;
    if (root && !overlay) platform::Log::Warning("LoadingPanel: the template has no LoadingPanel component");
    return overlay;
}

void LoadingPanel::ShowNoNetworkNotice(std::function<void()> done) {
    LoadingPanel* overlay = Open();
    if (!overlay) {
        if (done) done();  // no overlay to wait in: the caller goes on at once
        return;
    }
    // "pause" creates the effect on which "noNetwork" then starts the countdown, so the order
    // matters.
    overlay->SetText("pause");
    overlay->SetText("noNetwork", -1, 0, std::move(done));
}

LoadingVFX* LoadingPanel::stateEffectForTests() const { return stateEffect.get(); }

const platform::FieldTable<LoadingPanel>& LoadingPanel::Fields() {
    // Awake searches for children by the "bg" and "gear" paths, so a template may name its
    // children differently by setting these.
    static const platform::FieldTable<LoadingPanel> table{"LoadingPanel", {
        platform::Field<&LoadingPanel::Prefs>("prefs"),
        platform::Field<&LoadingPanel::bgPath_>("bg"),
        platform::Field<&LoadingPanel::gearPath_>("gear"),
    }};
    return table;
}

void LoadingPanel::Awake() {
    // The first live overlay keeps the slot; one opened beside it does not replace it.
    if (!s_instance) s_instance = Ref<LoadingPanel>(this);
    Bg = Ref<platform::Transform>(transform()->Find(bgPath_));
    Gear = Ref<platform::Transform>(transform()->Find(gearPath_));
    // Turns 180 degrees every 2 s, so 90 degrees a second, with linear ease to avoid slowing at
    // each loop. It repeats without end, so whatever removes the gear has to kill the tween.
    if (Gear)
        platform::DOLocalRotate(Gear.get(), platform::Vector3(0, 0, -180), 2, platform::RotateMode::FastBeyond360)
            .SetEase(platform::Ease::Linear)
            .SetLoops(-1, platform::LoopType::Restart);
    if (platform::Transform* text = Bg ? Bg->Find("Text") : nullptr)
        stateText = Ref<platform::Text>(text->gameObject()->GetComponent<platform::Text>());
    if (!Bg || !Gear || !stateText) platform::Log::Warning("LoadingPanel: the template lacks its bg, Text or Gear");
    onNoNetworkEnd = nullptr;
}

void LoadingPanel::OnDestroy() {
    if (Gear) platform::DOKill(Gear.get(), false);
    // Whoever ends the overlay (its caller, the effect's countdown, a scene change), the
    // notice's continuation runs exactly once.
    if (auto action = std::move(onNoNetworkEnd)) {
        // A moved-from std::function has an unspecified value, so it is emptied explicitly, and
        // before the call, so that nothing the action does can run it again.
        onNoNetworkEnd = nullptr;
        action();
    }
}

void LoadingPanel::SetText(const std::string& state, float delay, int durationTime, std::function<void()> action) {
    if (state == "pause") {
        // A repeated "pause" replaces the effect instead of stacking a second one.
        if (stateEffect) {
            platform::Destroy(stateEffect->gameObject());
            stateEffect.Reset();
        }
        if (stateText) platform::Destroy(stateText->gameObject());
        if (Gear) {
            platform::DOKill(Gear.get(), false);
            platform::Destroy(Gear->gameObject());
        }
        // Makes the image on the first child of Bg invisible without removing the object.
        if (Bg && Bg->childCount() > 0)
            if (auto* image = Bg->GetChild(0)->gameObject()->GetComponent<platform::Image>())
                image->SetColor(platform::Color(0, 0, 0, 0));
        auto tpl = Prefs.empty() ? nullptr : platform::Resources::LoadTemplate(Prefs[0]);
        platform::GameObject* made = tpl ? tpl->Instantiate(nullptr) : nullptr;
        LoadingVFX* effect = made ? made->GetComponent<LoadingVFX>() : nullptr;
        if (!effect) {
            platform::Log::Warning("LoadingPanel: no loading effect at " + (Prefs.empty() ? std::string("(none)") : Prefs[0]));
            // An instance without the component would otherwise stay in the scene with nobody
            // holding it.
            if (made) platform::Destroy(made);
            return;
        }
        made->transform()->SetLocalPosition({0, 0, 0});
        stateEffect = Ref<LoadingVFX>(effect);
        effect->ShowStopVFX(1);
    } else if (state == "resume") {
        // Without an effect there is nothing to play out, so the overlay closes at once and no
        // advertisement is asked for.
        if (!stateEffect || !gameObject()) {
            OnClose();
            return;
        }
        Ref<LoadingPanel> self(this);
        KestUtils::Instance()->DoBeforeTime_Once(delay, [self, durationTime] {
            if (self) self->CloseAfterDelay(durationTime);
        });
    } else if (state == "loading" || state == "login") {
        // Has no lasting effect after "pause", which destroys the text line.
        if (stateText) stateText->SetText(StateText(state == "loading" ? kLoadingText : kLoginText));
    } else if (state == "noNetwork") {
        onNoNetworkEnd = std::move(action);
        if (stateEffect) stateEffect->ShowNoNetWork();
    }
}

void LoadingPanel::CloseAfterDelay(int durationTime) {
    // The same 1.5 is the effect's speed here and the overlay's remaining seconds below. The
    // effect usually outlives the overlay: it runs backwards, waits, and then destroys itself.
    if (stateEffect) stateEffect->ShowCloseVFX(CloseSeconds);
    Ref<LoadingPanel> self(this);
    KestUtils::Instance()->DoBeforeTime_Once(CloseSeconds, [self] {
        if (self) self->OnClose();
    });
    // Asked for at once, while the effect is still closing: 35 s away asks, 34 s does not.
    if (durationTime >= ResumeAdSeconds) OpenAds().ShowOpenAd_BackGame("BackGame_back", nullptr, false);
}

void LoadingPanel::OnClose() {
    platform::Destroy(gameObject());
    // Cleared here so that Instance() stops returning this overlay at once. The test keeps the
    // slot intact when a different overlay is the registered one.
    if (s_instance.get() == this) s_instance.Reset();
}

void LoadingPanel::ForceDestroy() {
    // The effect is not a child of the overlay, so it has to be destroyed separately; OnClose
    // alone would leave it running.
    if (stateEffect) platform::Destroy(stateEffect->gameObject());
    if (stateText) platform::Destroy(stateText->gameObject());
    if (Gear) {
        platform::DOKill(Gear.get(), false);
        platform::Destroy(Gear->gameObject());
    }
    stateEffect.Reset();
    OnClose();
}

}  // namespace Pellora
