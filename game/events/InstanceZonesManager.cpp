/*
 * Runs the map screen of one event zone, from fade-in to the change back to the level map. Awake
 * claims the shared instance and sets up fader, music and back key; Start then finds the screen's
 * nodes by path, wires the buttons and may go straight into a level. Update polls the countdown
 * and the vote button, and ends the visit when time is up. The zone in play is read from
 * LevelAttempt::Current().Zone and Common::CurZoneInfo, which other screens share, so BtnClose
 * reports first and clears that state afterwards. Nodes may be missing, so the helpers accept null
 * and skip their work.
 */
#include "game/events/InstanceZonesManager.h"

#include <algorithm>
#include <memory>
#include <string>

#include "game/data/Common.h"
#include "game/data/InstanceZoneInfo.h"
#include "game/data/LevelAttempt.h"
#include "game/data/LevelMapPort.h"
#include "game/data/PlayerDataManager.h"
#include "game/framework/GuideOverlayPort.h"
#include "game/framework/WalletCounter.h"
#include "game/data/PreData.h"
#include "game/events/InstanceZoneRun.h"
#include "game/framework/AudioController.h"
#include "game/framework/BaseUIPanel.h"
#include "game/framework/Loading.h"
#include "game/data/OnceGuideType.h"
#include "game/base/KestUtils.h"
#include "game/rewards/TopUI.h"
#include "game/services/AnalyticsServerManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/NodeLookup.h"
#include "platform/core/Objects.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/core/Format.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Template.h"
#include "platform/ui/RectTransform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Pellora {

namespace {

using platform::Transform;

void Click(const char* clip) {
    if (PlayerDataManager::Instance()->IsSound())
        if (AudioController* audio = AudioController::Instance()) audio->SoundPlay(clip);
}

// A null root gives null, so lookups can be chained without checks: with no "TopUI", the searches
// for "top", "gold" and "lottery" below it all come back null.
Transform* Find(Transform* root, const char* path) {
    platform::OptionalLookup quiet;  // a bare zone scene has none of the screen's parts
    return root ? root->Find(path) : nullptr;
}

platform::Text* TextAt(Transform* t) { return t ? t->gameObject()->GetComponent<platform::Text>() : nullptr; }

// A null node, or one without a Button, is left unwired. The listener is not tied to any object's
// lifetime here, so a callback that touches the screen must hold a Ref and test it first.
template <class F>
void OnTap(Transform* t, F f) {
    if (auto* b = t ? t->gameObject()->GetComponent<platform::Button>() : nullptr) b->onClick.AddListener(f);
}

}  // namespace

const platform::FieldTable<InstanceZonesManager>& InstanceZonesManager::Fields() {
    static const platform::FieldTable<InstanceZonesManager> table{"InstanceZonesManager", {
        platform::Field<&InstanceZonesManager::bgPrefab2>("bgPrefab2"),
    }};
    return table;
}

void InstanceZonesManager::Awake() {
    // The instance is claimed before anything asks for it. The test two lines down relies on this:
    // a copy that does not hold the instance stops there and sets up no fader, music or back key.
    AdoptInstance(this);
    Common::CurScene = SceneName::InstanceZonesScreen;
    if (Instance() != this) return;
    if (!Loading::Instance()) Loading::Create(transform());
    if (Loading* fader = Loading::Instance()) fader->ChangScene("in", "");
    if (AudioController* audio = AudioController::Instance()) {
        // With music switched off the track is still started and then paused at once, rather than
        // skipped, so the pause has to come after the start.
        audio->BGMPlay("music_selectBg", 1, 0);
        if (!PlayerDataManager::Instance()->IsMusic()) audio->BGMPause();
    }
    // With no popup open the back key leaves the event map.
    platform::Ref<InstanceZonesManager> self(this);
    // The handler holds a Ref instead of a raw pointer: if it is called after the screen is gone
    // it skips BtnClose and just returns true.
    BaseUIPanel::SetScreenBackKey(this, {[self](BaseUIPanel&) {
        if (self) self->BtnClose();
        return true;
    }, {}});
}

