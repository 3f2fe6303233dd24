/*
 * Hosts four pages in one popup: try again, the returning player's bonus, the life offer and the
 * zone's reward box. TakeArguments turns a page name into a mode, and ShowPanel shows that page
 * and wires its buttons. Life purchases go through InstanceZoneRun and end in LifeBought, and a
 * reward is claimed once through ClaimReward. The bonus page runs as a timed chain, DogGoes,
 * BonusShows and TipRises, then CollectRegression and BubbleArrived. OnClose refuses while
 * currentPage is the bonus page, so clearing currentPage is what allows that page to close.
 */
#include "game/events/Panels.h"

#include "game/data/Common.h"
#include "game/data/Edition.h"
#include "game/data/LevelAttempt.h"
#include "game/data/LevelScreenPort.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/PreData.h"
#include "game/data/LevelMapPort.h"
#include "game/events/ConfirmDialogPort.h"
#include "game/events/InstanceZonesManager.h"
#include "game/framework/AudioController.h"
#include "game/framework/BaseUIPanel.h"
#include "game/framework/InfoShowPanel.h"
#include "game/framework/Loading.h"
#include "game/base/KestUtils.h"
#include "game/framework/PanelNodes.h"
#include "game/rewards/RewardBoxType.h"
#include "game/rewards/RewardPanel.h"
#include "game/services/AnalyticsServerManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/core/Scene.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Pellora {

