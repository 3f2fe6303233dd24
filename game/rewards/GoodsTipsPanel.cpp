/*
 * Slides the gift box tip in and out at the top and flies its box onto the stage of a reward
 * panel. ShowGoodsTip is the entry for the four actions: Get ends in an upward slide, while Down
 * leads through Open and FlyIntoRewardPanel to Fly. When the box lands, BoxShow3 stores the goods
 * and the tip is sent up again. down_ holds the direction of the latest slide and decides whether
 * the tip must come in before a flight. The grade stays in CurGrade, so later steps may pass Null
 * and keep the look.
 */
#include "game/rewards/GoodsTipsPanel.h"

#include <cstdlib>
#include <vector>

#include "game/base/EnumNames.h"
#include "game/base/KestUtils.h"
#include "game/data/Common.h"
#include "game/data/Edition.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/LevelScreenPort.h"
#include "game/framework/BaseUIPanel.h"
#include "game/framework/GuideOverlayPort.h"
#include "game/framework/PanelWidgets.h"
#include "game/rewards/RewardPanel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Owned.h"
#include "platform/core/Transform.h"
#include "platform/fx/SkeletonAnimation.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Pellora {

namespace {
constexpr float kSlideSeconds = 0.3f;
constexpr float kSlideUnits = 600;  // times the tip's own x scale
constexpr float kGameCameraHalfHeight = 10.47f;  // the game screen's camera, where none is found
}  // namespace

std::string GoodsTipsPanel::BoxSprite(RewardGrade grade) {
    // The same chest as the reward panel's chest skeleton wears for the skin, so the box that
    // flies in is the one that opens.
    switch (grade) {
        case RewardGrade::a_1: return "Chests/treasure1_body";
        case RewardGrade::b_2: return "Chests/treasure2_body";
        case RewardGrade::c_3: return "Chests/zone_body";
        case RewardGrade::d_4: return "Chests/event_body";
        default: return "Chests/treasure0_body";
    }
}

void GoodsTipsPanel::Awake() {
    BaseUI<GoodsTipsPanel>::Awake();
    if (platform::Transform* tip = transform()->Find("bg/goodsTip")) {
        goodsTip_ = platform::Ref<platform::Transform>(tip);
        tip->gameObject()->SetActive(false);
    }
}

void GoodsTipsPanel::OnDestroy() {
    if (KestUtils* timers = KestUtils::Instance()) {
        // The delayed slide of Get captures this, so its timer must not outlive the panel.
        timers->KillDoBeforeTime("GoodsGet");
    }
    if (goodsTip_) platform::Tweens::Kill(goodsTip_.get(), false);
    BaseUI<GoodsTipsPanel>::OnDestroy();
}

// Moves the tip relative to where it stands, so slides have to alternate: at scale 1 and y 900,
// down ends at 300 and up returns to 900, while a second down would end at -300. Without a tip it
// returns at once and `then` is not called.
void GoodsTipsPanel::Slide(bool down, std::function<void()> then) {
    platform::Transform* tip = goodsTip_.get();
    if (!tip) return;
    float by = kSlideUnits * tip->localScale().x;
    down_ = down;
    float y = tip->localPosition().y + (down ? -by : by);
    auto tween = platform::DOLocalMoveY(tip, y, kSlideSeconds).SetEase(down ? platform::Ease::OutBack : platform::Ease::InBack);
    // Slid away, the tip still hangs half over the screen's top edge: it hides until the next call.
    tween.SetOwner(this).OnComplete([this, down, then = std::move(then)] {
        // Both values are tested: `down` is this slide's own direction, down_ the latest one, and
        // a tip called back in during its way up must stay visible.
        if (!down && !down_ && goodsTip_) goodsTip_->gameObject()->SetActive(false);
        if (then) then();
    });
}

// For Get and Down, true means only that the sequence has started; the result of the Open that
// follows a Down is not passed back.
bool GoodsTipsPanel::ShowGoodsTip(GoodsTipAction action, RewardGrade grade) {
    platform::Transform* tip = goodsTip_.get();
    if (!tip) {
        platform::Log::Warning("GoodsTipsPanel: the template has no goodsTip");
        return false;
    }
    tip->gameObject()->SetActive(true);
    transform()->SetSiblingIndex(1000);
    platform::Transform* box = tip->Find("bg/box");
    if (grade != RewardGrade::Null) {
        CurGrade = grade;
        auto* rect = dynamic_cast<platform::RectTransform*>(transform());
        auto* tipRect = dynamic_cast<platform::RectTransform*>(tip);
        if (rect && tipRect) {
            float w = rect->rect().width, h = rect->rect().height;
            // Puts the tip back at its raised place, whatever earlier slides left: a panel of 1000
            // by 1800 gives x -325 and y 900. A Null grade skips this and keeps both place and
            // skin.
            tipRect->SetAnchoredPosition({-w / 2 * 0.65f, h / 2});
        }
        if (box) {
            if (auto* skeleton = box->gameObject()->GetComponent<platform::SkeletonAnimation>()) {
                skeleton->initialSkinName = std::string(EnumName(grade));
                skeleton->Initialize(true);
            }
            if (auto* image = box->gameObject()->GetComponent<platform::Image>())
                if (platform::Sprite* s = platform::Sprite::Load(BoxSprite(grade))) image->SetSprite(s);
        }
    }
    switch (action) {
        case GoodsTipAction::Get:
            if (box) box->gameObject()->SetActive(false);
            KestUtils::Instance()->DoBeforeTime(this, "GoodsGet", 0.3f, [this](int, int) {
                Slide(true, [this] {
                    if (!goodsTip_) return;
                    // Looked up again through the Ref, as the slide ends well after ShowGoodsTip
                    // has returned.
                    platform::Transform* shown = goodsTip_->Find("bg/box");
                    if (!shown) return;
                    shown->gameObject()->SetActive(true);
                    Common::PlaySpineAnimation(shown->gameObject(), "Appear", false,
                                               platform::Owned(this, [this] { Slide(false, {}); }));
                });
            });
            break;
        case GoodsTipAction::Up: Slide(false, {}); break;
        case GoodsTipAction::Down:
            Slide(true, [this] {
                ShowGoodsTip(GoodsTipAction::Open, RewardGrade::Null);
            });
            break;
        case GoodsTipAction::Open: return FlyIntoRewardPanel(box);
    }
    return true;
}

