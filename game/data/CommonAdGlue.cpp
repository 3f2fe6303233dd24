// Small shared operations between the panels and the services: a rewarded ad from a button, the
// placement of each rewarded-ad place, the network flag, greying UI, the daily notifications,
// animation helpers and the event-zone entry style.
#include <algorithm>
#include <utility>
#include <vector>

#include "game/base/SingletonLifetime.h"
#include "game/base/TextLists.h"
#include "game/base/MetaRandom.h"
#include "game/data/AdNoticePort.h"
#include "game/data/Common.h"
#include "game/data/NotificationsPort.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/PreData.h"
#include "game/data/RewardedAdPort.h"
#include "game/data/Tuning.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/core/Saturating.h"
#include "platform/core/Transform.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/fx/SkeletonAnimation.h"
#include "platform/net/Net.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/MeshEffects.h"

namespace Pellora {
using platform::Format;
using platform::Log;

namespace {



std::string NoticeText(int id) { return Format(PreData::Instance()->GetText(id)); }

// Whole seconds since a timer text started; false for a text that is no date.
bool ElapsedSeconds(const std::string& startText, int& out) {
    platform::DateTime start;
    // Returning before out is written leaves the caller's value as it was, so the result has to be
    // tested before the number is used.
    if (!Common::TryParseDateText(startText, start)) return false;
    // The cast drops the fraction, so 90.8 seconds become 90. A start text that lies ahead of the
    // clock by a second or more gives a negative count.
    out = static_cast<int>((platform::DateTime::Now() - start).TotalSeconds());
    return true;
}

// The images under a root whose objects are active, the root's own first.
std::vector<platform::Image*> ActiveImages(platform::Transform* root) {
    std::vector<platform::Image*> images;
    // The second test drops images whose own object is on but sits below a switched-off parent,
    // since those are not on screen.
    for (platform::Image* image : root->gameObject()->GetComponentsInChildren<platform::Image>(false))
        if (image->gameObject()->activeInHierarchy()) images.push_back(image);
    return images;
}

// Changes the enabled flag of the shadow component and leaves its object alone. Shadows on objects
// that are inactive at the moment of the call keep their state.
void SetShadowsEnabled(platform::Transform* root, bool enabled) {
    for (platform::Shadow* shadow : root->gameObject()->GetComponentsInChildren<platform::Shadow>(false))
        if (shadow->gameObject()->activeInHierarchy()) shadow->SetEnabled(enabled);
}

// One completion handler per skeleton registered through PlaySpineAnimation.
struct SpineCompletion {
    // A weak reference, so an entry can outlive its skeleton. It then tests false and is swept out
    // by a later PlaySpineAnimation call that brings a handler.
    platform::Ref<platform::SkeletonAnimation> skeleton;
    // The id that Complete.Add returned. Removing by id takes off this one handler and leaves
    // other listeners on the same event in place.
    int handler = 0;
};
std::vector<SpineCompletion>& SpineCompletions() {
    static std::vector<SpineCompletion> list;
    return list;
}

// Accepts a null target. A null object and a missing component both end in a warning that carries
// the caller's name and in a null result, so each caller tests the pointer first.
platform::SkeletonAnimation* SkeletonOf(platform::GameObject* target, const char* what) {
    platform::SkeletonAnimation* skeleton = target ? target->GetComponent<platform::SkeletonAnimation>() : nullptr;
    if (!skeleton) Log::Warning(std::string(what) + ": the object has no skeletal animation");
    return skeleton;
}

}  // namespace

// ---------------------------------------------------------------- rewarded ad from a button

void Common::ShowRewardedAdForButton(platform::Button* button, const std::string& source, std::function<void()> onSuccess,
                                     RewardedAdPlace place, std::function<void()> onNotWatched) {
    // The request state lives in the callback: the button (weakly) and the success action.
    platform::Ref<platform::Button> held(button);
    // Switched off before the request goes out, so a second tap cannot ask for another ad while
    // this one is pending. The result callback below is what switches it on again.
    if (button) button->SetInteractable(false);
    RewardedAds().ShowRewardedAd(
        source,
        [held, onSuccess = std::move(onSuccess), onNotWatched = std::move(onNotWatched)](RewardResultType result) {
            // The panel that owned the button may be gone by the time the ad ends, so the
            // reference is tested again here.
            if (held) held->SetInteractable(true);
            // Covers every result other than Completed, the unnamed ones of the default case
            // included, and runs before the log line or the not-loaded notice.
            if (result != RewardResultType::Completed && onNotWatched) onNotWatched();
            switch (result) {
                case RewardResultType::Failed_NotLoad:
                    Log::Info("广告未加载完毕");
                    AdNotice().ShowAdNotLoaded();
                    break;
                case RewardResultType::Skipped: Log::Info("广告跳过，未播放完毕"); break;
                case RewardResultType::Completed:
                    // The reward runs first and so still sees the old ad timing. Afterwards the
                    // interstitial is marked not ready and the time since the last ad starts again
                    // at zero, as a watched rewarded ad counts as an ad shown.
                    if (onSuccess) onSuccess();
                    InterstitialReady = false;
                    SecondsSinceAd = 0;
                    LastAdTime = NowText();
                    break;
                default: Log::Info("其他错误"); break;
            }
        },
        GetRewardedAdPlacement(place));
}

void Common::AfterRewardedAdClosed(std::function<void()> show) { RewardedAds().WhenAdClosed(std::move(show)); }

// Many places share one placement name. With no default case, a compiler that checks switches over
// enums can point out a new place that was not added here.
std::string Common::GetRewardedAdPlacement(RewardedAdPlace place) {
    switch (place) {
        case RewardedAdPlace::Sign_double:
        case RewardedAdPlace::TreasureMap_extra:
        case RewardedAdPlace::InstanceZonesWin_extra:
        case RewardedAdPlace::StartPanel_extra:
        case RewardedAdPlace::LevelPassBox:
        case RewardedAdPlace::Extra: return "jili_ewai";
        case RewardedAdPlace::Surprise:
        case RewardedAdPlace::LoseGetShoot:
        case RewardedAdPlace::Game_Goal: return "jili_jiaqiu";
        case RewardedAdPlace::SelectLevel_FreeGold:
        case RewardedAdPlace::Turn_spin:
        case RewardedAdPlace::InstanceZonesLife:
        case RewardedAdPlace::ReplayGetGoods:
        case RewardedAdPlace::VideoLift:
        case RewardedAdPlace::Turn_cooling:
        case RewardedAdPlace::Shop_freeBox:
        case RewardedAdPlace::Shop_freeDiamonds:
        case RewardedAdPlace::Booster_Light:
        case RewardedAdPlace::Booster_Thunder:
        case RewardedAdPlace::Booster_Wind:
        case RewardedAdPlace::Booster_Fire:
        case RewardedAdPlace::GiveGold: return "jili_qita";
        case RewardedAdPlace::Win_double: return "";
    }
    // Reached by a value that matches no case, such as a number cast to the enum.
    return "";
}

// Refreshes the shared IsNetworkOn flag as well as returning it. It tells which kind of connection
// the device has, not whether a server answers.
bool Common::IsNetworkReachable() {
    // Asked every two seconds: the state is logged when it changes, not at every ask.
    static int logged = -1;
    // Puts the starting value back when the app ends, so a later run in the same process does not
    // inherit the last logged state.
    SingletonLifetime::ResetAtAppEnd(&logged, [] { logged = -1; });
    const platform::NetworkReachability now = platform::Net::internetReachability();
    // exchange stores the new state and hands back the old one in a single step, so a second ask
    // with the same state finds no change and stays silent.
    const bool changed = std::exchange(logged, static_cast<int>(now)) != static_cast<int>(now);
    switch (now) {
        case platform::NetworkReachability::NotReachable:
            if (changed) Log::Info("无网络——环境No network");
            IsNetworkOn = false;
            break;
        case platform::NetworkReachability::ReachableViaCarrierDataNetwork:
            if (changed) Log::Info("运营商数据网络——环境Network");
            IsNetworkOn = true;
            break;
        case platform::NetworkReachability::ReachableViaLocalAreaNetwork:
            if (changed) Log::Info("wifi/网线——环境Wifi");
            IsNetworkOn = true;
            break;
    }
    // A state outside the three cases leaves the flag untouched, and the previous answer is
    // returned.
    return IsNetworkOn;
}

// ---------------------------------------------------------------- grey UI

void Common::SetImagesGray(platform::Transform* root, bool keepShadows) {
    if (!root) return;
    // Works on what is active now. An image switched on later keeps its own look until this is
    // called again.
    for (platform::Image* image : ActiveImages(root)) image->SetMaterial("UIGrey");
    if (!keepShadows) SetShadowsEnabled(root, false);
}

// Counterpart of SetImagesGray, but it remembers nothing: every active shadow is switched on,
// whether or not the greying had switched it off. Objects hidden in between are passed over, so
// call it while the greyed objects are still shown.
void Common::ClearImagesGray(platform::Transform* root) {
    if (!root) return;
    for (platform::Image* image : ActiveImages(root)) image->SetMaterial("");
    SetShadowsEnabled(root, true);
}

// ---------------------------------------------------------------- local notifications

void Common::ScheduleNotifications(bool clearFirst) {
    if (clearFirst) Notifications().ClearAllNotifications();
    PlayerDataManager* pd = PlayerDataManager::Instance();
    int map = CurLevelMap;
    // The table's time, as the map and the panel read it; a shorter first map here alone made the
    // exploration's length depend on which of them wrote last.
    CurDigSeconds = TreasureMapExploreSeconds(map);
    int excavateSeconds = Tuning::Get().TreasureTimings[0];

    // The value -1 means that no dig is running. Both branches below also lose one second through
    // it. With 600 s to explore, 100 s gone and 300 s to excavate, the first gives 600 - 100 - 1 +
    // 300 = 799.
    int remaining = -1;
    int elapsed = 0;
    std::string explore = pd->GetTreasureMapExploreTime(map);
    if (explore != "-1" && !CheckCountdown(CurDigSeconds, explore, nullptr, 0) && ElapsedSeconds(explore, elapsed))
        remaining = CurDigSeconds - elapsed - 1 + excavateSeconds;
    // With exploring over and 100 of 300 excavation seconds gone, this gives -1 + 200 = 199
    // seconds.
    std::string excavate = pd->GetTreasureMapExcavateTime(map);
    if (excavate != "-1" && !CheckCountdown(excavateSeconds, excavate, nullptr, 0) && ElapsedSeconds(excavate, elapsed))
        remaining += excavateSeconds - elapsed;
    if (remaining > -1) {
        // Splits the total for the scheduler: 3725 seconds become 1 hour, 2 minutes and 5 seconds.
        int hours = remaining / 3600, minutes = remaining / 60 % 60, seconds = remaining % 60;
        Log::Info(Format("藏宝图还有多少时间挖掘完成：{0}:{1}:{2}", hours, minutes, seconds));
        Notifications().ScheduleNotificationIn(NoticeText(20172), hours, minutes, seconds);
    }

    // Today is midnight, so adding 16 hours sets both reminders at 16:00, three and seven days
    // from now.
    platform::DateTime today = platform::DateTime::Today();
    Notifications().ScheduleNotificationAt(NoticeText(20173), today.AddDays(3).AddHours(16));
    Notifications().ScheduleNotificationAt(NoticeText(20173), today.AddDays(7).AddHours(16));

    if (pd->SeasonTime() != "-1") {
        int day = GetSeasonDay();
        // The reminder falls at the start of season day 19: on day 18 that is the coming midnight,
        // on day 1 it is 18 days ahead. From day 19 on nothing is scheduled.
        if (day <= 18) Notifications().ScheduleNotificationAt(NoticeText(20174), today.AddDays(19 - day));
    }

    const std::string& weekend = pd->InstanceZones_weekend();
    InstanceZoneId zone = InstanceZoneId::Null;
    if (!weekend.empty() && TryParseEnum(weekend, zone)) {
        platform::DateTime limit;
        // Three days less eight hours is 64 hours after the limit, so a limit at Monday 00:00
        // gives Wednesday 16:00.
        if (TryParseDateText(pd->GetInstanceZoneTimeLimit(zone), limit))
            Notifications().ScheduleNotificationAt(NoticeText(20249), limit.AddDays(3).AddHours(-8));
        else
            Log::Warning("weekend zone " + weekend + " has no readable time limit; no reminder");
    }
}

// ---------------------------------------------------------------- animation helpers

void Common::PlaySpineAnimation(platform::GameObject* target, const std::string& animation, bool loop,
                                std::function<void()> onComplete) {
    platform::SkeletonAnimation* skeleton = SkeletonOf(target, "PlaySpineAnimation");
    if (!skeleton) return;
    // Undoes PauseSpineAnimation, which leaves the scale at 0; without this a paused skeleton
    // would take the new animation but stand still.
    skeleton->timeScale = 1;
    skeleton->state().SetAnimation(0, animation, loop);
    if (!onComplete) return;
    // Registered once per skeleton: a new handler replaces the one this call added before.
    auto& list = SpineCompletions();
    // One pass does two jobs: it drops the entries of destroyed skeletons and detaches this
    // skeleton's earlier handler. A dead entry needs no Remove, as its event went with the
    // skeleton.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](SpineCompletion& c) {
                                  if (!c.skeleton) return true;
                                  if (c.skeleton.get() != skeleton) return false;
                                  skeleton->state().Complete.Remove(c.handler);
                                  return true;
                              }),
               list.end());
    // The handler listens to the whole animation state, not to one track entry. Spine raises
    // Complete at the end of each pass, so with a looped animation it runs once per loop.
    int id = skeleton->state().Complete.Add([fn = std::move(onComplete)](platform::TrackEntry&) { fn(); },
                                            skeleton->AliveToken());
    list.push_back({platform::Ref<platform::SkeletonAnimation>(skeleton), id});
}

