#pragma once
// The level map screen on the home screen's map tab: counters, the big start button, the two
// side bars of feature buttons and the map scroller. Every normal level starts here
// (StartGame), and the map keeps the queue of popups that greet the player on arrival.
// Its node name tells the map kind: "SelectLevel2" holds the recycling scroller TestScrollView,
// "SelectLevel" the paged map SuperScrollView.
#include <functional>
#include <string>
#include <vector>

#include "game/data/GameConfiguration.h"
#include "game/data/PlayerDataEnums.h"
#include "game/base/StaticInstance.h"
#include "platform/core/Component.h"
#include "platform/core/CoreFwd.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/render/RenderFwd.h"
#include "platform/resources/Fields.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UIFwd.h"

namespace Pellora {

enum class AutoPopupKind : int32_t;
enum class InstanceZoneColumn : int32_t;
class SuperScrollView;

class SelectLevelPanel : public platform::Component, public StaticInstance<SelectLevelPanel> {
public:
    SelectLevelPanel();
    ~SelectLevelPanel() override;

    // ---- set in the template
    GameConfiguration gameConfiguration;  // the game's settings document
    bool configured_ = false;              // gameConfiguration was read
    std::string scrollViewPath = "map/scroll";
    std::vector<platform::Sprite*> btnTypePng, IconBossPngs, IconBossPngs2, IconBossPngs3, GiftPngs, BoxPngs,
        TaskDiffPngs, PowerPngs, Golds, SeasonPngs_selectLevel, SeasonPngs_season;

    // ---- run-time state
    int PlayLevel = 4792;  // the highest unlocked level when the screen started
    std::vector<AutoPopupKind> PanelShowArr;
    std::string RocketStartTime;
    platform::Vector2 LeftBarPos{}, RightBarPos{}, TopBarPos{}, SeasonBlockPos{};
    int SeasonDay = 0;
    // The zone the queued zone popup presents.
    InstanceZoneId ShownZoneId = InstanceZoneId::Null;