void InstanceZonesManager::Start() {
    Transform* root = transform();
    // Parents are looked up before their children, because each search starts from a node stored a
    // few lines earlier. The safe-area fit, the countdown and the button wiring below all depend
    // on these refs.
    topUi = platform::Ref<Transform>(Find(root, "TopUI"));
    Transform* top = Find(topUi.get(), "top");
    Gold = platform::Ref<Transform>(Find(top, "gold"));
    Lottery = platform::Ref<Transform>(Find(top, "lottery"));
    // The zone map's counters (its currency bar's) show the wallet while the map lives.
    WalletCounter::On(Gold.get(), Currency::Gold);
    WalletCounter::On(Lottery.get(), Currency::Diamonds);
    closeButton = platform::Ref<Transform>(Find(top, "btn_close"));
    playButton = platform::Ref<Transform>(Find(root, "btn_play"));
    voteButton = platform::Ref<Transform>(Find(root, "btn_vote"));
    timeBox = platform::Ref<Transform>(Find(playButton.get(), "time"));
    timeText = platform::Ref<platform::Text>(TextAt(Find(timeBox.get(), "Text")));
    // Called once here so the label is right before the first Update. The result is dropped: if
    // time has already run out, Update finds the same and ends the visit.
    ShowTimeLeft();

    FitSafeArea();
    Common::SetFeedbackPanelForZone(LevelAttempt::Current().Zone);
    auto* pd = PlayerDataManager::Instance();
    frontierLevel = pd->GetInstanceZoneUnlockLevel(LevelAttempt::Current().Zone);
    // Zero lives gained means no count-up on the bar, but the call still opens the reward box of a
    // passed zone and sets the vote button.
    UpdateUI(0);
    PutUpBackgroundEffect();

    if (auto* label = TextAt(Find(playButton.get(), "Text"))) label->SetText(PreData::Instance()->GetText(10008));
    platform::Ref<InstanceZonesManager> self(this);
    // The level is read at the tap, not when the button is wired, so a later change of
    // frontierLevel is followed.
    OnTap(playButton.get(), [self] { if (self) self->StartGame(self->frontierLevel); });
    OnTap(closeButton.get(), [self] { if (self) self->BtnClose(); });
    OnTap(voteButton.get(), [] {
        Click("sound_levelclick");
        BaseUIPanel::Instance()->LoadPref(PanelId::VotePanel, true, false, 0);
        if (auto* a = AnalyticsServerManager::Instance()) a->TrackFeedbackClick(std::string(EnumName(Common::VoteZone)));
    });

    // The path gets one stop for each entry of the zone's Level list. Difficulty and scrolling
    // follow only when the map view answers that the length was taken.
    if (Common::CurZoneInfo && LevelMapView().SetZonePathLength(static_cast<int>(Common::CurZoneInfo->Level.size()))) {
        LevelMapView().SetZonePathDifficulty(Common::CurZoneInfo->Difficulty);
        KestUtils::Instance()->DoBeforeTime_Once(0.12f, [] { LevelMapView().ZonePathToLevel(0); });
    }

    // Asked for at 0.15 s, after the path has been sent to its place at 0.12 s. This timer uses
    // the screen, so it tests its Ref; the path's timer only talks to the map view.
    KestUtils::Instance()->DoBeforeTime_Once(0.15f, [self] {
        if (self) self->ShowFirstVisitGuide();
    });

    // Back from a won level whose next level is not played yet: straight on.
    if (LevelAttempt::Current().IsBackFromWin && pd->GetInstanceZoneLevelStat(LevelAttempt::Current().Zone, frontierLevel, LevelStat::Score) == 0)
        StartGame(frontierLevel);
}

