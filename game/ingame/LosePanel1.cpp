/*
 * Runs the continue offer: Awake reads the price steps, Start works out price, reward and visible
 * buttons from the attempt's counters, and the button handlers carry out the choice. Each
 * completed choice sets acting_, shrinks the panel, destroys it and only then grants shots or
 * opens the next panel. The counters live in LevelAttempt, not in the panel, so the next offer of
 * the same attempt continues from them. The static grant functions at the end need no panel and
 * also serve the bundle offer.
 */
#include "game/data/Edition.h"
#include "game/data/LevelAttempt.h"
#include "game/data/Tuning.h"
#include "game/framework/PanelWidgets.h"
#include "game/ingame/LosePanel1.h"
#include "game/framework/PanelNodes.h"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

#include "game/base/KestUtils.h"
#include "game/base/TextLists.h"
#include "game/data/Common.h"
#include "game/data/CsvTableReader.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/Wallet.h"
#include "game/data/PreData.h"
#include "game/engine/GameLogic.h"
#include "game/engine/PlayerBubbles.h"
#include "game/framework/BaseUIPanel.h"
#include "game/framework/InfoShowPanel.h"
#include "game/ingame/GameScreen.h"
#include "game/ingame/GameUIManager.h"
#include "game/ingame/ResultPanel.h"
#include "game/services/AdServerManager.h"
#include "game/services/AnalyticsServerManager.h"
#include "game/board/BubbleFactory.h"
#include "platform/core/Format.h"
#include "platform/store/Prefs.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/core/Transform.h"
#include "platform/store/Json.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Pellora {

namespace {

using namespace PanelNodes;


// Entry i of the current level's analytics parameters.
int EventInt(size_t i) { return Common::LevelEventInt(Common::BuildLevelEventParams(), i); }
std::string EventText(size_t i) { return Common::LevelEventText(Common::BuildLevelEventParams(), i); }

// Null when there is no level screen, or when its launcher object is not a PlayerBubbles; callers
// have to test it.
PlayerBubbles* Launcher() {
    GameScreen* screen = GameScreen::Instance();
    return screen ? dynamic_cast<PlayerBubbles*>(screen->PlayerBubbles.get()) : nullptr;
}

// Called at the tap, before gold or the ad limit is checked, so it counts attempts to buy and not
// completed purchases. Values whose source is absent are sent as 0.
void ReportBuyShooter(const std::string& buyType) {
    AnalyticsServerManager* analytics = AnalyticsServerManager::Instance();
    if (!analytics) return;
    GameLogic* logic = GameLogic::Instance();
    PlayerBubbles* launcher = Launcher();
    GameScreen* screen = GameScreen::Instance();
    analytics->TrackBuyShooter(EventText(0), EventInt(1), LevelAttempt::Current().RealLevel, launcher ? launcher->NumBubblesLeft : 0,
                               logic ? logic->LastBubbleCount : 0, buyType, "LosePanel1",
                               launcher ? launcher->AddedShootBubbleNum : 0, LevelAttempt::Current().SwapCount,
                               screen && screen->BubbleFactory ? screen->BubbleFactory->Seed : 0);
}

// Takes the first number of the comma-separated setting: "5,3" gives 5, while "x,3" or "0,3" logs
// a warning and gives 3. The result is at least 1. Start uses it for the label and OnAdSuccess for
// the grant, so both show the same rule.
int FirstAdShots() {
    std::vector<std::string> values = SplitText(PlayerDataManager::Instance()->LoseAdGetBall(), ',');
    int shots = 0;
    if (values.empty() || !platform::TryParseInt(values[0], shots) || shots < 1) {
        platform::Log::Warning("LosePanel1: \"loseAdGetBall\" has no shot count first: " +
                               PlayerDataManager::Instance()->LoseAdGetBall() + "; 3 it is");
        return 3;
    }
    return shots;
}

// A missing node or a node without a Button is skipped, so a layout lacking one button still
// opens.
void Bind(platform::Transform* t, std::function<void()> fn, const std::shared_ptr<bool>& alive) {
    if (auto* button = t ? t->gameObject()->GetComponent<platform::Button>() : nullptr) button->onClick.AddListener(std::move(fn), alive);
}

}  // namespace