bool GoodsTipsPanel::FlyIntoRewardPanel(platform::Transform* box) {
    const std::string gift = PlayerDataManager::Instance()->CurlevelGift();
    // The saved gift starts with its level, so "13;Gift_TreasureBoxB" gives 13 and an empty string
    // gives 0. It has to be read before the landing, because BoxShow3 leads to it being
    // overwritten with "0;null".
    const int level = std::atoi(gift.substr(0, gift.find(';')).c_str());
    const platform::Vector3 p = transform()->position();
    platform::Transform* root = BaseUIPanel::Instance()->LoadPref(PanelId::RewardPanel, false);
    RewardPanel* reward = root ? root->gameObject()->GetComponent<RewardPanel>() : nullptr;
    if (!reward) {
        platform::Log::Warning("GoodsTipsPanel: no reward panel for the level's box; it waits on the map");
        return false;
    }
    if (Edition::Get().IsFree) reward->IsFree_CurReward(true);
    // An empty skin leaves the stage's own box in place and later makes the chest open as a_1.
    reward->BoxShow2(CurGrade == RewardGrade::Null ? "" : std::string(EnumName(CurGrade)), level, p);
    transform()->SetSiblingIndex(1000);
    platform::Ref<RewardPanel> held(reward);
    // The box's goods are stored as it lands (BoxShow3); before that the saved gift still holds
    // it, so a kill mid-flight leaves it for the map's level box.
    auto land = [this, held] {
        const std::string guideText = LevelScreenView().LevelGuideText();
        if (!guideText.empty()) {
            BaseUIPanel::Instance()->LoadPref(PanelId::GuidePanel, false, true);
            GuideOverlay().Show({.layout = GuideTipLayout::t6, .text = guideText, .showSkipText = false});
        }
        // The stage's box is shown before the tip's own is hidden, so the picture passes from one
        // to the other within the same call.
        if (held) held->BoxShow3("level_box", "");
        if (goodsTip_)
            if (platform::Transform* b = goodsTip_->Find("bg/box")) b->gameObject()->SetActive(false);
        ShowGoodsTip(GoodsTipAction::Up, RewardGrade::Null);
    };
    if (!box) {
        // With no box to fly, the landing is run directly, so the goods are still stored and the
        // tip still goes up.
        land();
        return true;
    }
    box->gameObject()->SetActive(true);
    // A tip that went back up after showing the box slides in first, in the time the flight
    // waits anyway.
    if (!down_) {
        platform::Ref<platform::Transform> heldBox(box);
        Slide(true, [this, heldBox, p, land] {
            if (heldBox) Fly(heldBox.get(), p, 0, land);
        });
        return true;
    }
    Fly(box, p, 0.3f, land);
    return true;
}

void GoodsTipsPanel::Fly(platform::Transform* box, platform::Vector3 to, float delay, std::function<void()> landed) {
    const platform::Vector3 from = box->position();
    const float unit = WorldUnit();
    // It swings out to the right and a little up, then curves down onto the stage.
    std::vector<platform::Vector3> path{{from.x + 1.2f * unit, from.y + 0.2f * unit, from.z}, {to.x, to.y, from.z}};
    platform::DOScale(box, 2.0f, 0.8f).SetDelay(delay).SetEase(platform::Ease::InOutBack).SetTarget(box);
    platform::DOPath(box, std::move(path), 0.8f, platform::PathType::CatmullRom, platform::PathMode::Full3D, 10)
        .SetDelay(delay)
        .SetEase(platform::Ease::InOutBack)
        .SetTarget(box)
        .SetOwner(this)
        .OnWaypointChange([this](int waypoint) {
            if (waypoint == 1) PanelWidgets::PlaySound("sound_boxJump");
        })
        .OnComplete(std::move(landed));
}

float GoodsTipsPanel::WorldUnit() const {
    // The flight's offsets are in the game camera's units: a canvas drawn by that camera spans
    // twice its half height.
    const platform::Camera* camera = platform::Camera::main();
    const float halfHeight = camera && camera->orthographicSize() > 0 ? camera->orthographicSize() : kGameCameraHalfHeight;
    auto* rect = dynamic_cast<platform::RectTransform*>(transform());
    const float height = rect ? rect->rect().height * transform()->lossyScale().y : 0;
    // A canvas 2094 world units high under a camera half height of 10.47 gives 2094 / 20.94 = 100
    // world units for one camera unit. Without a rect, or with no height, the factor is 1.
    return height > 0 ? height / (2 * halfHeight) : 1;
}

}  // namespace Pellora