// Chooses between three outcomes by zone: keep the scene's own effect, swap in a template from
// bgPrefab2, or record none. Whatever is chosen ends up in effect_, which BackgroundEffect() hands
// out. Without a "bg2" node nothing is changed.
void InstanceZonesManager::PutUpBackgroundEffect() {
    Transform* holder = Find(transform(), "bg2");
    if (!holder) return;
    Transform* own = holder->childCount() > 0 ? holder->GetChild(0) : nullptr;
    // The template of the zone's own effect: the Bg cell's second number ("0-1": 1).
    auto created = [&](int index) -> Transform* {
        // An index outside the list, -1 included, keeps the scene's own effect. With three entries
        // in bgPrefab2, 0 to 2 are taken and 3 is logged.
        if (index < 0 || index >= static_cast<int>(bgPrefab2.size())) {
            platform::Log::Warning("InstanceZonesManager: no background effect " + std::to_string(index) + " for zone " +
                                   std::string(EnumName(LevelAttempt::Current().Zone)) + "; the scene's own is kept");
            return own;
        }
        auto tpl = platform::Resources::LoadTemplate(bgPrefab2[static_cast<size_t>(index)]);
        if (!tpl) return own;
        // The old effect goes only after the template has loaded; destroying it earlier would
        // leave the zone with no background when the load fails.
        if (own) platform::Destroy(own->gameObject());
        Transform* t = tpl->Instantiate(holder)->transform();
        t->SetLocalScale({270, 270, 270});
        for (auto* system : t->gameObject()->GetComponentsInChildren<platform::ParticleSystem>(true))
            system->renderer().sortingLayerName = "Game";
        return t;
    };
    // Gives the index for bgPrefab2, or -1 when there is no zone info, fewer than two Bg entries,
    // or a second entry that is not a number. Bg entries "0" and "1" give 1, so created() loads
    // bgPrefab2[1].
    auto bgNumber = [] {
        const InstanceZoneInfo* info = Common::CurZoneInfo.get();
        if (info && info->Bg.size() >= 2) return platform::ParseIntOr(info->Bg[1], -1);
        return -1;
    };
    Transform* effect = nullptr;
    // The first group keeps what the scene brings, the second follows its Bg cell, and ActFootball
    // uses the fixed index 2. A zone added to the enum without a case here falls to the default,
    // and BackgroundEffect() then returns null.
    switch (LevelAttempt::Current().Zone) {
        case InstanceZoneId::Bee:
        case InstanceZoneId::Weekend0:
        case InstanceZoneId::Weekend2:
        case InstanceZoneId::TreasureMap0:
        case InstanceZoneId::TreasureMap1:
        case InstanceZoneId::TreasureMap2:
        case InstanceZoneId::TreasureMap3: effect = own; break;
        case InstanceZoneId::Weekend1:
        case InstanceZoneId::Weekend3:
        case InstanceZoneId::TreasureMap4:
        case InstanceZoneId::TreasureMap5:
        case InstanceZoneId::TreasureMap6: effect = created(bgNumber()); break;
        case InstanceZoneId::ActFootball:
            effect = created(2);
            // In the football template the effect to run is the first child, if there is one. When
            // created() fell back to the scene's own effect, that node is used as it is and not
            // unwrapped.
            if (effect && effect != own) effect = effect->childCount() > 0 ? effect->GetChild(0) : effect;
            break;
        default: break;
    }
    effect_ = platform::Ref<Transform>(effect);
    if (!effect) return;
    // A second on, so the first frame already shows the effect under way.
    for (auto* system : effect->gameObject()->GetComponentsInChildren<platform::ParticleSystem>()) {
        system->Simulate(1, false, true);
        system->Play(false);
    }
}

// Turns the screen's unsafe margins from pixels into layout units. On a 2400 px screen with a root
// 1200 units high, one pixel is 0.5 units; a safe area from y 60 with height 2220 leaves 120 px
// above and 60 px below, so the top part drops by 60 units and the buttons rise by 30. The offsets
// are added to the current positions, so a second call would shift everything again.
void InstanceZonesManager::FitSafeArea() {
    // The bar grows under a notch and the play button rises over a home bar.
    const float H = static_cast<float>(platform::Device::screenHeight());
    auto* self = transform()->gameObject()->GetComponent<platform::RectTransform>();
    // The height check also guards the division that follows.
    if (H <= 0 || !self) return;
    const float unitsPerPixel = self->rect().height / H;
    const platform::Rect safe = platform::Device::safeArea();
    const float top = std::max(0.0f, H - (safe.y + safe.height)) * unitsPerPixel;
    const float bottom = std::max(0.0f, safe.y) * unitsPerPixel;
    auto move = [](Transform* t, float dy) {
        if (auto* r = t ? t->gameObject()->GetComponent<platform::RectTransform>() : nullptr)
            r->SetAnchoredPosition({r->anchoredPosition().x, r->anchoredPosition().y + dy});
    };
    move(Find(topUi.get(), "top"), -top);
    // The bar grows down with its counters, so they stay on it under a notch.
    if (auto* bar = topUi ? topUi->gameObject()->GetComponent<platform::RectTransform>() : nullptr)
        bar->SetSizeDelta({bar->sizeDelta().x, bar->sizeDelta().y + top});
    move(playButton.get(), bottom);
    move(voteButton.get(), bottom);
}