void LosePanel1::Awake() {
    BaseUI<LosePanel1>::Awake();
    std::string text = CsvTableReader::Instance().LoadTextAsset("Data/LosePanel1");
    nlohmann::json doc = platform::ParseJsonValue(text);
    std::string segment(EnumName(Edition::Get().Segment));
    // A missing key reads as -1 and fails the test, so the two numbers are taken together or not
    // at all. Start computes goldPrice from them, which is why they are read in Awake.
    if (!doc.is_discarded() && doc.is_object() && doc.contains(segment) && doc[segment].is_object() &&
        doc[segment].value("baseNums", -1) >= 0 && doc[segment].value("addNums", -1) >= 0) {
        baseNums = doc[segment]["baseNums"].get<int>();
        addNums = doc[segment]["addNums"].get<int>();
    } else {
        platform::Log::Warning("LosePanel1: no continue prices for segment " + segment + "; the defaults stay");
    }
}

void LosePanel1::Start() {
    platform::Transform* root = transform();
    bgRoot = Child(root, "bg");
    btns = Child(bgRoot.get(), "btns");
    btnClose = Child(bgRoot.get(), "btn_close");
    btnGoldBuy = Child(btns.get(), "b1/btn_goldBuy");
    btnGoldBuy2 = Child(btns.get(), "b4/btn_goldBuy");
    btnAdBuy = Child(btns.get(), "b2/btn_adBuy");
    btnReplay = Child(btns.get(), "b3/btn_replay");
    platform::Transform* show = Child(bgRoot.get(), "show");

    GameUIManager* ui = GameUIManager::Instance();
    if (ui) {
        auto goal = static_cast<size_t>(ui->GetGameGoal());
        if (goal < ui->GameGoalPng.size())
            if (auto* image = ComponentAt<platform::Image>(show, "gameGoal")) image->SetSprite(ui->GameGoalPng[goal]);
    }
    int titleId = LevelAttempt::Current().Mode == GameMode::Normal          ? 10001
                  : LevelAttempt::Current().Mode == GameMode::InstanceZones ? 20198
                                                                   : 20290;
    SetText(bgRoot.get(), "title/Text", platform::Format(TextById(titleId), EventInt(1)));
    SetText(show, "Text1", TextById(10018));
    std::string reason;
    GameLogic* logic = GameLogic::Instance();
    // Without an engine the value is -1, which matches no case and leaves the reason text empty.
    switch (logic ? static_cast<int>(logic->CurGoalType) : -1) {
        case 0: reason = TextById(20032); break;
        case 1: reason = TextById(20031); break;
        case 2: reason = TextById(20291); break;
        default: break;
    }
    SetText(show, "Text2", reason);
    const std::array<int, 2> goal = ui ? ui->GetLevelGoal() : std::array<int, 2>{0, 0};
    SetText(show, "Text3", platform::Format("<color=red>{0}</color>/{1}", goal[1], goal[0]));
    SetText(btnGoldBuy.get(), "Text", TextById(10137));
    SetText(btnGoldBuy2.get(), "Text", TextById(10137));
    SetText(btnAdBuy.get(), "Text", TextById(10030));
    SetText(btnReplay.get(), "Text", TextById(10015));
    SetText(btns.get(), "b2/icon2/Text", platform::Format("+{0}", FirstAdShots()));

    buyReward = Tuning::Get().ContinueShotPack;
    // n counts the gold continues already bought in this attempt, so it is 0 on the first offer.
    int n = LevelAttempt::Current().LoseGoldContinueCount;
    if (!Edition::Get().IsFree) {
        counted_ = n;
    } else if (n <= 4) {
        // The free edition's first five offers give 1, 2, 3, 4 and 5 shots (n from 0 to 4) at the
        // base price. From n = 5 on, the shot count of the pack applies and counted_ starts at 1,
        // so the price begins to rise.
        buyReward[0] = n + 1;
        counted_ = 0;
    } else {
        counted_ = n - 4;
    }
    // The shown button is reported only while an ad continue is left; otherwise its whole entry is
    // hidden.
    if (LevelAttempt::Current().LoseAdContinueCount < Tuning::Get().LoseAdContinueMax) {
        if (AnalyticsServerManager* analytics = AnalyticsServerManager::Instance()) analytics->TrackAdShowButton("LosePanel1", "reward");
    } else {
        SetActive(Child(btns.get(), "b2"), false);
    }
    // b4 is the variant of the gold offer that also lists the free boosters; it replaces b1 once
    // counted_ is above 0. Both buy buttons lead to OnGoldBuy.
    if (counted_ > 0) {
        SetActive(Child(btns.get(), "b1"), false);
        SetActive(Child(btns.get(), "b4"), true);
    }
    platform::Transform* b1props = Child(btns.get(), "b1/props");
    if (b1props && b1props->childCount() > 0) SetText(b1props->GetChild(0), "Text", platform::Format("+{0}", buyReward[0]));
    platform::Transform* b4props = Child(btns.get(), "b4/props");
    if (b4props && b4props->childCount() > 0) {
        platform::Transform* first = b4props->GetChild(0);
        SetActive(Child(first, "guang"), counted_ == 0);
        SetText(first, "Text", platform::Format("+{0}", buyReward[0]));
    }
    // The rise stops after four steps. With the default 100 and 50, counted_ 0 costs 100, 2 costs
    // 200, and 4 or more cost 300.
    goldPrice = baseNums + addNums * std::min(counted_, 4);
    // Child 0 is the shots entry, so the boosters take places 1 to 4. They are looked up by name
    // because their places change during the loop. freePropOrder 0, 3, 1, 2 gives p1, p4, p2, p3;
    // with counted_ = 2 only p1 and p4 are shown.
    for (int i = 1; i <= 4 && b4props; ++i) {
        platform::Transform* entry = b4props->Find("p" + std::to_string(freePropOrder[i - 1] + 1));
        if (!entry) continue;
        entry->SetSiblingIndex(i);
        bool shown = i <= std::min(counted_, 4);
        SetActive(entry, shown);
        if (shown) SetText(entry, "Text", platform::Format("{0}", TextById(20233)));
    }
    SetText(btnGoldBuy.get(), "goldText", platform::Format("{0}", goldPrice));
    SetText(btnGoldBuy2.get(), "goldText", platform::Format("{0}", goldPrice));

    auto alive = AliveToken();
    platform::Ref<LosePanel1> self(this);
    Bind(btnClose.get(), [self] { if (self) { PanelWidgets::PlaySound("sound_click"); self->OnClose(); } }, alive);
    Bind(btnGoldBuy.get(), [self] { if (self) self->OnGoldBuy(); }, alive);
    Bind(btnGoldBuy2.get(), [self] { if (self) self->OnGoldBuy(); }, alive);
    Bind(btnAdBuy.get(), [self] { if (self) self->OnAdBuy(); }, alive);
    Bind(btnReplay.get(), [self] { if (self) self->OnReplay(); }, alive);
    // Raised once per panel, after everything above has been set up.
    LevelAttempt::Current().LosePanelShowCount += 1;
}

