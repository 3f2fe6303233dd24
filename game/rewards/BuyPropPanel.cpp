/*
 * Sells a pack of one of four launcher boosters for gold or for fragments, and in the free edition
 * also offers a rewarded ad that leads to a booster wheel. PropIndex chooses the booster and
 * stores its price and pack size, which the buttons then use, so it has to run before any of them;
 * the opening arguments reach it through TakeArguments. Both purchases pay and then share
 * GrantBooster, which stores the goods and opens the reward panel. The ad's cooldown is a start
 * time in the player data, which Update checks until it has run out.
 */
#include "game/data/Edition.h"
#include "game/data/Tuning.h"
#include "game/framework/PanelWidgets.h"
#include "game/rewards/BuyPropPanel.h"

#include <array>
#include <cmath>
#include <vector>

#include "game/data/Common.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/RewardKind.h"
#include "game/data/Wallet.h"
#include "game/data/PreData.h"
#include "game/data/RewardedAdPlace.h"
#include "game/data/LevelScreenPort.h"
#include "game/framework/BaseUIPanel.h"
#include "game/framework/InfoShowPanel.h"
#include "game/framework/PanelNodes.h"
#include "game/rewards/RewardCredit.h"
#include "game/rewards/RewardPanel.h"
#include "game/services/AnalyticsServerManager.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Owned.h"
#include "platform/core/Transform.h"
#include "platform/render/Sprite.h"
#include "platform/store/Prefs.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Pellora {

namespace {

using namespace PanelNodes;

// The exchange rate: a pack of 3 boosters costs 300 fragments.
constexpr int kFragmentsPerBooster = 100;

struct BoosterRow {
    // The title and description are text ids, resolved when they are shown.
    int price, amount, title, description;
    PropType fragment;
};

// The texts come from the same reward kind fields as the bag's tip box, so a booster reads alike
// in both places.
BoosterRow Row(int price, int amount, RewardKind kind, PropType fragment) {
    return {price, amount, RewardKinds::Info(kind).nameText, RewardKinds::Info(kind).infoText, fragment};
}

// The four launcher boosters by their PropType: the pack's price and size, the booster's texts
// (the reward kind's) and the fragment that buys it.
BoosterRow RowOf(int i) {
    using K = RewardKind;
    // The default takes the fourth booster and also any number outside 0 to 3, so callers check
    // the range before they ask for a row.
    switch (static_cast<PropType>(i)) {
        case PropType::Booster_Light:
            return Row(Tuning::Get().BoosterPack1Price, Tuning::Get().BoosterPack1Count, K::Booster_Light, PropType::Fragment_light);
        case PropType::Booster_Thunder:
            return Row(Tuning::Get().BoosterPack2Price, Tuning::Get().BoosterPack2Count, K::Booster_Thunder, PropType::Fragment_mine);
        case PropType::Booster_Wind:
            return Row(Tuning::Get().BoosterPack3Price, Tuning::Get().BoosterPack3Count, K::Booster_Wind, PropType::Fragment_wind);
        default:
            return Row(Tuning::Get().BoosterPack4Price, Tuning::Get().BoosterPack4Count, K::Booster_Fire, PropType::Fragment_fire);
    }
}


void SetTappable(platform::Transform* t, bool on, float alpha) {
    if (!t) return;
    // The alpha applies only to a node with a canvas group; the button is switched either way.
    if (auto* group = t->gameObject()->GetComponent<platform::CanvasGroup>()) {
        group->SetAlpha(alpha);
        group->SetInteractable(on);
        group->SetBlocksRaycasts(on);
    }
    if (auto* b = t->gameObject()->GetComponent<platform::Button>()) b->SetInteractable(on);
}

}  // namespace

platform::Transform* BuyPropPanel::Find(const char* path) const { return transform()->Find(path); }