// Does nothing when this guide's name is already in the finished list, when any one-time guide is
// still pending, or when the bar has no "life" node to point at. The guide is noted as pending
// before it is shown and as finished once it is closed with done true.
void InstanceZonesManager::ShowFirstVisitGuide() {
    auto* pd = PlayerDataManager::Instance();
    const std::string name(EnumName(OnceGuideType::InstanceZones_First));
    if (pd->GuideOnceStrs_finish().find(name) != std::string::npos || !pd->GuideOnceStrs().empty()) return;
    Transform* lives = Find(topUi.get(), "top/life");
    if (!lives) return;
    Common::SetPendingOnceGuide(OnceGuideType::InstanceZones_First);
    if (!GuideOverlay().IsOpen()) BaseUIPanel::Instance()->LoadPref(PanelId::GuidePanel, false, false, 0);
    if (!GuideOverlay().Show({.showMask = true,
                              .target = lives,
                              .layout = GuideTipLayout::t1,
                              .text = PreData::Instance()->GetText(20180)}))
        return;
    // The callback has to remove itself, but its id is known only after Add returns. The shared
    // int is created first and filled in afterwards, so the callback reads the right id when the
    // guide closes.
    auto handler = std::make_shared<int>(0);
    *handler = GuideClosed().Add([handler](bool done) {
        GuideClosed().Remove(*handler);
        if (done) Common::FinishOnceGuide(OnceGuideType::InstanceZones_First);
    });
}

void InstanceZonesManager::Update() {
    // The vote button depends on the network, which can come and go while the map is open, so it
    // is checked again about every 10 seconds.
    refreshTimer += platform::Time::deltaTime();
    if (refreshTimer >= 10) {
        refreshTimer = 0;
        RefreshVoteButton();
    }
    // After BtnClose the zone info is gone and leaving_ is set; either one stops the countdown
    // here, so a run is timed out once and not on each remaining frame.
    if (!Common::CurZoneInfo || leaving_) return;
    if (!ShowTimeLeft()) return;
    if (timeText) timeText->SetText("00:00:00");
    // TimeOut comes before BtnClose, which drops the zone's state on its way out.
    InstanceZoneRun::TimeOut(LevelAttempt::Current().Zone);
    BtnClose();
}

// Returns true only for a countdown that has run out. No zone info is treated like a stored start
// of "0": the time box is hidden and the answer is false, so Update does not end the visit.
bool InstanceZonesManager::ShowTimeLeft() {
    // What is left from the zone's stored start for its length; a zone without a countdown ("0")
    // shows none rather than a made-up time.
    const std::string start =
        Common::CurZoneInfo ? PlayerDataManager::Instance()->GetInstanceZoneTimeLimit(LevelAttempt::Current().Zone) : "0";
    const bool counting = start != "0";
    if (timeBox) timeBox->gameObject()->SetActive(counting);
    if (!counting) return false;
    // CurZoneInfo can be read here without a check: without it, start is "0" and the method has
    // already returned.
    return Common::CheckCountdown(static_cast<int>(Common::CurZoneInfo->Time), start, timeText.get(), 0);
}

void InstanceZonesManager::OnDestroy() {
    // Music is stopped only by the object that holds the instance, so a duplicate being destroyed
    // does not silence the live screen. The test has to come before ReleaseInstance.
    if (AudioController* audio = AudioController::Instance(); audio && Instance() == this) audio->BGMStop(0);
    ReleaseInstance(this);
}

// Chooses between the life offer, nothing, and the start dialog. Exactly 0 lives opens the offer;
// a negative count is ignored. Otherwise the selected level is stored twice: as the map level
// behind it in Common, and as the zone level in the player data.
void InstanceZonesManager::StartGame(int level) {
    Click("sound_levelclick");
    if (!Common::CurZoneInfo) return;
    const int lives = Common::CurZoneInfo->Life;
    if (lives == 0) {
        BaseUIPanel::Instance()->OpenPanel(PanelId::Panels, {"LifeRunOut"});
        return;
    }
    if (lives < 0) return;
    const InstanceZoneId zone = LevelAttempt::Current().Zone;
    auto* pd = PlayerDataManager::Instance();
    const int count = static_cast<int>(Common::CurZoneInfo->Level.size());
    LevelAttempt::Start();
    // The start dialog plays the map level behind the zone level.
    Common::SelectedLevel = Common::CurZoneInfo->MapLevel(level);
    pd->SetInstanceZoneSelectedLevel(zone, level);
    // True when the furthest open level is played for progress. With 10 levels and the frontier at
    // 10, level 10 counts until its Score is 1 or more; after that it is a replay. Level 4 with
    // the frontier at 5 does not count.
    Common::PlayedFrontierLevel =
        level == frontierLevel && !(level == count && pd->GetInstanceZoneLevelStat(zone, level, LevelStat::Score) >= 1);
    const auto& config = Common::GameConfiguration();
    // All four conditions must hold for LevelPlayPanel2. With StartLevel 3, frontier level 2 opens
    // LevelPlayPanel1, and frontier level 3 opens LevelPlayPanel2 if the feature is open and the
    // network is on.
    bool streak = level == frontierLevel && frontierLevel >= config.StartLevel && config.IsOpen && Common::IsNetworkOn;
    BaseUIPanel::Instance()->LoadPref(streak ? PanelId::LevelPlayPanel2 : PanelId::LevelPlayPanel1, true, true, 0);
}