// Runs then once the 0.2 second shrink is complete, or immediately when there is no background to
// animate. Callers set acting_ first, so no second choice can start during the animation.
void LosePanel1::Shrink(std::function<void()> then) {
    if (!bgRoot) {
        then();
        return;
    }
    platform::DOScale(bgRoot.get(), 0.3f, 0.2f).SetEase(platform::Ease::InBack).SetOwner(this).OnComplete(std::move(then));
}

void LosePanel1::OnGoldBuy() {
    if (acting_) return;
    PanelWidgets::PlaySound("sound_levelclick");
    ReportBuyShooter("Coin");
    PlayerDataManager* data = PlayerDataManager::Instance();
    // Too little gold ends here with acting_ still false, so the player can get gold and tap
    // again. The free edition offers a gift of gold while gifts are left and a notice after that;
    // the other edition opens the shop.
    if (data->CurGold() < goldPrice) {
        if (Edition::Get().IsFree) {
            if (data->GiveGoldCount() < Common::GiveGoldMax) {
                BaseUIPanel::Instance()->LoadPref(PanelId::GiveGoldPanel, true);
            } else {
                BaseUIPanel::Instance()->LoadPref(PanelId::InfoShowPanel, true);
                if (InfoShowPanel* info = InfoShowPanel::Instance()) info->ShowText(InfoKind::NoGold, true, 2.3f);
            }
        } else {
            BaseUIPanel::Instance()->OpenPanel(PanelId::ShopPanel, {"small"}, false);
            if (AnalyticsServerManager* analytics = AnalyticsServerManager::Instance())
                analytics->TrackOpenShopcart(data->CurSelectLevel(), "LosePanel1");
        }
        return;
    }
    acting_ = true;
    // Raised before the shrink, because ResumeAfterGold reads the count with this continue
    // included.
    LevelAttempt::Current().LoseGoldContinueCount += 1;
    {
        // The price and the boosters it buys are stored together; only the shots (the level's
        // own) wait for the panel to go.
        platform::Prefs::Batch batch;
        Wallet::Spend(Currency::Gold, goldPrice, {.reason = gameObject()->name, .source = "LosePanel1"});
        // buyReward[0] holds the shots, [1] goes to booster kind 0 and [2] to kind 3. A count of 0
        // needs no test here, since AddBoosterNum ignores it.
        AddBoosterNum(buyReward[1], 0, "LosePanel1_Buy", "Coin");
        AddBoosterNum(buyReward[2], 3, "LosePanel1_Buy", "Coin");
    }
    RemoveBack();
    Shrink([self = platform::Ref<LosePanel1>(this)] {
        if (self) self->ResumeAfterGold();
    });
}