    // Starts a normal level: opens one of the two start dialogs unless one is open already.
    void StartGame(int level);
    // The start of the next level after a won one (end of the popup chain).
    void OpenStart();
    // Re-reads gold, diamonds and the badges after another screen changed them.
    void UpdateUIShow();
    // The next automatic popup: opens the queued kind of highest priority (one occurrence),
    // or, with nothing left to open, gives the input back and runs OpenStart.
    virtual void PanelsShow();
    platform::Event<> PanelsShowRequested;  // raised on every PanelsShow call
    // The start of the chain, 0.12 s after the map started.
    void RunAutoPopups();
    // At most one of the sign-in, the wheel or the free gold per launch (41 in 100).
    void ShowRandomEntryPopup();
    // The popups the map itself queues on arrival (before and after the feature entries).
    void QueueArrivalPopups();
    void QueueLeavingPopups();
    // Whether the map takes taps; off while the chain or the season block runs.
    bool CatchesInput() const;
    void SetCatchInput(bool on);
    // Input back on the map and the home shell.
    void GiveInputBack();
    // Draws an integer in [0, n); the clock-seeded generator unless a test sets it.
    static std::function<int(int)>& EntryRandom();
    // Cleared by the first entry popup of a launch that got past its new-day test.
    static inline bool CanShowEntryPopup = true;
    bool IsFirstPopupPass = true;
    int PopupFestivalType = -1;  // the festival the Festival popup offers, -1 none
    bool SeasonFirstPopup = false;
    // The held treasure-map reel starts its zone; with animate false it only queues the popup
    // that plays the flight. Answers whether a flight started.
    bool UpdateIZonesTreasureMapReel(bool animate);
    // The reel picture flying to the right bar, null when none flies.
    platform::GameObject* FlyingReel() const { return flyingReel_.get(); }
    // Where the flight ends: the free place below the right bar's last shown button.
    platform::Vector3 ReelTarget() const;
    void UpdatePiggyBankShow();
    // The season block when the map starts: calendar, bar, and the season popup when due.
    void UpdateSeasonShow();
    // Shows the claimable look of the block; while a reward waits its glow pulses every 3 s
    // (glow true: at once too).
    void SeasonCanGet(bool glow);
    void SeasonTipPulse();
    // The season popup's animation: the won level's items fly into the bar, 1/n s each, level by
    // level; then the pass opens when a level was completed, else the chain goes on.
    platform::Routine PlaySeasonCollectStars();
    std::vector<std::string> SeasonVfxs;  // the collect effect's template per season target
    // The free-gold entry from level 15 outside the free edition: segment Ad offers the second
    // free gold (UpdateFreeGold2Offer); the others show the cooldown, or the tip when it is over.
    void UpdateFreeGold();
    // Segment Ad: the second free-gold offer while slot 0 is uncollected and not cooling down.
    void UpdateFreeGold2Offer();
    // The weekend zone: from level 100 one starts each week on Friday to Sunday; the hard ones
    // glow purple.
    void UpdateInstanceZonesWeekend();
    // The bee zone starts above level 70, once; its entry is refreshed when its time runs out.
    void UpdateInstanceZonesBee();
    // The football activity's entry while the activity zone runs.
    void UpdateInstanceZones_activity();
    // Every frame while online: the free-gold cooldown, the treasure map's exploring and digging,
    // and the zones' time-outs (a zone that ran out is reset and reported).
    void TickEntryCountdowns();
    // The "dungeon_end" report of a zone that ran out.
    void TrackZoneTimeOut(InstanceZoneId zone);
    // The "Time" column (seconds) of every zone row by zone id; filled by the first zone entry
    // shown.
    std::vector<int> ZoneTimes;
    // The treasure-map entry: shown while a map is collected or under way; its progress and
    // its tip, and the guide or the open popup when the map is complete.
    void UpdateTreasureMap();
    // Whether map `map` has all its pieces (by the mask or the count), against its own need.
    static bool TreasureMapComplete(int map, int fragments, const std::string& mask);
    // The treasure-map zone entry: shown while the zone runs; a passed zone is reset and its
    // reward popup queued, once.
    void UpdateInstanceZones_treasureMap();
    // The stage-reward offers bought at a level's end: one button per stored stage, each
    // lasting StageRewardSeconds; a bought or run-out offer goes.
    void UpdateStageRewardOffers();
    void UpdateStageRewardBuy(int index);
    // Counts the shown offers down (labels "hh:mm:ss"); removes those that ran out.
    void TickStageRewardOffers();
    std::vector<std::string> StageRewardLevels, StageRewardTimes;
    std::vector<platform::Ref<platform::Text>> StageRewardTimeTexts;
    std::vector<platform::Ref<platform::GameObject>> StageRewardBtns;
    int StageRewardSeconds = 10800;
    // The festival offers running now, one button each; a bought or ended one goes and its
    // festival is marked over ('4').
    void UpdateFestivalOffers();
    void UpdateFestivalBtn(int festival);
    void TickFestivalOffers();
    std::vector<std::string> FestivalTimes;
    std::vector<int> FestivalSeconds;
    std::vector<platform::Ref<platform::Text>> FestivalTimeTexts;
    std::vector<platform::Ref<platform::GameObject>> FestivalBtns;
    // Zone back to its first level; a time-out also forgets that it was passed or announced.
    static void ResetZone(InstanceZoneId zone, bool timeOut);
    bool WeekendFlag = false;  // a new week began and no weekend zone started for it yet
    // The piggy bank's tip mask moves on for this fill; true when a fill stage is seen first.
    static bool AdvancePiggyBankTip(std::string& tip, float saved, float capacity);
    // How many weekend zones take turns: the remote count when it is 1 to 4, else four.
    static int WeekendZoneCount(int stored, int week);
    // Season items into the bar at once: level and items inside it move on, true when a level
    // was completed (a reward to claim).
    static bool AddSeasonItems(const std::vector<int>& need, int& level, int& inLevel, int items);
    // Runs once the chain's popup has gone, instead of the next PanelsShow (the treasure map
    // after its guide).
    std::function<void()> AfterChainPanel;
    // The popup the chain waits on to go, null when none.
    platform::GameObject* ChainPanel() const { return chainPanel_.get(); }
    // ---- per frame: the network watch and the side bars
    float SecondTimer = 0;        // since the last look at the network
    bool NoNetworkShown = false;  // the offline state has been handled
    // Every 2 s: a change of the network refreshes the entry texts.
    void TickNetworkWatch(float dt);
    // Offline: one notice (text 10139) on the first visible entry. Online: the notice goes and
    // the entries are refreshed, once.
    void RefreshEntryTexts();
    // The first visible entry handles the change; `label` is its text that may carry the notice.
    void RefreshOnReconnect(platform::Transform* entry, const char* label);
    // While the map scrolls the side bars, the top bar and the season block slide away (0.2 s);
    // once it holds still they slide back.
    void TickSideBars();
    static constexpr float kBarsAwayX = 440;
    // True when online; otherwise the floating offline message (text 10114).
    bool IsCanClickBtn();
    // The map item of the current level, from the map scroller (unlock level 32 on).
    void CurLevelStar(platform::Transform* item);
    void PowerMove(platform::Vector3, platform::Transform*, bool) {}
    void UpdateTaskDownCount() {}
    void Test() {}
    void UpdateBossIcon();