void BuyPropPanel::Awake() {
    BaseUI<BuyPropPanel>::Awake();
    platform::Transform* ad = Find("bg/btn_ad");
    // Hidden first, so that only the free edition's branch below brings the ad button back.
    if (ad) ad->gameObject()->SetActive(false);
    if (platform::Transform* t = Find("bg/btn_ad/Text_time"))
        adTimeText_ = platform::Ref<platform::Text>(t->gameObject()->GetComponent<platform::Text>());
    if (Edition::Get().IsFree && ad) {
        ad->gameObject()->SetActive(true);
        if (platform::Transform* bg = Find("bg")) {
            platform::Vector3 p = bg->localPosition();
            // The shift is relative to where the box stands, so running it again would raise the
            // box another 150.
            bg->SetLocalPosition({p.x, p.y + 150, p.z});
        }
        PanelNodes::SetText(transform(), "bg/btn_ad/Text", TextById(20136));
    }
    // The listener copies the method pointer, since it outlives this call, and the token ties it
    // to the panel's life. The bound methods play their own click sound, which lets
    // ExchangeFragments stay silent when it refuses.
    auto bind = [&](const char* path, void (BuyPropPanel::*action)()) {
        if (platform::Button* b = PanelNodes::ButtonOf(Find(path)))
            b->onClick.AddListener(
                [this, action] {
                    (this->*action)();
                },
                AliveToken());
    };
    if (platform::Button* close = PanelNodes::ButtonOf(Find("bg/btn_close")))
        close->onClick.AddListener(
            [this] {
                PanelWidgets::PlaySound("sound_click");
                OnClose();
            },
            AliveToken());
    bind("bg/btn_buy", &BuyPropPanel::BuyWithGold);
    bind("bg/btn_buy2", &BuyPropPanel::ExchangeFragments);
    bind("bg/btn_ad", &BuyPropPanel::WatchBoosterAd);
}

void BuyPropPanel::PropIndex(int index) {
    CurPropIndex = index;
    PlayerDataManager* data = PlayerDataManager::Instance();
    // An index outside 0 to 3 still gives a drawable panel: the first booster's icon, "0/100"
    // fragments and a gray exchange button. Price and pack size then keep their former values.
    const bool known = index >= 0 && index < 4;
    // This only turns the resting look on, for a cooldown begun in an earlier panel; Update turns
    // it off.
    if (known && data->GetBoosterAdBuyTime(static_cast<PropType>(index)) != "-1") SetAdResting(true);
    const std::vector<platform::Sprite*>* icons = LevelScreenView().GameUISprites("IconPropPngs");
    if (platform::Transform* icon = Find("bg/icon"))
        if (auto* image = icon->gameObject()->GetComponent<platform::Image>()) {
            platform::Sprite* sprite =
                icons && known && index < static_cast<int>(icons->size()) ? (*icons)[static_cast<size_t>(index)] : nullptr;
            // In PropType order, because the index picks the file when the HUD table has no
            // sprite.
            static const char* const names[] = {"Icons/booster_light", "Icons/booster_thunder", "Icons/booster_wind",
                                                "Icons/booster_fire"};
            image->SetSprite(sprite ? sprite : platform::Sprite::Load(names[known ? index : 0]));
        }
    int needed = kFragmentsPerBooster;
    fragmentsOwned_ = 0;
    if (known) {
        BoosterRow row = RowOf(index);
        GoldPrice = row.price;
        amount_ = row.amount;
        PanelNodes::SetText(transform(), "bg/icon/Text", platform::Format("x{0}", amount_));
        PanelNodes::SetText(transform(), "bg/btn_buy/Text2", platform::Format("{0}", GoldPrice));
        PanelNodes::SetText(transform(), "bg/title/Text", TextById(row.title));
        PanelNodes::SetText(transform(), "bg/Text", TextById(row.description));
        fragmentsOwned_ = data->GetFragmentCount(row.fragment);
        if (platform::Transform* icon = Find("bg/btn_buy2/icon"))
            if (auto* image = icon->gameObject()->GetComponent<platform::Image>()) {
                std::vector<platform::Sprite*> icons = Common::GetPropIcons(row.fragment);
                if (!icons.empty() && icons[0]) image->SetSprite(icons[0]);
            }
        // The whole pack is exchanged at once. With a pack of 3 and 250 fragments the label reads
        // "250/300" and the button stays gray.
        needed = amount_ * kFragmentsPerBooster;
    }
    const bool canExchange = known && fragmentsOwned_ >= needed;
    if (platform::Transform* exchange = Find("bg/btn_buy2")) {
        if (!canExchange) Common::SetImagesGray(exchange, false);
        else Common::ClearImagesGray(exchange);
        // Alpha is 1 in both cases because the gray images already show the state.
        SetTappable(exchange, canExchange, 1);
    }
    PanelNodes::SetText(transform(), "bg/btn_buy/Text", TextById(10004));
    PanelNodes::SetText(transform(), "bg/btn_buy2/Text", platform::Format("{0}/{1}", fragmentsOwned_, needed));
}