// Reason and reward are copied before Destroy, because the delayed grant runs 0.7 seconds later,
// when the panel is gone. The label rises at once, ahead of the shots themselves.
void LosePanel1::ResumeAfterGold() {
    std::string reason = gameObject()->name + "_gold";
    std::array<int, 3> reward = buyReward;
    platform::Destroy(gameObject());
    KestUtils::Instance()->DoBeforeTime("buy1", 0.7f, [reward, reason](int, int) {
        AddShootBubbleNum(reward[0], reason, LevelAttempt::Current().LoseGoldContinueCount);
    });
    ShowShotsAdded(reward[0]);
    int n = LevelAttempt::Current().LoseGoldContinueCount;
    // n already includes the continue just bought. n = 1 frees nothing, n = 2 frees slot 0, n = 3
    // frees slots 0 and 3, and from n = 5 on all four are freed.
    for (int i = 0; n >= 2 && i <= std::min(n, 5) - 2; ++i) PropFreeShow(freePropOrder[i]);
}

void LosePanel1::OnAdBuy() {
    if (acting_) return;
    PanelWidgets::PlaySound("sound_levelclick");
    ReportBuyShooter("Ad");
    if (AnalyticsServerManager* analytics = AnalyticsServerManager::Instance()) analytics->TrackAdClickButton("LosePanel1", "reward");
    // Start hides the button at the limit, but the count is tested again before an ad is
    // requested. acting_ stays false here, as the ad may end without a reward; OnAdSuccess sets
    // it.
    if (LevelAttempt::Current().LoseAdContinueCount >= Tuning::Get().LoseAdContinueMax) return;
    auto* button = btnAdBuy ? btnAdBuy->gameObject()->GetComponent<platform::Button>() : nullptr;
    Common::ShowRewardedAdForButton(
        button, "LosePanel",
        [self = platform::Ref<LosePanel1>(this)] {
            // The shots come where the player sees them, once the ad has closed.
            Common::AfterRewardedAdClosed([self] {
                if (self) self->OnAdSuccess();
            });
        },
        RewardedAdPlace::LoseGetShoot);
}

