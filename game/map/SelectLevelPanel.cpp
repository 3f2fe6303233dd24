/*
 * Drives the level map from arrival to the start of a level. Awake makes it the current instance,
 * and Start looks up the nodes, brings each entry button into line with the player's progress, and
 * gathers automatic popups in PanelShowArr, which is run a moment later. The button handlers open
 * dialogs through BaseUIPanel, some of them only with a network. StartGame is the common way into
 * a level, from the start button as well as from OpenStart after a win. Nodes are held as Refs and
 * tested before use, because a template may lack some of them.
 */
#include "game/map/SelectLevelPanel.h"

#include <algorithm>

#include "game/data/Common.h"
#include "game/data/Edition.h"
#include "game/data/LevelAttempt.h"
#include "game/data/PlayerDataManager.h"
#include "game/framework/WalletCounter.h"
#include "game/data/PreData.h"
#include "game/data/TableColumns.h"
#include "game/map/NewSelectLevelPanel.h"
#include "game/base/TextLists.h"
#include "game/data/OnceGuideType.h"
#include "game/data/TempProps.h"
#include "game/framework/AudioController.h"
#include "game/framework/BaseUIPanel.h"
#include "game/base/KestUtils.h"
#include "game/framework/Loading.h"
#include "game/framework/MsgPanel.h"
#include "game/base/SpriteList.h"
#include "game/ingame/GameUIManager.h"
#include "game/framework/PanelNodes.h"
#include "game/data/AutoPopupKind.h"
#include "game/map/LevelBossData.h"
#include "game/map/LevelPlayPanel.h"
#include "game/map/SuperScrollView.h"
#include "game/map/TestScrollView.h"
#include "game/services/AnalyticsServerManager.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/core/Saturating.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/resources/Properties.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace Pellora {

using platform::GameObject;
using platform::Transform;