    platform::Transform* CurLevelItem() const { return curLevelItem_.get(); }
    platform::GameObject* RocketButton() const { return btnShandian_.get(); }
    platform::Transform* ScrollView() const { return scrollView_.get(); }
    // The content of the paged map's scroll view (the "SelectLevel" kind only).
    platform::Ref<platform::Transform> MapContent;
    // Where the paged map brings PlayLevel into view (normalised height, 1 top).
    float PagedMapPosition(const SuperScrollView& pages) const;

    // The home shell's days away (0 without a shell).
    static int HomeIntervalDays();
    // Tests hold the greeting chain back to see what the map queued on arrival.
    static inline bool HoldAutoPopups = false;

    PLATFORM_FIELD_TABLE(SelectLevelPanel, platform::Component)
    // Also takes the game configuration of the moment.
    void Deserialize(const platform::Properties& props) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool IsQueued(AutoPopupKind kind) const;
    void QueueOnce(AutoPopupKind kind);  // unless it is queued already
    // One popup of the chain; false when the kind has nothing to open.
    bool OpenPopup(AutoPopupKind kind);
    // Opens a panel for the chain and watches it: once it is gone without having called
    // PanelsShow, the chain goes on. False when the panel could not open.
    bool OpenChainPanel(int panelId, bool popIn, bool noScale);
    void WatchChainPanel(platform::Transform* panel);
    void FinishPopups();
    // A panel is open that the chain waits for (a greeting, its reward box or fly-in); notices
    // and loading overlays do not count.
    static bool GreetingsOpen();
    // The chain may not open its next popup yet.
    bool ChainHeld() const;
    // A timed step of the chain (the comeback timer, the season collect, the reel flight) ended.
    void ChainStepDone();
    // The entry rule the zone buttons share: a passed zone is reset and its reward announced
    // once; a running one shows (a first showing announces the zone when `announce`). Answers
    // whether the button shows.
    bool UpdateZoneEntry(const char* path, InstanceZoneId zone, bool announce);
    void FillZoneTimes();
    int ZoneSeconds(InstanceZoneId zone) const;
    // A column of the zone's row in the zone table; "" when there is none.
    static std::string ZoneColumn(InstanceZoneId zone, InstanceZoneColumn column);
    void TickTreasureMap();
    // The season popup's collect step (items of the last level into the season bar).
    void StartSeasonCollect();
    // The items season level `level` needs, 0 outside the table.
    int SeasonNeed(int level) const;
    // The season block is shown and takes taps (not locked, not hidden).
    bool SeasonBlockTakesTaps() const;
    // The season bar's texts: `total` of `needed` at `level`.
    void ShowSeasonBar(int total, int needed, int level);
    static constexpr const char* kSeasonTipTimer = "seasonTipPlay";  // the claimable glow's timer
    std::string SeasonTargetText();  // sets the target picture, answers the target's text
    platform::Ref<platform::GameObject> chainPanel_;
    platform::Ref<platform::GameObject> offlineNotice_;
    platform::Ref<platform::GameObject> flyingReel_;
    // The reel flies, pulses and becomes the zone's button; then it is used and the zone starts.
    void PlayReelFlight(InstanceZoneId zone);  // the label that reads "offline"
    platform::TweenHandle barsTween_;
    bool chainWaiting_ = false;
    bool chainStep_ = false;  // a timed step of the chain runs; it goes on with the chain itself
    void LookUpElements();
    void UpdateRocketButton();
    void BindButtons();
    void ReturnTempProps();
    void QueueRocketIntro();
    void StartAvatarTutorial();
    void UpdateActivityZoneEntry();
    void FitTopBar();
    platform::Routine ScrollToCurrentLevel();
    void PlayClick() const;
    void StartSelectedLevel();
    void Bind(const std::string& path, void (SelectLevelPanel::*handler)(), bool gated);
    void OpenShop();
    void OpenTurntable();
    void OpenSettings();
    void OpenBag();
    void OpenRocketInfo();
    void OpenPiggyBank();
    void OpenSign();
    void OpenTaskBoard();
    void OpenFreeGold();
    void OpenSeason();
    platform::Transform* OpenSeasonPanel();  // null when it did not open
    void OpenTreasureMap();
    platform::Transform* OpenTreasureMapPanel();  // null when it did not open
    void OpenTreasureMapZone();
    void OpenWeekendZone();
    void OpenActivityZone();
    void OpenZone(InstanceZoneId zone, const std::string& tap);
    void OpenStarterBundle();
    // A stage-reward or festival offer button: the click, its panel, the click count and reports.
    void OpenStageReward(const std::string& stage);
    void OpenFestival(int kind);