// Blends track 0, the one PlaySpineAnimation uses, to an empty pose over 0.1 seconds. The time
// scale and any registered handler stay as they are.
void Common::ClearSpineAnimation(platform::GameObject* target) {
    if (platform::SkeletonAnimation* skeleton = SkeletonOf(target, "ClearSpineAnimation"))
        skeleton->state().SetEmptyAnimation(0, 0.1f);
}

// Freezes the pose at the current frame and keeps the track, so setting timeScale back to 1
// continues from there.
void Common::PauseSpineAnimation(platform::GameObject* target) {
    if (platform::SkeletonAnimation* skeleton = SkeletonOf(target, "PauseSpineAnimation")) skeleton->timeScale = 0;
}

void Common::PlayShakeLoop(platform::Transform* target) {
    if (!target) return;
    // In the tween library's convention -1 loops means without end, so the shake goes on until the
    // tween is killed.
    platform::DOShakeRotation(target, 2.5f, 45, 2, 45).SetLoops(-1, platform::LoopType::Yoyo);
}

// ---------------------------------------------------------------- event-zone entries

void Common::ApplyZonePortalStyle(platform::Transform* entry, InstanceZoneId zone) {
    if (!entry) return;
    std::string name(EnumName(zone));
    int index = 0;
    // "TreasureMap" has 11 letters, so "TreasureMap4" leaves "4" and selects icon 4. A tail that
    // is no number gives 0, as does a zone that is neither a treasure map nor football.
    if (name.rfind("TreasureMap", 0) == 0) index = platform::ParseIntOr(name.substr(11), 0);
    else if (zone == InstanceZoneId::ActFootball) index = 7;

    if (platform::Transform* bee = entry->Find("Bee")) bee->gameObject()->SetActive(false);
    if (platform::Transform* icons = entry->Find("icons")) {
        // Exactly the child at the index stays on, so the order of the children under "icons" must
        // follow these numbers: treasure maps by their digit, football at 7.
        for (int i = 0; i < icons->childCount(); ++i) icons->GetChild(i)->gameObject()->SetActive(i == index);
    }

    // The zone table carries no colours of its own: the treasure icons 2 and 3 glow warm, the
    // others cool.
    auto zones = PreData::Instance()->InstanceZones();
    // The row is looked for by the enum's number written as text. The result decides only about
    // the warning; the entry is styled either way.
    bool hasRow = zones && std::any_of(zones->begin(), zones->end(), [&](const CsvRow& row) {
                      auto it = row.find("ID");
                      return it != row.end() && it->second == std::to_string(static_cast<int>(zone));
                  });
    if (!hasRow) Log::Warning("ApplyZonePortalStyle: zone " + name + " has no row in Data/InstanceZones");
    bool warm = index == 2 || index == 3;
    platform::Color inner, outer, bg;
    platform::Color::TryParseHtml(warm ? "#ffd24a" : "#8fe3ff", inner);
    platform::Color::TryParseHtml(warm ? "#ff8a1f" : "#3a7bff", outer);
    platform::Color::TryParseHtml(warm ? "#ffb340" : "#4aa8ff", bg);
    if (platform::Transform* portal = entry->Find("UIParticle/Portal01")) {
        // Inactive systems are included, so a portal that is still hidden gets its colours too.
        // The order in the hierarchy matters: the first system takes the inner colour, the second
        // the outer.
        auto systems = portal->gameObject()->GetComponentsInChildren<platform::ParticleSystem>(true);
        if (systems.size() > 0) systems[0]->main().startColor = inner;
        if (systems.size() > 1) systems[1]->main().startColor = outer;
    }
    if (platform::Transform* bgObject = entry->Find("Bg"))
        if (auto* image = bgObject->gameObject()->GetComponent<platform::Image>()) image->SetColor(bg);
}