void BuyPropPanel::BuyWithGold() {
    PanelWidgets::PlaySound("sound_click");
    PlayerDataManager* data = PlayerDataManager::Instance();
    BaseUIPanel* panels = BaseUIPanel::Instance();
    // Gold equal to the price is enough.
    if (data->CurGold() < GoldPrice) {
        // Short of gold: the panel stays and a way to gold opens.
        if (Edition::Get().IsFree) {
            // The free edition offers gold until the give-gold count reaches its maximum, and
            // after that only a message. Other editions go to the shop, and only that path is
            // reported.
            if (data->GiveGoldCount() < Common::GiveGoldMax) {
                panels->LoadPref(PanelId::GiveGoldPanel, true);
            } else {
                LevelScreenView().CloseStartEndTip();
                panels->LoadPref(PanelId::InfoShowPanel, true);
                if (InfoShowPanel* info = InfoShowPanel::Instance()) info->ShowText(InfoKind::NoGold, true, 2.3f);
            }
        } else {
            panels->OpenPanel(PanelId::ShopPanel, {"small"}, false);
            AnalyticsServerManager::Instance()->TrackOpenShopcart(data->CurSelectLevel(), "BuyPropPanel");
        }
        return;
    }
    // Set before anything is paid, so a second tap while the panel closes cannot buy again.
    // Nothing here turns it back on.
    if (auto* group = gameObject()->GetComponent<platform::CanvasGroup>()) group->SetInteractable(false);
    // The price and the booster are stored together, before any counter moves: a kill at any
    // point leaves either both or neither.
    platform::Prefs::Batch batch;
    Wallet::Spend(Currency::Gold, GoldPrice, {.reason = gameObject()->name, .source = "BuyPropPanel"});
    // No currency bar counts down in a level: the grant follows at once.
    GrantBooster("BuyPropPanel", "Coin");
    OnClose();
}

// The currency text becomes the reason of the grant and the source its origin, which keeps gold
// and fragment purchases apart in the records.
void BuyPropPanel::GrantBooster(const char* source, const char* currency) {
    const int i = CurPropIndex;
    if (i < 0 || i > 3) return;
    // The reward panel does not store a bought booster ("buyProp" adds no props): it is stored
    // here, in the caller's batch with the price, in a level or not.
    platform::Prefs::Batch batch;
    const PropType booster = static_cast<PropType>(i);
    Wallet::Grant(booster, amount_, {.reason = currency, .source = source});
    // In a level the launcher also counts what was bought there.
    LevelScreenView().CountBoughtBooster(booster, amount_);
    // By now the booster is stored, so if the reward panel fails to load only its display is lost.
    platform::Transform* root = BaseUIPanel::Instance()->LoadPref(PanelId::RewardPanel, true);
    if (auto* reward = root ? root->gameObject()->GetComponent<RewardPanel>() : nullptr)
        reward->Actions(RewardBoxType::box, "buyProp", std::nullopt, "noBox",
                        {RewardCredit::Item(*RewardKinds::OfGoods(booster), amount_)}, false, "", platform::Vector3::zero());
}

void BuyPropPanel::ExchangeFragments() {
    const int i = CurPropIndex;
    if (i < 0 || i > 3) return;
    BoosterRow row = RowOf(i);
    PlayerDataManager* data = PlayerDataManager::Instance();
    // The fragments are read afresh, not taken from the count PropIndex stored for the label. The
    // pack size is the stored one, so the cost matches the label.
    const int owned = data->GetFragmentCount(row.fragment), spent = amount_ * kFragmentsPerBooster;
    if (owned < spent) return;  // the button takes no taps then; a stray call spends nothing
    PanelWidgets::PlaySound("sound_click");
    if (auto* group = gameObject()->GetComponent<platform::CanvasGroup>()) group->SetInteractable(false);
    {
        // The batch ends with this block, so payment and booster are stored together before the
        // label starts to move. The animation below only displays what has already happened.
        platform::Prefs::Batch batch;
        Wallet::Spend(row.fragment, spent, {.reason = "Fragment", .source = "BuyPropPanel_Fragment"});
        GrantBooster("BuyPropPanel_Fragment", "Fragment");
    }
    platform::Transform* label = Find("bg/btn_buy2/Text");
    // Held as a reference and tested at each step, since the label may go away during the half
    // second.
    platform::Ref<platform::Text> text(label ? label->gameObject()->GetComponent<platform::Text>() : nullptr);
    // Counts from the old total down to what is left: with 350 owned and 300 spent the label runs
    // from "350/300" to "50/300". Values in between are fractions, hence the rounding.
    platform::Tweens::To([owned] { return static_cast<float>(owned); },
                         [text, spent](float v) {
                             if (text) text->SetText(platform::Format("{0}/{1}", static_cast<int>(std::lround(v)), spent));
                         },
                         static_cast<float>(owned - spent), 0.5f)
        .SetTarget(this)
        .SetOwner(this)
        .OnComplete([this] {
            // The panel closes only once the count has finished, unlike the gold purchase, which
            // closes at once.
            OnClose();
        });
}