namespace {

using PanelNodes::ButtonOf;
using PanelNodes::TextById;
using platform::Transform;

void Sound(const char* clip) {
    if (PlayerDataManager::Instance()->IsSound())
        if (AudioController* audio = AudioController::Instance()) audio->SoundPlay(clip);
}

// An empty path means the root itself. A null root, a missing node or a node without a Text is
// skipped, so the pages can be filled without checking each part.
void SetText(Transform* root, const char* path, const std::string& value) {
    Transform* t = root ? (path[0] ? root->Find(path) : root) : nullptr;
    if (auto* text = t ? t->gameObject()->GetComponent<platform::Text>() : nullptr) text->SetText(value);
}

void Show(Transform* t, bool on) {
    if (t) t->gameObject()->SetActive(on);
}

Transform* Child(Transform* root, const char* path) { return root ? root->Find(path) : nullptr; }

template <class T>
T* Get(Transform* t) {
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

void SetAlpha(Transform* t, float alpha) {
    if (auto* group = Get<platform::CanvasGroup>(t)) group->SetAlpha(alpha);
}

}  // namespace

const platform::FieldTable<Panels>& Panels::Fields() {
    static const platform::FieldTable<Panels> table{"Panels", {
        platform::Field<&Panels::basePrice>("basePrice"),
        platform::Field<&Panels::priceStep>("priceStep"),
    }};
    return table;
}

void Panels::Awake() {
    BaseUI<Panels>::Awake();
    Transform* root = transform();
    bg = platform::Ref<Transform>(root->Find("bg"));
    tryAgainPage = platform::Ref<Transform>(root->Find("bg/tryAgain"));
    regressionPage = platform::Ref<Transform>(root->Find("bg/regression"));
    lifeRunOutPage = platform::Ref<Transform>(root->Find("bg/lifeRunOut"));
    rewardPage = platform::Ref<Transform>(root->Find("bg/instanceZonesReward"));
    tip = platform::Ref<Transform>(root->Find("tip"));
    // The tip sits beside "bg", outside the pages, so the loop in ShowPanel that hides the pages
    // does not cover it.
    Show(tip.get(), false);
}

// Only the first argument is read. No arguments count as an empty name, which is logged like any
// unknown name and shows the try-again page.
void Panels::TakeArguments(const std::vector<std::string>& args) {
    PanelsMode mode = PanelsMode::TryAgain;
    const std::string page = args.empty() ? "" : args[0];
    if (page == "LifeRunOut") mode = PanelsMode::LifeRunOut;
    else if (page == "InstanceZonesReward") mode = PanelsMode::InstanceZonesReward;
    else if (page == "Regression") mode = PanelsMode::Regression;
    else if (page != "TryAgain") platform::Log::Warning("Panels: page \"" + page + "\" is none: try-again shown");
    ShowPanel(mode);
}

// Hides all four pages and then shows one. Listeners are added to the buttons without removing
// earlier ones, so calling it again for the same page would make one tap run its action twice.
void Panels::ShowPanel(PanelsMode mode) {
    for (Transform* page : {tryAgainPage.get(), regressionPage.get(), lifeRunOutPage.get(), rewardPage.get()}) Show(page, false);
    platform::Ref<Panels> self(this);
    // Listeners are bound to the panel's AliveToken, and the actions passed in also test a Ref
    // before they use the panel. A missing button is skipped.
    auto tap = [this](Transform* t, std::function<void()> f) {
        if (auto* b = ButtonOf(t)) b->onClick.AddListener(std::move(f), AliveToken());
    };
    auto close = [self] {
        Sound("sound_click");
        if (self) self->OnClose();
    };
    switch (mode) {
        case PanelsMode::TryAgain: {
            currentPage = tryAgainPage;
            Show(tryAgainPage.get(), true);
            btnOk = platform::Ref<Transform>(tryAgainPage ? tryAgainPage->Find("btn_ok") : nullptr);
            btnClose = platform::Ref<Transform>(tryAgainPage ? tryAgainPage->Find("btn_close") : nullptr);
            SetText(tryAgainPage.get(), "title/Text", TextById(20148));
            SetText(tryAgainPage.get(), "Text", TextById(20149));
            SetText(btnOk.get(), "Text", TextById(10148));
            tap(btnOk.get(), close);
            tap(btnClose.get(), close);
            break;
        }
        case PanelsMode::Regression: {
            // The bonus is stored by the map before this page opens and spent by the next level
            // start: the page only shows it, and closes itself once the bubble is on the map.
            currentPage = regressionPage;
            Transform* page = regressionPage.get();
            Show(page, true);
            btnOk = platform::Ref<Transform>(page ? page->Find("btn_ok") : nullptr);
            // This page has no close button. The OK button stays hidden until BonusShows scales it
            // in, so the bonus cannot be collected before it has been shown.
            btnClose = {};
            Show(btnOk.get(), false);
            SetText(page, "title/Text", TextById(20153));
            SetText(btnOk.get(), "Text", TextById(20154));
            SetText(tip.get(), "Text", TextById(20155));
            // A stored bonus of 5 reads "+5". BubbleArrived writes the same text on the map's
            // bubble, so change both together.
            SetText(page, "bubble/Text", platform::Format("+{0}", PlayerDataManager::Instance()->RegressionReward()));
            // Title and bubble start fully transparent because BonusShows only fades them up to 1.
            SetAlpha(Child(page, "title"), 0);
            SetAlpha(Child(page, "bubble"), 0);
            Show(Child(page, "light"), false);
            Show(tip.get(), false);
            // The timer has a name so that OnDestroy can cancel it. Another named timer,
            // "Dog_CloudEnd", follows one second after this one.
            KestUtils::Instance()->DoBeforeTime("Regression", 1.5f, [self](int, int) {
                if (self) self->DogGoes();
            });
            tap(btnOk.get(), [self] {
                if (self) self->CollectRegression();
            });
            break;
        }
        case PanelsMode::LifeRunOut: {
            currentPage = lifeRunOutPage;
            Show(lifeRunOutPage.get(), true);
            zone = LevelAttempt::Current().Zone;
            const ZoneLifePrices prices = InstanceZoneRun::LoadLifePrices();
            // The loaded prices are kept in the fields, and BuyLifeWithGold builds its request
            // from them. The price on the button and the price asked at the tap thus start from
            // the same two numbers.
            basePrice = prices.baseNums;
            priceStep = prices.addNums;
            Transform* page = lifeRunOutPage.get();
            Transform* gold = page ? page->Find("btns/btn_GetLife_Gold") : nullptr;
            Transform* ad = page ? page->Find("btns/btn_GetLife_Ad") : nullptr;
            Transform* giveUp = page ? page->Find("btns/btn_GiveUp") : nullptr;
            btnClose = platform::Ref<Transform>(page ? page->Find("btn_close") : nullptr);
            // One life per ad: with 0 ad lives taken in this zone the button shows, from 1 on it
            // is hidden.
            Show(ad, PlayerDataManager::Instance()->GetInstanceZoneAdLifeBuys(zone) <= 0);
            SetText(page, "title/Text", TextById(20183));
            SetText(page, "Text", TextById(20184));
            SetText(gold, "life/Text", "+1");
            SetText(ad, "life/Text", "+1");
            SetText(gold, "Text", TextById(10008));
            SetText(gold, "Text2", std::to_string(InstanceZoneRun::NextGoldLifePrice(zone, prices)));
            SetText(ad, "Text", TextById(10008));
            SetText(giveUp, "Text", TextById(20185));
            tap(btnClose.get(), close);
            tap(gold, [self] { if (self) self->BuyLifeWithGold(); });
            tap(ad, [self] { if (self) self->BuyLifeWithAd(); });
            tap(giveUp, [self] { if (self) self->GiveUp(); });
            break;
        }
        case PanelsMode::InstanceZonesReward: {
            currentPage = rewardPage;
            Show(rewardPage.get(), true);
            btnOk = platform::Ref<Transform>(rewardPage ? rewardPage->Find("btn_ok") : nullptr);
            SetText(rewardPage.get(), "title/Text", TextById(20181));
            SetText(rewardPage.get(), "Text", TextById(20182));
            SetText(btnOk.get(), "Text", TextById(10088));
            // The current zone is used when there is one. On the home map without a zone, the
            // first zone with passed state 1 is taken, so when two rewards are waiting the one
            // with the lower enum value is offered.
            if (LevelAttempt::Current().Zone != InstanceZoneId::Null) {
                zone = LevelAttempt::Current().Zone;
            } else if (LevelMapView().IsHomeOpen()) {
                auto* pd = PlayerDataManager::Instance();
                // Walks the enum's values from 0 up to ActFootball. A zone added after ActFootball
                // would not be found here.
                for (int z = 0; z <= static_cast<int>(InstanceZoneId::ActFootball); ++z)
                    if (pd->GetInstanceZonePassed(static_cast<InstanceZoneId>(z)) == 1) {
                        zone = static_cast<InstanceZoneId>(z);
                        break;
                    }
            }
            Common::SetFeedbackPanelForZone(zone);
            tap(btnOk.get(), [self] { if (self) self->ClaimReward(); });
            // The box and the OK button do the same thing; claimed_ in ClaimReward makes sure that
            // only the first tap counts.
            tap(rewardPage ? rewardPage->Find("box") : nullptr, [self] { if (self) self->ClaimReward(); });
            break;
        }
    }
}

// Tells each view that can show lives about the one gained, then closes. The zone's map may not be
// loaded, hence the null test. The popup is closed last, so the map's UpdateUI still sees it open
// and does not open the reward box over it.
void Panels::LifeBought() {
    if (InstanceZonesManager* screen = InstanceZonesManager::Instance()) screen->UpdateUI(1);
    ConfirmDialog().UpdateUI(1);
    LevelScreenView().ShowResultLives(1);
    OnClose();
}

void Panels::BuyLifeWithGold() {
    Sound("sound_levelclick");
    const ZoneLifeBuy result = InstanceZoneRun::BuyLifeWithGold(zone, {basePrice, priceStep}, gameObject()->name);
    if (result == ZoneLifeBuy::Bought) return LifeBought();
    // Results other than Bought and NoGold leave the popup as it is.
    if (result != ZoneLifeBuy::NoGold) return;
    // Without enough gold, the free edition shows a short message for 2.3 seconds, while the other
    // editions open the small shop. The life offer stays open underneath in both cases.
    if (Edition::Get().IsFree) {
        BaseUIPanel::Instance()->LoadPref(PanelId::InfoShowPanel, true);
        if (InfoShowPanel* info = InfoShowPanel::Instance()) info->ShowText(InfoKind::NoGold, true, 2.3f);
    } else {
        BaseUIPanel::Instance()->OpenPanel(PanelId::ShopPanel, {"small"}, false);
        if (auto* a = AnalyticsServerManager::Instance())
            a->TrackOpenShopcart(PlayerDataManager::Instance()->GetInstanceZoneSelectedLevel(zone), "lifeRunOut");
    }
}

void Panels::BuyLifeWithAd() {
    Sound("sound_levelclick");
    Transform* ad = lifeRunOutPage ? lifeRunOutPage->Find("btns/btn_GetLife_Ad") : nullptr;
    platform::Ref<Panels> self(this);
    // The zone is copied because the popup may be gone when the ad ends, and the life must still
    // go to the right zone.
    const InstanceZoneId z = zone;
    Common::ShowRewardedAdForButton(ButtonOf(ad), "lifeRunOut", [self, z] {
        // The life is the player's once the ad is watched, whether or not the popup is still up.
        if (InstanceZoneRun::GrantAdLife(z, "Panels") != ZoneLifeBuy::Bought) return;
        // Its count-up plays where the player sees it, once the ad has closed.
        Common::AfterRewardedAdClosed([self] {
            if (self) self->LifeBought();
        });
    }, RewardedAdPlace::InstanceZonesLife);
}

// Ends the run before leaving for the level map. The popup is not closed through OnClose here; the
// scene change takes it away. Without a fader the scene is loaded directly, provided it is
// registered.
void Panels::GiveUp() {
    Sound("sound_levelclick");
    gaveUp = true;
    InstanceZoneRun::GiveUp(zone);
    platform::Tweens::KillAll(false);
    if (Loading* fader = Loading::Instance()) fader->ChangScene("out", "LevelScreen");
    else if (platform::SceneManager::IsRegistered("LevelScreen")) platform::SceneManager::LoadScene("LevelScreen");
}

void Panels::ClaimReward() {
    if (claimed_) return;
    // Set before any other work, so a tap on the box right after one on OK cannot claim a second
    // time.
    claimed_ = true;
    Sound("sound_levelclick");
    IsJumpClose = true;
    for (Transform* t : {btnOk.get(), rewardPage ? rewardPage->Find("box") : nullptr})
        if (auto* b = ButtonOf(t)) b->SetInteractable(false);
    // The callback captures nothing from this popup, so it can open the reward panel whether it
    // runs before or after the OnClose below.
    InstanceZoneRun::ClaimReward(zone, [](const std::vector<std::string>& rewards) {
        Transform* t = BaseUIPanel::Instance()->LoadPref(PanelId::RewardPanel, false, false, 0);
        if (RewardPanel* panel = t ? t->gameObject()->GetComponent<RewardPanel>() : nullptr)
            panel->Actions(RewardBoxType::treasureMap, "instanceZonesReward", std::nullopt, "", rewards, true, "Free",
                           platform::Vector3::zero());
    });
    currentPage = {};
    OnClose();
}

// ---- the returning player's page

void Panels::DogGoes() {
    Transform* page = regressionPage.get();
    Show(Child(page, "Dog_Cloud"), true);
    // The fade waits 0.5 s and takes 0.3 s, so the dog is gone at 0.8 s, before the 1.0 s timer
    // below brings in the bonus.
    if (auto* dog = Get<platform::CanvasGroup>(Child(page, "dog"))) platform::DOFade(dog, 0, 0.3f).SetDelay(0.5f);
    platform::Ref<Panels> self(this);
    KestUtils::Instance()->DoBeforeTime("Dog_CloudEnd", 1.0f, [self](int, int) {
        if (self) self->BonusShows();
    });
}

void Panels::BonusShows() {
    Transform* page = regressionPage.get();
    if (auto* title = Get<platform::CanvasGroup>(Child(page, "title"))) platform::DOFade(title, 1, 0.5f);
    // The button grows from nothing to full size. Only x and y start at 0; z stays 1.
    if (Transform* ok = btnOk.get()) {
        Show(ok, true);
        ok->SetLocalScale({0, 0, 1});
        platform::DOScale(ok, 1.0f, 0.5f).SetEase(platform::Ease::OutBack);
    }
    Show(Child(page, "light"), true);
    Transform* bubble = Child(page, "bubble");
    // The tip hangs on the end of the bubble's fade: without a bubble, or without a CanvasGroup on
    // it, TipRises is not called and the tip stays hidden.
    if (!bubble) return;
    bubble->SetLocalScale({0, 0, 1});
    platform::DOScale(bubble, 1.5f, 0.5f);
    platform::Ref<Panels> self(this);
    if (auto* group = Get<platform::CanvasGroup>(bubble))
        platform::DOFade(group, 1, 0.5f).OnComplete([self] {
            if (self) self->TipRises();
        });
}

void Panels::TipRises() {
    auto* rt = Get<platform::RectTransform>(tip.get());
    if (!rt) return;
    Show(tip.get(), true);
    // The tip's own position in the layout is its goal. It is moved down by its own height and
    // rises back: at y 100 with height 80 it starts at 20 and ends at 100.
    const platform::Vector2 at = rt->anchoredPosition();
    rt->SetAnchoredPosition({at.x, at.y - rt->sizeDelta().y});
    platform::DOAnchorPosY(rt, at.y, 0.5f).SetEase(platform::Ease::OutBack);
}

void Panels::CollectRegression() {
    // A second tap during the flight would start another one, so only the first is taken.
    if (collecting_) return;
    collecting_ = true;
    Transform* page = regressionPage.get();
    for (Transform* t : {transform(), bg.get()})
        if (auto* image = Get<platform::Image>(t)) platform::DOFade(image, 0, 0.2f);
    Show(tip.get(), false);
    Transform* bubble = Child(page, "bubble");
    // Hides every child of the page, the bubble included. It is shown again below, once it has
    // left the page.
    for (int i = 0; page && i < page->childCount(); ++i) Show(page->GetChild(i), false);
    Sound("sound_reward");
    // The bubble flies onto the map's own bubble over the current level.
    platform::GameObject* slot = LevelMapView().CurrentLevelSlot();
    Transform* target = slot ? slot->transform()->Find("bubble") : nullptr;
    platform::Ref<Panels> self(this);
    // With no bubble to fly or no bubble on the map to fly to, the page waits 0.5 s, as long as
    // the flight would take, and then finishes the same way with an empty target.
    if (!bubble || !target) {
        platform::Tweens::DelayedCall(0.5f, [self] {
            if (self) self->BubbleArrived({});
        }, false).SetTarget(this);
        return;
    }
    // The bubble moves from the popup to the map's slot, so closing the popup no longer removes
    // it. From here flyingBubble_ marks it as this panel's to destroy, either on arrival or in
    // OnDestroy.
    bubble->SetParent(slot->transform(), true);
    Show(bubble, true);
    flyingBubble_ = platform::Ref<Transform>(bubble);
    platform::DOScale(bubble, 0.8f, 0.5f);
    // The target is held as a Ref because the map's bubble could vanish during the half second of
    // flight; BubbleArrived then skips it and still closes the page.
    platform::DOMove(bubble, target->position(), 0.5f).OnComplete([self, t = platform::Ref<Transform>(target)] {
        if (self) self->BubbleArrived(t);
    });
}

void Panels::BubbleArrived(platform::Ref<Transform> target) {
    // The flown bubble gives way to the map's own, which shows the same bonus.
    if (flyingBubble_) platform::Destroy(flyingBubble_->gameObject());
    if (target) {
        Show(target.get(), true);
        SetText(target.get(), "Text", platform::Format("+{0}", PlayerDataManager::Instance()->RegressionReward()));
    }
    // OnClose returns early while currentPage is the bonus page, so it has to be cleared first or
    // the popup would stay open.
    currentPage = {};
    OnClose();
}

void Panels::OnClose() {
    // The returning player's page closes itself once its bubble is on the map. Closed unclaimed,
    // the reward page leaves the box due: the next visit opens it again.
    if (currentPage && currentPage == regressionPage) return;
    BaseUI<Panels>::OnClose();
}

// Stops the bonus page's two named timers and removes a bubble still in flight, which hangs on the
// map and would otherwise outlive the popup. After a normal arrival the ref is already empty.
void Panels::OnDestroy() {
    if (KestUtils* k = KestUtils::Instance()) {
        k->KillDoBeforeTime("Regression");
        k->KillDoBeforeTime("Dog_CloudEnd");
    }
    if (flyingBubble_) platform::Destroy(flyingBubble_->gameObject());
    BaseUI<Panels>::OnDestroy();
}

}  // namespace Pellora