void Common::StartRandomTreasureZone() {
    PlayerDataManager* pd = PlayerDataManager::Instance();
    // One treasure zone at a time: while a name is stored, no new draw is made.
    if (!pd->InstanceZones_treasureMap().empty()) return;
    std::string all = pd->InstanceZones_treasureMapCurAll();
    // Draws without putting back. The stored list holds the numbers still to come, and an empty
    // one starts a new round with all seven, so no map repeats within a round.
    std::vector<std::string> left = SplitText(all.empty() ? "0;1;2;3;4;5;6" : all, ';');
    // The upper bound has to be exclusive, since the result indexes the list directly. With
    // "1;4;6" and pick 1 the zone is TreasureMap4 and "1;6" is stored.
    int pick = MetaRandom::Range(0, static_cast<int>(left.size()));
    std::string number = left[static_cast<size_t>(pick)];
    left.erase(left.begin() + pick);
    std::string zoneName = "TreasureMap" + number;
    pd->SetInstanceZones_treasureMap(zoneName);
    Log::Info("=======instanceZonesType=======" + zoneName + " " + NowText());
    pd->SetInstanceZones_treasureMapCurAll(JoinText(left, ';'));
    InstanceZoneId zone = InstanceZoneId::Null;
    // The saturating add holds the count at its maximum instead of wrapping round.
    if (TryParseEnum(zoneName, zone)) pd->SetInstanceZoneAppearCount(zone, platform::AddSaturating(pd->GetInstanceZoneAppearCount(zone), 1));
    else Log::Warning("StartRandomTreasureZone: '" + zoneName + "' is no zone");
}

}  // namespace Pellora