// Reached from the close button, the back key and the end of the countdown. leaving_ lets the
// first call through and drops the rest, so an exit is counted and reported once.
void InstanceZonesManager::BtnClose() {
    if (leaving_) return;
    leaving_ = true;
    Click("sound_click");
    auto* pd = PlayerDataManager::Instance();
    const InstanceZoneId zone = LevelAttempt::Current().Zone;
    // Raised before the report below, so the number sent includes this exit.
    pd->SetIZonesExitTimes(pd->IZonesExitTimes() + 1);
    if (auto* a = AnalyticsServerManager::Instance()) {
        std::string name = Common::CurZoneInfo ? Common::CurZoneInfo->Name : std::string(EnumName(zone));
        a->TrackExitDungeon(name, pd->GetInstanceZoneAppearCount(zone), pd->GetInstanceZoneSelectedLevel(zone),
                            LevelAttempt::Current().RealLevel, pd->GetInstanceZoneLives(zone), pd->IZonesExitTimes());
    }
    LevelAttempt::Current().Mode = GameMode::Normal;
    // Dropped only now, because the report above takes the zone's name from it.
    Common::CurZoneInfo.reset();
    Common::SelectedLevel = 0;
    // A zone level won just before must not start the map's level on arrival.
    LevelAttempt::Current().IsBackFromWin = false;
    Common::VoteZone = InstanceZoneKey::Null;
    // Raised after the zone's state is cleared and before the scene changes: listeners find Normal
    // mode and no CurZoneInfo, while the screen itself is still there.
    Closing.Invoke();
    platform::Tweens::KillAll(false);
    if (Loading* fader = Loading::Instance()) fader->ChangScene("out", "LevelScreen");
    else if (platform::SceneManager::IsRegistered("LevelScreen")) platform::SceneManager::LoadScene("LevelScreen");
}

// Also called by the Panels popup after a life is bought, while that popup is still open. The
// IsPanelOpen test keeps the reward box from being opened over it in that moment.
void InstanceZonesManager::UpdateUI(int livesGained) {
    auto* pd = PlayerDataManager::Instance();
    if (livesGained > 0)
        if (TopUI* bar = topUi ? topUi->gameObject()->GetComponent<TopUI>() : nullptr) bar->LifeGetAction(livesGained, {});
    if (pd->GetInstanceZonePassed(LevelAttempt::Current().Zone) == 1 && !BaseUIPanel::Instance()->IsPanelOpen(PanelId::Panels))
        BaseUIPanel::Instance()->OpenPanel(PanelId::Panels, {"InstanceZonesReward"});
    RefreshVoteButton();
}

void InstanceZonesManager::RefreshVoteButton() {
    if (!voteButton) return;
    auto* pd = PlayerDataManager::Instance();
    // VoteZone serves as an index into the string of feedback marks, where '0' means none given
    // yet. With marks "010", key 0 can show the button, key 1 hides it, and key 3 lies past the
    // end and hides it too.
    const int key = static_cast<int>(Common::VoteZone);
    const std::string& marks = pd->FeedBackType();
    // The key is dropped (-1) once feedback is given here: no mark to read, so no button.
    const bool open = key >= 0 && static_cast<size_t>(key) < marks.size() && marks[static_cast<size_t>(key)] == '0';
    voteButton->gameObject()->SetActive(open && Common::IsNetworkReachable() &&
                                        pd->GetInstanceZoneUnlockLevel(LevelAttempt::Current().Zone) >= 2);
}

}  // namespace Pellora