namespace {

// Accepts null, so the result of a Find can be passed straight in.
template <class T>
T* Get(Transform* t) {
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

// Null when the root or the node is missing or the node is a plain Transform without a rect.
platform::Ref<platform::RectTransform> RectAt(Transform* root, const char* path) {
    return platform::Ref<platform::RectTransform>(root ? dynamic_cast<platform::RectTransform*>(root->Find(path)) : nullptr);
}

// A missing node reads as position zero.
platform::Vector2 Anchored(const platform::Ref<platform::RectTransform>& r) {
    return r ? r->anchoredPosition() : platform::Vector2{};
}

}  // namespace

int SelectLevelPanel::HomeIntervalDays() {
    NewSelectLevelPanel* home = NewSelectLevelPanel::Instance();
    // Without a home shell the interval reads as 0 days.
    return home ? home->IntervalDays : 0;
}

SelectLevelPanel::SelectLevelPanel() = default;
SelectLevelPanel::~SelectLevelPanel() = default;

const platform::FieldTable<SelectLevelPanel>& SelectLevelPanel::Fields() {
    // The two Copied entries have no template key: Deserialize fills those fields itself instead
    // of reading them from the properties.
    static const platform::FieldTable<SelectLevelPanel> table{"SelectLevelPanel", {
        platform::Field<&SelectLevelPanel::scrollViewPath>("scrollView"),
        platform::Field<&SelectLevelPanel::btnTypePng>("btnTypePng"),
        platform::Field<&SelectLevelPanel::IconBossPngs>("IconBossPngs"),
        platform::Field<&SelectLevelPanel::IconBossPngs2>("IconBossPngs2"),
        platform::Field<&SelectLevelPanel::IconBossPngs3>("IconBossPngs3"),
        platform::Field<&SelectLevelPanel::GiftPngs>("GiftPngs"),
        platform::Field<&SelectLevelPanel::BoxPngs>("BoxPngs"),
        platform::Field<&SelectLevelPanel::TaskDiffPngs>("TaskDiffPngs"),
        platform::Field<&SelectLevelPanel::PowerPngs>("PowerPngs"),
        platform::Field<&SelectLevelPanel::Golds>("Golds"),
        platform::Field<&SelectLevelPanel::SeasonPngs_selectLevel>("SeasonPngs_selectLevel"),
        platform::Field<&SelectLevelPanel::SeasonVfxs>("SeasonVfxs"),
        platform::Field<&SelectLevelPanel::SeasonPngs_season>("SeasonPngs_season"),
        platform::Copied<&SelectLevelPanel::gameConfiguration>(),
        platform::Copied<&SelectLevelPanel::configured_>(),
    }};
    return table;
}

void SelectLevelPanel::Deserialize(const platform::Properties& props) {
    platform::ReadFields(*this, props);
    gameConfiguration = Common::GameConfiguration();
    // Tells Awake that the configuration is already there; a panel that was not deserialized takes
    // it in Awake instead.
    configured_ = true;
}

void SelectLevelPanel::Awake() {
    AdoptInstance(this);
    if (!configured_) gameConfiguration = Common::GameConfiguration();
    PanelShowArr.clear();
    // Only the adopted instance takes over the back key of the screen, so a second map leaves the
    // first one's handler in place.
    if (Instance() != this) return;
    // With no popup open the back key asks whether to quit, unless the waiting overlay is up.
    BaseUIPanel::SetScreenBackKey(this, {[](BaseUIPanel& panels) {
        if (panels.IsPanelOpen(PanelId::LoadingPanel)) return false;
        panels.OpenPanel(PanelId::SurePanel, {"quit game"}, true);
        return true;
    }, {}});
}

void SelectLevelPanel::OnDestroy() {
    // The block's glow ends with the map.
    if (!platform::FindObjectsOfType<KestUtils>(true).empty())
        if (KestUtils* timers = KestUtils::Instance()) timers->KillDoBeforeTime(kSeasonTipTimer);
    // The scene is searched before Instance() is called, here and for the timers above, so
    // teardown asks only for a service that has an object in the scene.
    if (!platform::FindObjectsOfType<AudioController>(true).empty())
        if (AudioController* audio = AudioController::Instance()) audio->BGMStop(0);
    ReleaseInstance(this);
}

void SelectLevelPanel::PlayClick() const {
    if (PlayerDataManager::Instance()->IsSound())
        if (AudioController* audio = AudioController::Instance()) audio->SoundPlay("sound_levelclick", 1, 1, 0, false);
}

void SelectLevelPanel::Start() {
    auto* pd = PlayerDataManager::Instance();
    Common::CurScene = SceneName::LevelScreen;
    // The level start leaves through the scene fader.
    if (!Loading::Instance()) {
        // The fader goes under the topmost ancestor, not under the map itself.
        Transform* canvas = transform();
        while (canvas->parent()) canvas = canvas->parent();
        Loading::Create(canvas);
    }
    if (AudioController* audio = AudioController::Instance()) {
        // The track is started only if it is not playing yet, so coming back to the map does not
        // restart it. With music switched off it is started all the same and then paused.
        if (!audio->isSoundPlaying("music_selectBg")) audio->BGMPlay("music_selectBg", 1, 0);
        if (!pd->IsMusic()) audio->BGMPause();
    }
    Common::IsNetworkReachable();
    RocketStartTime = pd->RocketCountDownTime();
    PlayLevel = pd->CurUnlockLevel();
    // Has to run before the updates below, which work on the nodes it stores; without them the
    // updates would find nothing to change.
    LookUpElements();
    QueueArrivalPopups();
    UpdateRocketButton();

    if (auto* label = Get<platform::Text>(btnStartGame_ ? btnStartGame_->Find("Text") : nullptr))
        label->SetText(platform::Format(PreData::Instance()->GetText(10001), PlayLevel));
    // The map's own counters (hidden under the home shell's) show the wallet while it lives.
    WalletCounter::On(topGold_.get(), Currency::Gold);
    WalletCounter::On(topLottery_.get(), Currency::Diamonds);
    BindButtons();
    ReturnTempProps();
    StartCoroutine(ScrollToCurrentLevel());

    After(0.12f, [this] { FitTopBar(); });
    SeasonDay = Common::GetSeasonDay();
    Common::StatsMode = -1;
    UpdateUIShow();
    UpdateBossIcon();
    QueueRocketIntro();
    UpdatePiggyBankShow();
    UpdateSeasonShow();
    UpdateFreeGold();
    UpdateTreasureMap();
    // The bee entry too, not only at the end of a running bee zone: so the first visit above
    // level 70 starts it, and a running one (however it was started) shows its button.
    UpdateInstanceZonesBee();
    UpdateInstanceZonesWeekend();
    UpdateInstanceZones_treasureMap();
    UpdateInstanceZones_activity();
    if (!Edition::Get().IsFree) UpdateStageRewardOffers();
    UpdateIZonesTreasureMapReel(false);
    // An arrival offline says so at once, not only at the watch's first look two seconds on.
    RefreshEntryTexts();
    if (Edition::Get().Segment != PlayerSegment::Free) UpdateFestivalOffers();
    // The delay lets the rest of Start finish first, so popups queued or cleared by the two calls
    // below are taken into account. HoldAutoPopups is read when the delay ends, not now.
    After(0.12f, [this] {
        if (!HoldAutoPopups) RunAutoPopups();
    });
    QueueLeavingPopups();
    StartAvatarTutorial();
}

// Starts the avatar tutorial through the home shell once the player owns at least three heads and
// has not finished it. A queued vote popup goes first and puts the tutorial off.
void SelectLevelPanel::StartAvatarTutorial() {
    auto* pd = PlayerDataManager::Instance();
    if (IsQueued(AutoPopupKind::Vote) || !pd->IsNew_GetHead() || Common::CountOwnedHeads() < 3) return;
    // The finished guides are kept as one comma-separated text. Splitting it compares whole names,
    // so a longer name that merely contains "Head_First" does not match.
    std::vector<std::string> finished = SplitText(pd->GuideOnceStrs_finish(), ',');
    if (std::find(finished.begin(), finished.end(), "Head_First") != finished.end()) return;
    Common::FinishOnceGuide(OnceGuideType::Head_First);
    if (NewSelectLevelPanel* home = NewSelectLevelPanel::Instance()) home->HeadGuide();
    // The tutorial takes this visit: no automatic popup follows it.
    PanelShowArr.clear();
}

void SelectLevelPanel::LookUpElements() {
    Transform* root = transform();
    scrollView_ = platform::Ref<Transform>(root->Find(scrollViewPath));
    // Only the paged map, named "SelectLevel", needs its content, which PagedMapPosition reads. On
    // a map of another name MapContent stays empty.
    if (gameObject()->name == "SelectLevel")
        if (auto* view = scrollView_ ? Get<platform::ScrollRect>(scrollView_.get()) : nullptr)
            MapContent = platform::Ref<Transform>(view->content());
    btnStartGame_ = platform::Ref<Transform>(root->Find("Content/btn_startGame"));
    topGold_ = platform::Ref<Transform>(root->Find("Content/top/gold"));
    topLottery_ = platform::Ref<Transform>(root->Find("Content/top/lottery"));
    ui1_ = platform::Ref<Transform>(root->Find("Content/UI1"));
    // Finds a node under "Content/UI1" and gives an empty Ref when either is missing.
    auto under = [&](const char* path) {
        Transform* t = ui1_ ? ui1_->Find(path) : nullptr;
        return platform::Ref<GameObject>(t ? t->gameObject() : nullptr);
    };
    btnShandian_ = under("u2/right/btn_shandian");
    btnSign_ = under("u2/left/btn_sign");
    btnTurn_ = under("u2/left/btn_turn");
    btnStarterBundle_ = under("u2/right/btn_StarterBundle");
    leftBar_ = RectAt(ui1_.get(), "u2/left");
    rightBar_ = RectAt(ui1_.get(), "u2/right");
    seasonBlock_ = RectAt(ui1_.get(), "u1/season");
    topBar_ = RectAt(root, "Content/top");
    // The resting positions of the bars are noted here, during Start, before anything in this
    // function moves them.
    if (ui1_) {
        LeftBarPos = Anchored(leftBar_);
        RightBarPos = Anchored(rightBar_);
        SeasonBlockPos = Anchored(seasonBlock_);
    }
    TopBarPos = Anchored(topBar_);
    auto label = [&](const char* path) {
        return platform::Ref<platform::Text>(PanelNodes::ComponentAt<platform::Text>(ui1_.get(), path));
    };
    freeGoldTime_ = label("u2/left/btn_adGetGold/Text_time");
    treasureMapText_ = label("u2/right/btn_treasureMap/Text");
    beeTime_ = label("u2/right/btn_InstanceZones/Text_time");
    weekendTime_ = label("u2/right/btn_InstanceZones_weekend/Text_time");
    treasureZoneTime_ = label("u2/right/btn_InstanceZones_treasureMap/Text_time");
    activityTime_ = label("u2/right/btn_InstanceZones_activity/Text_time");
}

// Shows or hides the rocket entry by the stored rocket state. States 1 and 2 can only switch the
// button on, 0 hides it, 3 follows the stored start time, and -1 follows the level alone.
void SelectLevelPanel::UpdateRocketButton() {
    auto* pd = PlayerDataManager::Instance();
    GameObject* button = btnShandian_.get();
    if (!button) return;
    // The feature must be open and the unlocked level at or above StartLevel; with StartLevel 15,
    // level 15 already counts.
    bool reached = gameConfiguration.IsOpen && pd->CurUnlockLevel() >= gameConfiguration.StartLevel;
    // Puts the state to 1 and stamps the current time. RocketStartTime is read back from the
    // player data so that the panel's copy agrees with what is stored.
    auto renew = [&] {
        pd->SetIsPass_Rocket(1);
        pd->SetRocketCountDownTime(Common::NowText());
        RocketStartTime = pd->RocketCountDownTime();
    };
    switch (pd->IsPass_Rocket()) {
        case 2:
            if (reached) {
                button->SetActive(true);
                renew();
            }
            break;
        case 1:
            if (reached) button->SetActive(true);
            break;
        case 3:
            // "-1" is the text for no start time, so in this state the button shows only while a
            // time is stored.
            button->SetActive(pd->RocketCountDownTime() != "-1");
            break;
        case 0:
            button->SetActive(false);
            break;
        case -1:
            if (reached) {
                button->SetActive(true);
                // A start time already stored is kept; renewing it on every visit would restart
                // the countdown.
                if (pd->RocketCountDownTime() == "-1") renew();
            } else {
                button->SetActive(false);
            }
            break;
        default:
            break;  // an unknown state keeps the template's look
    }
    // Asked of the button after the switch, because some cases leave it as the template had it.
    if (button->activeSelf()) AnalyticsServerManager::Instance()->TrackShowActivity("rocket", gameObject()->name);
}

void SelectLevelPanel::ReturnTempProps() { TempProps::ReturnAll(); }

// Connects the button at path to a handler of this class. A path without a Button is skipped, so
// one list of paths serves templates that lack some entries.
void SelectLevelPanel::Bind(const std::string& path, void (SelectLevelPanel::*handler)(), bool gated) {
    auto* button = Get<platform::Button>(transform()->Find(path));
    if (!button) return;
    button->onClick.AddListener(
        [this, handler, gated] {
            PlayClick();
            // The click sounds before the network check, so a refused tap is still heard and is
            // then answered by the message from IsCanClickBtn.
            if (gated && !IsCanClickBtn()) return;
            (this->*handler)();
        },
        AliveToken());
}

void SelectLevelPanel::BindButtons() {
    // Wired without Bind because StartGame takes a level and plays the click itself; through Bind
    // the sound would come twice.
    if (auto* start = Get<platform::Button>(btnStartGame_.get()))
        start->onClick.AddListener(
            [self = platform::Ref<SelectLevelPanel>(this)] {
                if (self) self->StartGame(self->PlayLevel);
            },
            AliveToken());
    Bind("Content/top/gold/Button", &SelectLevelPanel::OpenShop, false);
    Bind("Content/top/lottery/Button", &SelectLevelPanel::OpenShop, false);
    // The counter as a whole leads to the turntable, while the button inside it, bound above,
    // leads to the shop.
    Bind("Content/top/lottery", &SelectLevelPanel::OpenTurntable, true);
    Bind("Content/top/btn_set", &SelectLevelPanel::OpenSettings, false);
    Bind("Content2/btn_bag", &SelectLevelPanel::OpenBag, false);
    Bind("Content/UI1/u2/right/btn_shandian", &SelectLevelPanel::OpenRocketInfo, false);
    Bind("Content/UI1/u2/right/btn_piggyBank", &SelectLevelPanel::OpenPiggyBank, true);
    Bind("Content/UI1/u2/left/btn_sign", &SelectLevelPanel::OpenSign, true);
    Bind("Content/UI1/u2/left/btn_task", &SelectLevelPanel::OpenTaskBoard, false);
    Bind("Content/UI1/u2/left/btn_turn", &SelectLevelPanel::OpenTurntable, true);
    Bind("Content/UI1/u2/left/btn_adGetGold", &SelectLevelPanel::OpenFreeGold, true);
    Bind("Content/UI1/u1/season", &SelectLevelPanel::OpenSeason, true);
    Bind("Content/UI1/u2/right/btn_treasureMap", &SelectLevelPanel::OpenTreasureMap, true);
    Bind("Content/UI1/u2/right/btn_InstanceZones_treasureMap", &SelectLevelPanel::OpenTreasureMapZone, true);
    Bind("Content/UI1/u2/right/btn_InstanceZones_weekend", &SelectLevelPanel::OpenWeekendZone, true);
    Bind("Content/UI1/u2/right/btn_InstanceZones_activity", &SelectLevelPanel::OpenActivityZone, true);
    Bind("Content/UI1/u2/right/btn_StarterBundle", &SelectLevelPanel::OpenStarterBundle, false);
}

void SelectLevelPanel::OpenShop() {
    BaseUIPanel::Instance()->LoadPref(PanelId::ShopPanel, true, false, 0);
    AnalyticsServerManager::Instance()->TrackOpenShopcart(PlayerDataManager::Instance()->CurSelectLevel(),
                                                          "SelectLevelPanel");
}

void SelectLevelPanel::OpenTurntable() {
    // The top bar's diamond counter leads here too, so the tap is ignored unless the turntable's
    // own button is there and visible.
    if (!btnTurn_ || !btnTurn_->activeInHierarchy()) return;
    BaseUIPanel::Instance()->LoadPref(PanelId::TurntablePanel, true, false, 0);
    AnalyticsServerManager::Instance()->TrackTapActivity("Turntable", gameObject()->name);
}

void SelectLevelPanel::OpenSettings() { BaseUIPanel::Instance()->LoadPref(PanelId::SetPanel_level, true, false, 0); }

void SelectLevelPanel::OpenBag() { BaseUIPanel::Instance()->LoadPref(PanelId::BagPanel, true, false, 0); }

void SelectLevelPanel::OpenRocketInfo() {
    AnalyticsServerManager::Instance()->TrackTapActivity("rocket", gameObject()->name);
    BaseUIPanel::Instance()->LoadPref(PanelId::RocketInfoPanel, true, false, 0);
}

void SelectLevelPanel::OpenPiggyBank() {
    AnalyticsServerManager::Instance()->TrackTapActivity("piggyBank", gameObject()->name);
    BaseUIPanel::Instance()->LoadPref(PanelId::PiggyBankPanel, true, false, 0);
}

void SelectLevelPanel::OpenSign() {
    AnalyticsServerManager::Instance()->TrackTapActivity("sign", gameObject()->name);
    BaseUIPanel::Instance()->LoadPref(PanelId::SignPanel, true, false, 0);
}

void SelectLevelPanel::OpenFreeGold() {
    auto* pd = PlayerDataManager::Instance();
    // This segment gets its own panel and returns before the click count and the tracking below.
    if (Edition::Get().Segment == PlayerSegment::Ad && !Edition::Get().IsFree) {
        BaseUIPanel::Instance()->LoadPref(PanelId::FreeGold2Panel, true, false, 0);
        return;
    }
    BaseUIPanel::Instance()->LoadPref(PanelId::FreeGoldPanel, true, false, 0);
    // Raised before it is reported, so the tracked number includes this tap: the first one reports
    // 1. The saturating add keeps it from wrapping.
    pd->SetAdGetGoldCount_Click(platform::AddSaturating(pd->AdGetGoldCount_Click(), 1));
    AnalyticsServerManager::Instance()->TrackAdCoinsGet(pd->AdGetGoldCount_Click());
    AnalyticsServerManager::Instance()->TrackTapActivity("FreeGold", gameObject()->name);
}

// Answers whether a network-bound button may act, and shows a notice when it may not.
bool SelectLevelPanel::IsCanClickBtn() {
    if (Common::IsNetworkOn) return true;
    MsgPanel* msg = MsgPanel::Instance();
    // An open message panel is reused and gets the text again, so repeated taps offline do not
    // stack panels. Loading can fail, hence the second test before the text is set.
    if (!msg)
        if (Transform* t = BaseUIPanel::Instance()->LoadPref(PanelId::MsgPanel, false, false, 0))
            msg = t->gameObject()->GetComponent<MsgPanel>();
    if (msg) msg->SetText(PreData::Instance()->GetText(10114));
    return false;
}

void SelectLevelPanel::StartGame(int level) {
    // While the start dialog is there, a second tap neither makes a sound nor begins another
    // attempt.
    if (LevelPlayPanel::Instance()) return;
    PlayClick();
    LevelAttempt::Current().Mode = GameMode::Normal;
    Common::LastStartedMode = GameMode::Normal;
    Common::SelectedLevel = level;
    LevelAttempt::Start();

    auto* pd = PlayerDataManager::Instance();
    pd->SetCurSelectLevel(level);
    // Read back from the player data rather than taken from the argument, so the test below works
    // on the level that was really stored.
    int cur = pd->CurSelectLevel();
    // True when the level is the highest unlocked one, except for the very last level once it has
    // stars. With MaxLevel 500, level 500 counts until its first stars, and then replaying it no
    // longer does.
    Common::PlayedFrontierLevel =
        cur == pd->CurUnlockLevel() && !(pd->CurUnlockLevel() == gameConfiguration.MaxLevel && pd->GetLevelStars(cur) > 0);

    // The second start dialog needs all four: the player's current level, StartLevel reached, the
    // feature open and a network. Replaying an older level opens the first dialog.
    bool streak = level == PlayLevel && level >= gameConfiguration.StartLevel && gameConfiguration.IsOpen &&
                  Common::IsNetworkOn;
    BaseUIPanel::Instance()->LoadPref(streak ? PanelId::LevelPlayPanel2 : PanelId::LevelPlayPanel1, true, true, 0);
}

// Opens the start dialog by itself when the player comes back from a win; otherwise it only resets
// the last started mode.
void SelectLevelPanel::OpenStart() {
    bool autoStart = LevelAttempt::Current().IsBackFromWin;
    Common::LastStartedMode = GameMode::Normal;
    if (!autoStart) return;
    NewSelectLevelPanel* home = NewSelectLevelPanel::Instance();
    // When the home shell takes up its start button action, the level start waits one second for
    // it. Without a home, or when that action returns false, the level starts at once.
    if (home && home->StartBtnAction()) {
        if (PlayerDataManager::Instance()->IsSound())
            if (AudioController* audio = AudioController::Instance()) audio->SoundPlay("sound_startBtn", 1, 1, 0, false);
        KestUtils::Instance()->DoBeforeTime_Once(1, [self = platform::Ref<SelectLevelPanel>(this)] {
            // The map may be gone by the time the second has passed, so the Ref is tested first.
            if (self) self->StartSelectedLevel();
        });
        return;
    }
    StartSelectedLevel();
}

void SelectLevelPanel::StartSelectedLevel() {
    // Cleared before the start, so the next OpenStart does not start a level by itself again.
    LevelAttempt::Current().IsBackFromWin = false;
    StartGame(PlayerDataManager::Instance()->CurSelectLevel());
}

// Refreshes the sign-in, starter bundle, turntable and activity entries from the player data. Each
// block is skipped when its button is missing.
void SelectLevelPanel::UpdateUIShow() {
    auto* pd = PlayerDataManager::Instance();

    platform::DateTime today = platform::DateTime::Now();
    if (btnSign_) {
        std::string mask = pd->GetMonthSignDayMask(today.Year(), today.Month());
        // Every character other than '0' is a signed day. The mask "1101" gives 3, so on the 5th
        // the tip shows because 3 < 5, and on the 3rd it does not.
        int signedDays = static_cast<int>(std::count_if(mask.begin(), mask.end(), [](char c) { return c != '0'; }));
        if (Transform* tip = btnSign_->transform()->Find("tip")) tip->gameObject()->SetActive(signedDays < today.Day());
    }
    if (btnStarterBundle_ && !Edition::Get().IsFree) {
        // Needs level 20 or higher, a BeginnerBox of -1 and the panel's own show condition
        // together; if one fails, the button is hidden.
        bool show = pd->CurUnlockLevel() >= 20 && pd->BeginnerBox() == -1 && pd->IsStarterBundlePanelShow();
        btnStarterBundle_->SetActive(show);
        if (show)
            if (auto* label = Get<platform::Text>(btnStarterBundle_->transform()->Find("Text")))
                label->SetText(PreData::Instance()->GetText(20188));
    }
    if (btnTurn_) {
        auto* lotteryButton = Get<platform::Button>(topLottery_ ? topLottery_->Find("Button") : nullptr);
        Transform* turn = btnTurn_->transform();
        // The turntable opens at level 21, once level 20 is behind the player, which is why the
        // hint below names 20.
        if (pd->CurUnlockLevel() > 20) {
            btnTurn_->SetActive(true);
            Common::ClearImagesGray(turn);
            if (lotteryButton) lotteryButton->SetInteractable(true);
            // Offered by itself only at level 21, before the first draw and with a network, since
            // the turntable's buttons need one too.
            if (pd->CurUnlockLevel() == 21 && pd->LotteryOpenNums() == 0 && Common::IsNetworkOn)
                QueueOnce(AutoPopupKind::Turn);
        } else {
            Common::SetImagesGray(turn, false);
            if (auto* image = Get<platform::Image>(turn)) {
                image->SetColor(platform::Color(200, 200, 200, 1));
                // The locked button lets taps through, so its click handler is not reached.
                image->SetRaycastTarget(false);
            }
            if (Transform* tip = turn->Find("tip")) {
                tip->gameObject()->SetActive(true);
                if (auto* label = Get<platform::Text>(tip->Find("Text")))
                    label->SetText(platform::Format(PreData::Instance()->GetText(20145), 20));
            }
        }
    }
    UpdateActivityZoneEntry();
}

// Shows the football zone's entry while its time window is open, either greyed out with the level
// it needs or ready to enter. Outside the window the button keeps its present state.
void SelectLevelPanel::UpdateActivityZoneEntry() {
    auto* pd = PlayerDataManager::Instance();
    if (pd->IsEnd_FootBall() != "0") return;
    Transform* button = ui1_ ? ui1_->Find("u2/right/btn_InstanceZones_activity") : nullptr;
    if (!button) return;
    constexpr InstanceZoneId zone = InstanceZoneId::ActFootball;
    const std::string startText = ZoneColumn(zone, InstanceZoneColumn::StartTime);
    // A duration that cannot be read becomes 0 seconds, which makes the window empty and leaves
    // the entry alone.
    const int seconds = platform::ParseIntOr(ZoneColumn(zone, InstanceZoneColumn::Time), 0);
    platform::DateTime start;
    if (startText.empty() || !Common::TryParseDateText(startText, start)) return;
    platform::DateTime now = platform::DateTime::Now();
    // The start belongs to the window and the end does not. With a start at 10:00 and 3600
    // seconds, 10:59:59 is inside and 11:00:00 is outside.
    if (now < start || !(now < start.AddSeconds(seconds))) return;

    button->gameObject()->SetActive(true);
    auto* image = Get<platform::Image>(button);
    // Locked up to and including level 50, and again once the zone has been passed. The label that
    // otherwise carries the time then shows the level text.
    if (pd->CurUnlockLevel() <= 50 || pd->GetInstanceZonePassed(zone) != 0) {
        Common::SetImagesGray(button, false);
        if (image) image->SetRaycastTarget(false);
        if (Transform* portal = button->Find("UIParticle/Portal01"))
            for (auto* system : portal->gameObject()->GetComponentsInChildren<platform::ParticleSystem>(true))
                system->Stop();
        if (Transform* time = button->Find("Text_time")) {
            time->gameObject()->SetActive(true);
            if (auto* label = Get<platform::Text>(time))
                label->SetText(platform::Format(PreData::Instance()->GetText(20145), 50));
        }
        return;
    }
    Common::ClearImagesGray(button);
    if (image) image->SetRaycastTarget(true);
    // The mark is set the first time the open entry is shown, so later visits do not queue the
    // popup again. ShownZoneId tells the popup which zone it stands for, and the queue holds at
    // most one such entry from here.
    if (pd->GetInstanceZoneFirstShow(zone) == 0) {
        pd->SetInstanceZoneFirstShow(zone, 1);
        if (Common::IsNetworkOn && !IsQueued(AutoPopupKind::InstanceZones)) {
            ShownZoneId = zone;
            PanelShowArr.push_back(AutoPopupKind::InstanceZones);
        }
    }
    // Empty means no activity zone is recorded yet. Once the name is stored, later calls skip this
    // block, so the start time stays and the appearance is counted once.
    if (pd->InstanceZones_activity().empty()) {
        pd->SetInstanceZoneTimeLimit(zone, startText);
        pd->SetInstanceZones_activity("ActFootball");
        pd->SetInstanceZoneAppearCount(zone, pd->GetInstanceZoneAppearCount(zone) + 1);
    }
}

void SelectLevelPanel::UpdateBossIcon() {
    // The boss is looked up for the resolved level, which can differ from the PlayLevel shown on
    // the button.
    int real = Common::ResolveNextLevel(PlayLevel, gameConfiguration);
    int boss = LevelBossData::GetCurLevelBoss(real);
    // A level without a boss keeps the template's button and icon.
    if (boss == -1 || !btnStartGame_) return;
    if (Transform* icon = btnStartGame_->Find("icon")) {
        icon->gameObject()->SetActive(true);
        // An index without a sprite leaves the present image in place instead of clearing it.
        if (auto* image = Get<platform::Image>(icon))
            if (platform::Sprite* s = SpriteAt(IconBossPngs, boss)) image->SetSprite(s);
    }
    if (auto* image = Get<platform::Image>(btnStartGame_.get()))
        if (platform::Sprite* s = SpriteAt(IconBossPngs3, boss)) image->SetSprite(s);
}

void SelectLevelPanel::QueueRocketIntro() {
    auto* pd = PlayerDataManager::Instance();
    // Queued at exactly StartLevel and only while RocketFirst is not set; a player who is already
    // past that level does not get the introduction here.
    if (gameConfiguration.IsOpen && pd->CurUnlockLevel() == gameConfiguration.StartLevel && !pd->RocketFirst())
        PanelShowArr.push_back(AutoPopupKind::Rocket);
}

void SelectLevelPanel::FitTopBar() {
    // The top bar's own layout group keeps its counters apart; nothing to squeeze at 9:16 and wider.
}

// Takes the current level's item once and prepares the hidden stars for the last season gain at
// its place. Below level 32 nothing happens, and later calls return because curLevelItem_ is set.
void SelectLevelPanel::CurLevelStar(Transform* item) {
    if (PlayerDataManager::Instance()->CurUnlockLevel() < 32 || curLevelItem_) return;
    curLevelItem_ = platform::Ref<Transform>(item);
    Transform* stars = transform()->Find("stars");
    if (!stars || stars->childCount() == 0) return;
    Transform* first = stars->GetChild(0);
    // The first child serves as the pattern. Each copy starts hidden and at the origin, and a gain
    // of 0 makes no copies.
    for (int i = 0; i < LevelAttempt::Current().LastLevelSeasonGain; ++i) {
        GameObject* copy = platform::Instantiate(first->gameObject(), stars);
        copy->SetActive(false);
        copy->transform()->SetLocalPosition({});
        copy->transform()->SetLocalRotation(0);
    }
    Transform* holder = item->Find("starts");
    platform::Vector3 at = holder && holder->parent() ? holder->parent()->position() : item->position();
    for (int i = 0; i < LevelAttempt::Current().LastLevelSeasonGain && i < stars->childCount(); ++i) stars->GetChild(i)->SetPosition(at);
}

// Brings the map to the player's level shortly after Start. The object's name decides which kind
// of scroller is expected on the scroll view.
platform::Routine SelectLevelPanel::ScrollToCurrentLevel() {
    co_await platform::WaitForSeconds(0.1f);
    if (gameObject()->name == "SelectLevel") {
        // The paged scroller takes a position along its whole length, which PagedMapPosition
        // computes from its page measures.
        if (auto* pages = scrollView_ ? scrollView_->gameObject()->GetComponent<SuperScrollView>() : nullptr)
            pages->ChangeLevel(PagedMapPosition(*pages));
    } else if (gameObject()->name == "SelectLevel2") {
        if (auto* scroller = scrollView_ ? scrollView_->gameObject()->GetComponent<TestScrollView>() : nullptr)
            scroller->ChangeLevel(0);
    }
    // The frame-rate sample of the map scene, when the game UI manager lives in it.
    if (GameUIManager* ui = GameUIManager::Instance()) ui->FpsAnalysis();
}

// Turns PlayLevel into a scroll position for the paged map: which page the level is on, where its
// button sits within the page, and how far that is along the scrollable height.
float SelectLevelPanel::PagedMapPosition(const SuperScrollView& pages) const {
    const int k = pages.itemBtnNums, m = pages.noShowlevel1, n = pages.datasNum;
    const float b = pages.itemHeight, r = pages.ratioX, cut = pages.offsetY;
    auto* view = dynamic_cast<platform::RectTransform*>(scrollView_.get());
    const float h = view ? view->rect().height : 0;
    // The button's place within its page, counted from 0. With 20 buttons per page and no offset,
    // level 45 gives 5 and then 4; level 40 gives 0 and so wraps to 19, the last button.
    int i = k > 0 ? (PlayLevel + m) % k : 0;
    i = i > 0 ? i - 1 : k - 1;
    float e = 0;
    Transform* first = MapContent && MapContent->childCount() > 0 ? MapContent->GetChild(0) : nullptr;
    Transform* lvs = first ? first->Find("lvs") : nullptr;
    // The first page stands for the others, as the button heights are read from it. If the button
    // is missing, e stays 0 and the position aims at the middle of the page. With k at 0 the index
    // is -1 and fails this test.
    if (lvs && i >= 0 && i < lvs->childCount()) e = lvs->GetChild(i)->localPosition().y;
    // Rounds up to a page counted from 1: level 45 with 20 per page is on page 3, level 40 on page
    // 2.
    int p = k > 0 ? (PlayLevel + m + k - 1) / k : 1;
    float range = b * n - h, cutRange = b * n - h - cut * r;
    // A map no taller than its view has nowhere to go.
    if (range <= 0 || cutRange <= 0) return 0;
    // The page's middle plus the button's offset, less the view, is divided by the scrollable
    // height, and half a view is added to centre the button. With pages of 1000, n = 5, h = 800,
    // no cut, p = 3, r = 1 and e = -100 this is 400 / 4200 + 1600 / 4200, about 0.476.
    return h * 0.5f / range + (b * (p - 1) + b * 0.5f + r * e - h) / cutRange;
}

}  // namespace Pellora