void LosePanel1::OnAdSuccess() {
    // Another choice may have been made since the ad was requested; that choice stands and this
    // one grants nothing.
    if (acting_) return;
    acting_ = true;
    LevelAttempt::Current().LoseAdContinueCount += 1;
    int shots = FirstAdShots();
    RemoveBack();
    Shrink([this, shots] {
        // The object's name is needed for the reason, so it is read before Destroy.
        std::string reason = gameObject()->name + "_ad";
        platform::Destroy(gameObject());
        KestUtils::Instance()->DoBeforeTime("buy2", 0.7f, [shots, reason](int, int) {
            AddShootBubbleNum(shots, reason, LevelAttempt::Current().LoseAdContinueCount);
        });
        ShowShotsAdded(shots);
    });
}

// Collects what giving up would cost: the items the HUD reports, plus the map pieces gathered in
// this level. An empty list means there is nothing to warn about. Without a HUD, or with fewer
// than two reward icons, the map piece item has a null icon.
std::vector<TaskNeedItem> LosePanel1::WouldLose() const {
    std::vector<TaskNeedItem> list;
    GameUIManager* ui = GameUIManager::Instance();
    if (ui) ui->TaskNeed("", &list);
    if (LevelAttempt::Current().MapPiecesThisLevel >= 1) {
        TaskNeedItem item;
        item.amount = LevelAttempt::Current().MapPiecesThisLevel;
        item.icon = ui && ui->rewardIconPngs2.size() > 1 ? ui->rewardIconPngs2[1] : nullptr;
        list.push_back(item);
    }
    return list;
}

// Chooses the next panel now, and Leave opens it after the shrink. nextPanel 0 stands for the
// give-up confirmation and 1 for the result screen.
void LosePanel1::OnClose() {
    if (acting_) return;
    acting_ = true;
    RemoveBack();
    std::vector<TaskNeedItem> list = WouldLose();
    PlayerDataManager* data = PlayerDataManager::Instance();
    switch (LevelAttempt::Current().Mode) {
        case GameMode::Normal: {
            bool frontier = data->CurSelectLevel() == data->CurUnlockLevel();
            // Rocket items count as a stake at any level, listed items only above level 20. On the
            // newest unlocked level, a non-empty list and no rockets give 0 at level 21 but 1 at
            // level 20.
            bool stakes = LevelAttempt::Current().RocketItemCount > 0 || (!list.empty() && data->CurSelectLevel() > 20);
            nextPanel = frontier && stakes ? 0 : 1;
            break;
        }
        case GameMode::InstanceZones:
        case GameMode::SignChallenge: nextPanel = 1; break;
    }
    Shrink([self = platform::Ref<LosePanel1>(this)] {
        if (self) self->Leave();
    });
}