void BuyPropPanel::WatchBoosterAd() {
    PanelWidgets::PlaySound("sound_levelclick");
    // In PropType order, since the booster index picks the place; an index out of range uses the
    // first.
    static constexpr std::array<RewardedAdPlace, 4> places{RewardedAdPlace::Booster_Light, RewardedAdPlace::Booster_Thunder,
                                                           RewardedAdPlace::Booster_Wind, RewardedAdPlace::Booster_Fire};
    const RewardedAdPlace place = CurPropIndex >= 0 && CurPropIndex < 4 ? places[CurPropIndex] : RewardedAdPlace::Booster_Light;
    Common::ShowRewardedAdForButton(PanelNodes::ButtonOf(Find("bg/btn_ad")), "BuyPropPanel",
                                    platform::Owned(this, [this] { OnBoosterAdRewarded(); }),
                                    place);
}

void BuyPropPanel::OnBoosterAdRewarded() {
    // The cooldown starts with the reward, not with the wheel, which opens only after the ad has
    // closed.
    if (CurPropIndex >= 0 && CurPropIndex < 4)
        PlayerDataManager::Instance()->SetBoosterAdBuyTime(static_cast<PropType>(CurPropIndex), Common::NowText());
    SetAdResting(true);
    // The prize wheel turns where the player sees it, once the ad has closed.
    Common::AfterRewardedAdClosed(platform::Owned(
        this, [this] { LevelScreenView().OpenBoosterWheel(static_cast<PropType>(CurPropIndex)); }));
}

void BuyPropPanel::SetAdResting(bool resting) {
    // The time label's active state doubles as the resting flag: AdResting reads it back, so
    // hiding the label elsewhere would end the rest as far as it can tell.
    if (adTimeText_) adTimeText_->gameObject()->SetActive(resting);
    SetTappable(Find("bg/btn_ad"), !resting, resting ? 0.7f : 1.0f);
}

bool BuyPropPanel::AdResting() const { return adTimeText_ && adTimeText_->gameObject()->activeSelf(); }

void BuyPropPanel::Update() {
    if (CurPropIndex < 0 || CurPropIndex > 3) return;
    PlayerDataManager* data = PlayerDataManager::Instance();
    const PropType kind = static_cast<PropType>(CurPropIndex);
    const std::string start = data->GetBoosterAdBuyTime(kind);
    // "-1" marks a booster with no cooldown running, so Update has nothing to do on most frames.
    if (start == "-1") return;
    int seconds = 0;
    // A booster without an entry in the list has a cooldown of 0 seconds, as does one whose text
    // is not a number.
    if (CurPropIndex < static_cast<int>(Tuning::Get().BoosterOfferCooldowns.size()))
        seconds = std::atoi(Tuning::Get().BoosterOfferCooldowns[static_cast<size_t>(CurPropIndex)].c_str());
    if (Common::CheckCountdown(seconds, start, adTimeText_.get(), 0)) {
        // Clearing the stored start makes the next frames return early and lets a later panel open
        // with the button ready.
        data->SetBoosterAdBuyTime(kind, "-1");
        SetAdResting(false);
    }
}

void BuyPropPanel::TakeArguments(const std::vector<std::string>& args) {
    // No argument, or one that is not a number, selects booster 0. "2" selects the third; a number
    // such as 7 is passed on and handled by PropIndex as unknown.
    PropIndex(args.empty() ? 0 : platform::ParseIntOr(args[0], 0));
}

}  // namespace Pellora