    platform::Ref<platform::Transform> scrollView_;
    platform::Ref<platform::Transform> btnStartGame_;    // "Content/btn_startGame"
    platform::Ref<platform::Transform> topGold_;         // "Content/top/gold"
    platform::Ref<platform::Transform> topLottery_;      // "Content/top/lottery"
    platform::Ref<platform::Transform> ui1_;             // "Content/UI1"
    platform::Ref<platform::GameObject> btnShandian_;    // "u2/right/btn_shandian" under UI1
    platform::Ref<platform::GameObject> btnSign_;        // "u2/left/btn_sign"
    platform::Ref<platform::GameObject> btnTurn_;        // "u2/left/btn_turn"
    platform::Ref<platform::GameObject> btnStarterBundle_;  // "u2/right/btn_StarterBundle"
    platform::Ref<platform::Transform> curLevelItem_;
    // What slides away while the map scrolls.
    platform::Ref<platform::RectTransform> leftBar_, rightBar_, topBar_, seasonBlock_;
    // The labels the entry countdowns write every frame, under UI1.
    platform::Ref<platform::Text> freeGoldTime_;     // "u2/left/btn_adGetGold/Text_time"
    platform::Ref<platform::Text> treasureMapText_;  // "u2/right/btn_treasureMap/Text"
    platform::Ref<platform::Text> beeTime_;          // "u2/right/btn_InstanceZones/Text_time"
    platform::Ref<platform::Text> weekendTime_;      // "u2/right/btn_InstanceZones_weekend/Text_time"
    platform::Ref<platform::Text> treasureZoneTime_;  // "u2/right/btn_InstanceZones_treasureMap/Text_time"
    platform::Ref<platform::Text> activityTime_;     // "u2/right/btn_InstanceZones_activity/Text_time"
    std::string activityStart_;  // the football activity's "StartTime" in the zone table, with ZoneTimes
};

}  // namespace Pellora