void LosePanel1::Leave() {
    platform::Destroy(gameObject());
    PlayerDataManager* data = PlayerDataManager::Instance();
    BaseUIPanel* panels = BaseUIPanel::Instance();
    if (LevelAttempt::Current().Mode == GameMode::SignChallenge) {
        std::string reason = gameObject()->name + "_SignChallenge";
        // Captures nothing, because the panel has already been handed to Destroy when the ad ends.
        // The ad's result is ignored: the reward panel opens either way, and directly when there
        // is no ad manager.
        auto open = [](InterstitialResultType) {
            BaseUIPanel::Instance()->OpenPanel(PanelId::SignRewardPanel, {"0", "lose"}, false);
        };
        if (AdServerManager* ads = AdServerManager::Instance()) ads->ShowInterstitialAd_Normal(reason, ResultPanel::InterstitialPlacement(), open);
        else open(InterstitialResultType::Completed);
        return;
    }
    bool bundle = false;
    // The bundle is offered outside the free edition, on the newest unlocked level, and only while
    // that level's replay count is 0; for an instance zone, entry 3 of the event parameters has to
    // be 0 instead. It takes precedence over nextPanel.
    if (!Edition::Get().IsFree) {
        if (LevelAttempt::Current().Mode == GameMode::Normal) {
            int level = data->CurSelectLevel();
            bundle = level == data->CurUnlockLevel() && data->GetLevelStat(level, LevelStat::RePlayCount) == 0;
        } else if (LevelAttempt::Current().Mode == GameMode::InstanceZones) {
            InstanceZoneId zone = LevelAttempt::Current().Zone;
            bundle = data->GetInstanceZoneSelectedLevel(zone) == data->GetInstanceZoneUnlockLevel(zone) && EventInt(3) == 0;
        }
    }
    if (bundle) {
        panels->LoadPref(PanelId::LosePanel2, true);
    } else if (nextPanel == 1) {
        panels->LoadPref(PanelId::ResultPanel, true);
        // Init can be called only after LoadPref, as Instance is what gives access to the loaded
        // panel.
        if (ResultPanel* result = ResultPanel::Instance()) result->Init("lose", 0);
    } else {
        panels->OpenPanel(PanelId::SurePanel2, {"loseSure"}, true);
    }
}

void LosePanel1::OnReplay() {
    if (acting_) return;
    acting_ = true;
    RemoveBack();
    Shrink([this] {
        // The list is built while the panel still exists. Only whether it is empty matters here:
        // it decides which confirmation opens.
        std::vector<TaskNeedItem> list = WouldLose();
        platform::Destroy(gameObject());
        if (!list.empty()) BaseUIPanel::Instance()->OpenPanel(PanelId::SurePanel2, {"loseReplay"}, true);
        else BaseUIPanel::Instance()->OpenPanel(PanelId::SurePanel, {"loseReplay"}, true);
    });
}

// ---------------------------------------------------------------- grants into the level

void LosePanel1::AddShootBubbleNum(int shots, const std::string& reason, int count) {
    // The shots go to the level screen of the moment, which may have gone during the callers'
    // delay; then nothing is added. count appears only in the log line.
    if (shots <= 0) return;
    platform::Log::Info(platform::Format("{0}: +{1} shots ({2})", reason, shots, count));
    if (GameScreen* screen = GameScreen::Instance()) screen->AddShootBubbleNum(shots);
}

void LosePanel1::AddBoosterNum(int count, int kind, const std::string& source, const std::string& buyType) {
    // The range test guards the index into kKinds, so a kind outside 0 to 3 is ignored, as is a
    // count of 0 or less.
    if (count <= 0 || kind < 0 || kind > 3) return;
    static constexpr PropType kKinds[4] = {PropType::Booster_Light, PropType::Booster_Thunder, PropType::Booster_Wind,
                                           PropType::Booster_Fire};
    Wallet::Grant(kKinds[kind], count, {.reason = buyType, .source = source});
}

// Only sets a flag on the launcher; no booster is added to the player's stock. In the order of
// freePropOrder the flags are Bomb, Lazer, Thunder, Wind.
void LosePanel1::PropFreeShow(int slot) {
    PlayerBubbles* launcher = Launcher();
    if (!launcher) return;
    switch (slot) {
        case 0: launcher->isTempBoosterOn_Bomb = true; break;
        case 1: launcher->isTempBoosterOn_Thunder = true; break;
        case 2: launcher->isTempBoosterOn_Wind = true; break;
        case 3: launcher->isTempBoosterOn_Lazer = true; break;
        default: break;
    }
}

void LosePanel1::ShowShotsAdded(int shots) {
    GameUIManager* ui = GameUIManager::Instance();
    if (ui && shots > 0) ui->ShowAddOrSubShootBubbleText(shots);
}

}  // namespace Pellora
