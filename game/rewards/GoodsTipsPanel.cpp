#include "game/rewards/GoodsTipsPanel.h"

#include <cstdlib>

#include "game/base/EnumNames.h"
#include "game/base/KestUtils.h"
#include "game/data/Common.h"
#include "game/data/PlayerDataManager.h"
#include "game/framework/BaseUIPanel.h"
#include "game/framework/PanelWidgets.h"
#include "game/rewards/RewardPanel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/fx/SkeletonAnimation.h"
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
}  // namespace

std::string GoodsTipsPanel::BoxSprite(RewardGrade grade) {
    switch (grade) {
        case RewardGrade::b_2: return "Chests/treasure2_body";
        case RewardGrade::c_3:
        case RewardGrade::d_4: return "Chests/treasure1_body";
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
        timers->KillDoBeforeTime("GoodsGet");
        timers->KillDoBeforeTime("GoodsFly");
    }
    if (goodsTip_) platform::Tweens::Kill(goodsTip_.get(), false);
    BaseUI<GoodsTipsPanel>::OnDestroy();
}

void GoodsTipsPanel::Slide(bool down, std::function<void()> then) {
    platform::Transform* tip = goodsTip_.get();
    if (!tip) return;
    float by = kSlideUnits * tip->localScale().x;
    float y = tip->localPosition().y + (down ? -by : by);
    auto tween = platform::DOLocalMoveY(tip, y, kSlideSeconds).SetEase(down ? platform::Ease::OutBack : platform::Ease::InBack);
    if (then) tween.OnComplete(std::move(then));
}

void GoodsTipsPanel::ShowGoodsTip(GoodsTipAction action, RewardGrade grade) {
    platform::Transform* tip = goodsTip_.get();
    if (!tip) {
        platform::Log::Warning("GoodsTipsPanel: the template has no goodsTip");
        return;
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
    platform::Ref<GoodsTipsPanel> self(this);
    switch (action) {
        case GoodsTipAction::Get:
            if (box) box->gameObject()->SetActive(false);
            KestUtils::Instance()->DoBeforeTime("GoodsGet", 0.3f, [self](int, int) {
                if (!self) return;
                self->Slide(true, [self] {
                    if (!self || !self->goodsTip_) return;
                    platform::Transform* shown = self->goodsTip_->Find("bg/box");
                    if (!shown) return;
                    shown->gameObject()->SetActive(true);
                    Common::PlaySpineAnimation(shown->gameObject(), "Appear", false, [self] {
                        if (self) self->Slide(false, {});
                    });
                });
            });
            break;
        case GoodsTipAction::Up: Slide(false, {}); break;
        case GoodsTipAction::Down:
            Slide(true, [self] {
                if (self) self->ShowGoodsTip(GoodsTipAction::Open, RewardGrade::Null);
            });
            break;
        case GoodsTipAction::Open: FlyIntoRewardPanel(box); break;
    }
}

void GoodsTipsPanel::FlyIntoRewardPanel(platform::Transform* box) {
    const std::string gift = PlayerDataManager::Instance()->CurlevelGift();
    const int level = std::atoi(gift.substr(0, gift.find(';')).c_str());
    const platform::Vector3 p = transform()->position();
    platform::Transform* root = BaseUIPanel::Instance()->LoadPref(PanelId::RewardPanel, false);
    RewardPanel* reward = root ? root->gameObject()->GetComponent<RewardPanel>() : nullptr;
    if (!reward) {
        platform::Log::Warning("GoodsTipsPanel: no reward panel for the level's box");
        return;
    }
    if (Common::IsFreeEdition) reward->IsFree_CurReward(true);
    reward->BoxShow2(CurGrade == RewardGrade::Null ? "" : std::string(EnumName(CurGrade)), level, p);
    transform()->SetSiblingIndex(1000);
    platform::Ref<GoodsTipsPanel> self(this);
    platform::Ref<RewardPanel> held(reward);
    auto land = [self, held] {
        if (!self) return;
        if (held) held->BoxShow3("level_box", "");
        if (self->goodsTip_)
            if (platform::Transform* b = self->goodsTip_->Find("bg/box")) b->gameObject()->SetActive(false);
        self->ShowGoodsTip(GoodsTipAction::Up, RewardGrade::Null);
    };
    if (!box) {
        land();
        return;
    }
    box->gameObject()->SetActive(true);
    platform::DOScale(box, 2.0f, 0.8f).SetDelay(0.3f).SetEase(platform::Ease::InOutBack).SetTarget(box);
    platform::DOMove(box, {p.x, p.y, box->position().z}, 0.8f).SetDelay(0.3f).SetEase(platform::Ease::InOutBack)
        .SetTarget(box).OnComplete(land);
    // Halfway along the flight the box hops.
    KestUtils::Instance()->DoBeforeTime("GoodsFly", 0.7f, [self](int, int) {
        if (self) PanelWidgets::PlaySound("sound_boxJump");
    });
}

}  // namespace Pellora
