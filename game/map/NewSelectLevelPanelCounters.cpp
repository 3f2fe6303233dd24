// The home shell's top bar and badges: the diamond button's gate, the avatar button, the bag
// page's counts, the free-shop badge and the avatar tutorial step. The gold and diamond counters
// listen to the wallet (WalletCounter).
#include <memory>
#include <string>

#include "game/base/KestUtils.h"
#include "game/base/MetaRandom.h"
#include "game/data/Common.h"
#include "game/data/Edition.h"
#include "game/data/GameplayEnums.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/PreData.h"
#include "game/framework/BaseUIPanel.h"
#include "game/framework/CounterLabel.h"
#include "game/ingame/FreeShopPort.h"
#include "game/ingame/GuidePanel.h"
#include "game/map/NewSelectLevelPanel.h"
#include "game/services/AnalyticsServerManager.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/NodeLookup.h"
#include "platform/core/Random.h"
#include "platform/core/Saturating.h"
#include "platform/core/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Pellora {

CounterLabel* NewSelectLevelPanel::LotteryCount() const { return CounterLabel::On(LotteryText.get()); }

void NewSelectLevelPanel::UpdateUIShow() {
    PlayerDataManager* data = PlayerDataManager::Instance();
    if (lotteryButton) {
        // The diamonds' "+" opens the shop from level 21 on; before that it is grey, not a bright
        // button that does nothing.
        const bool open = data->CurUnlockLevel() > 20;
        if (auto* b = lotteryButton->gameObject()->GetComponent<platform::Button>()) b->SetInteractable(open);
        if (open) Common::ClearImagesGray(lotteryButton.get());
        else Common::SetImagesGray(lotteryButton.get(), false);
    }
    if (data->Head_curSelect() == -1) {
        data->SetHead_curSelect(MetaRandom::Range(0, 2));
        data->SetIsNew_GetHead(true);
    }
    if (headButton) {
        platform::Transform* head = headButton.get();
        if (platform::Transform* icon = head->Find("icon"))
            if (auto* img = icon->gameObject()->GetComponent<platform::Image>())
                if (platform::Sprite* s = Common::GetHeadSprite(data->Head_curSelect())) img->SetSprite(s);
        platform::Transform* effect = head->Find("effect");
        if (IsChangeHead && effect) {
            IsChangeHead = false;
            effect->gameObject()->SetActive(true);
            if (effect->childCount() > 0) {
                platform::Transform* shine = effect->GetChild(0);
                platform::DOKill(shine);
                platform::Vector3 p = shine->localPosition();
                shine->SetLocalPosition({-550, p.y, p.z});
                platform::Ref<platform::Transform> effectRef(effect), shineRef(shine);
                platform::DOLocalMoveX(shine, 800, 1)
                    .SetDelay(0.3f)
                    .SetTarget(shine)
                    .OnComplete([effectRef, shineRef] {
                        if (shineRef) {
                            platform::Vector3 q = shineRef->localPosition();
                            shineRef->SetLocalPosition({-550, q.y, q.z});
                        }
                        if (effectRef) effectRef->gameObject()->SetActive(false);
                    });
            }
        } else {
            IsChangeHead = false;
        }
        if (platform::Transform* tip = head->Find("tip")) tip->gameObject()->SetActive(data->IsNew_GetHead());
    }
    // The template's simple bag page lists the four boosters in their order; the prop bag that
    // takes its place in the game refreshes itself.
    platform::OptionalLookup simplePage;
    if (pages && BagTab < pages->transform()->childCount())
        if (platform::Transform* items = pages->transform()->GetChild(BagTab)->Find("BagPanel/items"))
            for (int i = 0; i < items->childCount() && i < 4; ++i)
                if (platform::Transform* count = items->GetChild(i)->Find("count"))
                    if (auto* label = count->gameObject()->GetComponent<platform::Text>())
                        label->SetText(platform::Format("x{0}", data->GetBoosterCount(static_cast<PropType>(i))));
    UIShowUpdated.Invoke();
}

void NewSelectLevelPanel::Shop_FreeTipUpdate() {
    if (!tabBar || ShopTab >= tabBar->childCount()) return;
    platform::Transform* badge = tabBar->GetChild(ShopTab)->Find("Image/tip");
    // Only the free edition's shop page is the free shop.
    if (!Common::FreeShopTipShown && Edition::Get().IsFree) {
        // Once a run, a claimable step of the ad track takes the player to the shop.
        Common::FreeShopTipShown = true;
        if (FreeShop().IsCanAdRewardGet()) {
            if (badge) badge->gameObject()->SetActive(true);
            KestUtils::Instance()->DoBeforeTime(this, "ad100Tip", 0.3f, [this](int, int) {
                ChangePanel(ShopTab);
                AnalyticsServerManager::Instance()->TrackOpenShopcart(PlayerDataManager::Instance()->CurSelectLevel(),
                                                                      "NewSelectLevelPanel_Ad100");
            });
        }
    }
    const bool show = Edition::Get().IsFree && (FreeShop().IsCanAdRewardGet() || FreeShop().IsCanFreeGet());
    if (badge) badge->gameObject()->SetActive(show);
}

void NewSelectLevelPanel::HeadGuide() {
    BaseUIPanel::Instance()->LoadPref(PanelId::GuidePanel, false, false, 0);
    GuidePanel* guide = GuidePanel::Instance();
    if (!guide) {
        OpenAvatarPanel();
        return;
    }
    guide->GuideShow(true, true, headButton.get(), false, GuideTipLayout::t1, false, {0, 0, 0},
                     PreData::Instance()->GetText(20169), true);
    guide->SkipClick();
    // When the step goes, the avatar picker opens as the avatar button opens it.
    auto id = std::make_shared<platform::Event<bool>::Id>();
    *id = GuidePanel::MyCallDelegate_Guide().Add(
        [self = platform::Ref<NewSelectLevelPanel>(this), id](bool done) {
            GuidePanel::MyCallDelegate_Guide().Remove(*id);
            if (done && self) self->OpenAvatarPanel();
        });
}

}  // namespace Pellora
