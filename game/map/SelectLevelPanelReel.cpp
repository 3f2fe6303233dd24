// The flight of a held treasure-map reel: it rises from the bag, flies in a curve to the free
// place at the foot of the right bar, pulses and turns into the treasure-map zone's button; one
// reel is used and the zone starts.
#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "game/base/KestUtils.h"
#include "game/data/Common.h"
#include "game/data/GameplayEnums.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/Wallet.h"
#include "game/data/TableColumns.h"
#include "game/framework/BaseUIPanel.h"
#include "game/map/NewSelectLevelPanel.h"
#include "game/map/SelectLevelPanel.h"
#include "game/services/AnalyticsServerManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/core/Transform.h"
#include "platform/store/Prefs.h"
#include "platform/device/Device.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Image.h"

namespace Pellora {

using platform::Transform;
using platform::Vector3;

namespace {

constexpr float kSlotStep = 276;  // one button of the bar, when the bar has no two to measure

// One world unit of the map's camera, in the overlay's screen units (a sixteenth of the
// screen height without a camera).
float WorldUnit(Vector3 at) {
    if (!platform::Camera::main()) return static_cast<float>(platform::Device::screenHeight()) / 16;
    Vector3 world = KestUtils::ScreenToWorld(at);
    return KestUtils::WorldToScreen(world + Vector3(1, 0, 0)).x - KestUtils::WorldToScreen(world).x;
}

}  // namespace

Vector3 SelectLevelPanel::ReelTarget() const {
    Transform* bar = ui1_ ? ui1_->Find("u2/right") : nullptr;
    if (!bar || bar->childCount() == 0) return {};
    // The bar stacks its shown buttons from the top: the reel lands on the place below the last.
    std::vector<Transform*> shown;
    for (int i = 0; i < bar->childCount(); ++i)
        if (bar->GetChild(i)->gameObject()->activeSelf()) shown.push_back(bar->GetChild(i));
    Transform* first = shown.empty() ? bar->GetChild(0) : shown.front();
    const float step = shown.size() >= 2 ? first->localPosition().y - shown[1]->localPosition().y : kSlotStep;
    Vector3 local = first->localPosition() - Vector3(0, step * static_cast<float>(shown.size()), 0);
    return bar->TransformPoint(local);
}

void SelectLevelPanel::PlayReelFlight(InstanceZoneId zone) {
    if (BaseUIPanel* panels = BaseUIPanel::Instance()) panels->CloseAllPanel();
    Transform* zoneButton = ui1_ ? ui1_->Find("u2/right/btn_InstanceZones_treasureMap") : nullptr;
    if (zoneButton) zoneButton->gameObject()->SetActive(false);
    PanelShowArr.clear();

    const Vector3 target = ReelTarget();
    Transform* bag = transform()->Find("Content2/btn_bag");
    const Vector3 start = bag ? bag->position() : target;
    Transform* templ = transform()->Find("Reel");
    templ = templ && templ->childCount() > 0 ? templ->GetChild(0) : nullptr;
    NewSelectLevelPanel* home = NewSelectLevelPanel::Instance();
    Transform* parent = home ? home->transform() : transform();
    platform::GameObject* reel = templ ? platform::Instantiate(templ->gameObject(), parent) : nullptr;
    flyingReel_ = platform::Ref<platform::GameObject>(reel);

    const platform::Ref<SelectLevelPanel> self(this);
    const platform::Ref<platform::GameObject> reelRef(reel);
    const platform::Ref<Transform> buttonRef(zoneButton);
    // Last step: one reel used, the zone started, and the chain goes on (or ends with the
    // input back).
    auto useReel = [this, zone] {
        auto* data = PlayerDataManager::Instance();
        platform::Prefs::Batch batch;
        Wallet::Spend(PropType::InstanceZones_treasureMap, 1, {.reason = "AutoUse", .source = gameObject()->name});
        data->SetInstanceZoneTimeLimit(zone, Common::NowText());
        UpdateInstanceZones_treasureMap();
        ChainStepDone();
    };
    // After the pulse the button grows in its place while the reel shrinks away.
    auto becomeButton = [self, reelRef, buttonRef, useReel] {
        if (!self) {
            if (reelRef) platform::Destroy(reelRef.get());
            return;
        }
        if (Transform* button = buttonRef.get()) {
            button->SetSiblingIndex(10);
            button->gameObject()->SetActive(true);
            button->SetLocalScale(Vector3(0, 0, 1));
            platform::DOScale(button, 1.0f, 1.0f);
        }
        if (platform::GameObject* r = reelRef.get())
            platform::DOScale(r->transform(), 0.0f, 1.0f).OnComplete([reelRef] {
                if (reelRef) platform::Destroy(reelRef.get());
            });
        self->After(0.2f, useReel);
    };
    auto arrive = [reelRef, becomeButton] {
        if (platform::GameObject* r = reelRef.get())
            platform::DOScale(r->transform(), 1.0f, 0.25f).SetLoops(2, platform::LoopType::Yoyo);
        KestUtils::Instance()->DoBeforeTime_Once(0.5f, becomeButton);
    };
    if (!reel) {
        // No picture to fly: the zone starts after the same time.
        KestUtils::Instance()->DoBeforeTime_Once(1.0f, arrive);
        return;
    }

    reel->SetActive(true);
    Transform* t = reel->transform();
    t->SetPosition(start);
    t->SetLocalScale(Vector3(0, 0, 1));
    const bool hard = ZoneColumn(zone, InstanceZoneColumn::Bg) == "1-1";
    const platform::Color tint = hard ? platform::Color(0.78431374f, 0.13725491f, 1, 1) : platform::Color(0, 1, 0, 1);
    if (Transform* bg = t->Find("bg"))
        if (auto* image = bg->gameObject()->GetComponent<platform::Image>()) image->SetColor(tint);
    if (Transform* vfx = t->Find("vfx1")) {
        auto systems = vfx->gameObject()->GetComponentsInChildren<platform::ParticleSystem>(true);
        if (!systems.empty()) systems[0]->main().startColor = tint;
    }
    // A bow to the left on the way up: through x - 1 world unit at a quarter and three quarters
    // of the rise, less where the bag stands too near the screen's edge for the reel to stay in.
    const float bow = std::min(WorldUnit(start), 0.25f * std::max(start.x, 0.f));
    const float dy = target.y - start.y;
    std::vector<Vector3> path{Vector3(start.x - bow, start.y + 0.25f * dy, start.z),
                              Vector3(start.x - bow, start.y + 0.75f * dy, start.z), target};
    platform::DOPath(t, path, 1.0f, platform::PathType::CatmullRom).SetEase(platform::Ease::Linear).OnComplete(arrive);
    platform::DOScale(t, 0.8f, 1.0f).SetEase(platform::Ease::Linear);
}

}  // namespace Pellora
