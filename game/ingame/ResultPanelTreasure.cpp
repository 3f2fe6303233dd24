// The treasure dig shown on the result screen: its timer runs on while the screen is open, the
// stars of a frontier win speed it up (480 s per star over 0.8 s per star), and when the dig ends
// the chest is granted once the stars and a pending level box are done. The dig's stored state
// moves on only after the chest has been handed over, so leaving early loses nothing.
#include <algorithm>

#include "game/base/KestUtils.h"
#include "game/data/Common.h"
#include "game/data/LevelAttempt.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/Tuning.h"
#include "game/framework/AudioController.h"
#include "game/framework/BaseUIPanel.h"
#include "game/ingame/ResultPanel.h"
#include "game/ingame/RewardsPort.h"
#include "platform/core/DateTime.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/store/Prefs.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace Pellora {

namespace {

double SecondsSince(const std::string& text) {
    platform::DateTime t;
    // An unreadable date gives -1; SetUpTreasure raises that to 0, so broken text counts there as
    // no time passed.
    if (!Common::TryParseDateText(text, t)) return -1;
    return (platform::DateTime::Now() - t).TotalSeconds();
}

std::string SecondsAgo(double seconds) {
    return Common::ToDateText(platform::DateTime::Now() - platform::TimeSpan::FromSeconds(seconds));
}

// The floor of 1 keeps the slider's total above zero, as UpdateTreasure divides by it.
int ExploreSeconds() { return std::max(1, Common::CurDigSeconds); }
int ExcavateSeconds() { return std::max(1, Tuning::Get().TreasureTimings[0]); }

}  // namespace

void ResultPanel::SetUpTreasure() {
    treasureRoot = bgRoot ? bgRoot->Find("treasureMap") : nullptr;
    if (!treasureRoot) return;
    // Hidden first, so an early return below leaves it hidden; UpdateTreasure and OpenStageReward
    // both take the active flag to mean that a dig is on show.
    treasureRoot->gameObject()->SetActive(false);
    PlayerDataManager* data = PlayerDataManager::Instance();
    const int map = Common::CurLevelMap;
    const bool running = data->GetTreasureMapExploreTime(map) != "-1" || data->GetTreasureMapExcavateTime(map) != "-1";
    if (LevelAttempt::Current().Mode != GameMode::Normal || !running || !Common::IsNetworkOn) return;
    if (platform::Transform* t = treasureRoot->Find("progress/Text_time")) treasureTimeText = t->gameObject()->GetComponent<platform::Text>();
    if (platform::Transform* t = treasureRoot->Find("progress")) treasureSlider = t->gameObject()->GetComponentInChildren<platform::Slider>(true);
    double elapsed = std::max(0.0, SecondsSince(data->GetTreasureMapTime(map)));
    if (elapsed >= ExploreSeconds()) {
        double over = elapsed - ExploreSeconds();
        // With 600 s to explore and 300 s to excavate, 700 s elapsed gives over = 100: an
        // excavation that began 100 s ago. Beyond 900 s nothing is written, and UpdateTreasure
        // ends the dig. The "-1" test keeps a running excavation from getting a new start.
        if (over <= ExcavateSeconds() && data->GetTreasureMapExploreTime(map) != "-1") {
            // The explore part ran out while the player was away: the excavation started then.
            std::string started = SecondsAgo(over);
            data->SetTreasureMapExploreTime(map, "-1");
            data->SetTreasureMapExcavateTime(map, started);
            data->SetTreasureMapTime(map, started);
        }
    }
    treasureRoot->gameObject()->SetActive(true);
}

void ResultPanel::UpdateTreasure() {
    // treasureChestState runs 0 (not ended), 1 (chest waiting), 2 (chest handed over), 3
    // (finished). GrantChest hides the root, so state 2 is handled in this early exit, which polls
    // until the reward panel has closed.
    if (!treasureRoot || !treasureRoot->gameObject()->activeSelf() || treasureChestState >= 2) {
        if (treasureChestState == 2 && BaseUIPanel::Alive() && !BaseUIPanel::Alive()->IsPanelOpen(PanelId::RewardPanel))
            FinishChest();
        return;
    }
    PlayerDataManager* data = PlayerDataManager::Instance();
    const int map = Common::CurLevelMap;
    // digEnded_ is set at once but the chest state follows 0.5 s later; without this test DigEnd
    // could run again in between.
    if (!digEnded_) {
        std::string explore = data->GetTreasureMapExploreTime(map);
        std::string excavate = data->GetTreasureMapExcavateTime(map);
        if (explore != "-1") {
            if (Common::CheckCountdown(ExploreSeconds(), explore, treasureTimeText.get(), 0)) {
                // A sped-up dig may have run past the explore part: the excavation started then.
                double over = std::max(0.0, SecondsSince(explore) - ExploreSeconds());
                if (over > ExcavateSeconds()) {
                    DigEnd();
                } else {
                    std::string started = SecondsAgo(over);
                    data->SetTreasureMapExploreTime(map, "-1");
                    data->SetTreasureMapStep(map, "Excavate");
                    data->SetTreasureMapExcavateTime(map, started);
                    data->SetTreasureMapTime(map, started);
                }
            }
        } else if (excavate != "-1") {
            if (Common::CheckCountdown(ExcavateSeconds(), excavate, treasureTimeText.get(), 0)) DigEnd();
        }
        if (treasureSlider) {
            double total = ExploreSeconds() + ExcavateSeconds();
            // Read again, since the switch above may have just moved the times. While excavating,
            // the map time counts from the excavation's start, so the explore part is added: with
            // 600 s and 300 s, 100 s into the excavation gives 700 / 900, about 0.78.
            double done = std::clamp(SecondsSince(data->GetTreasureMapTime(map)) +
                                         (data->GetTreasureMapExploreTime(map) == "-1" ? ExploreSeconds() : 0),
                                     0.0, total);
            treasureSlider->SetValue(static_cast<float>(done / total));
        }
    }
    // The chest waits for its turn: the stars done, no level box pending (0 is none, 2 is
    // finished) and no level gift on show (1).
    if (treasureChestState == 1 && starsDone && (levelBoxState == 0 || levelBoxState == 2) && giftBoxState_ != 1)
        GrantChest();
}

void ResultPanel::DigEnd() {
    digEnded_ = true;
    if (treasureTimeText) treasureTimeText->SetText("00:00");
    platform::Transform* pets = treasureRoot ? treasureRoot->Find("progress/pets") : nullptr;
    if (pets) pets->gameObject()->SetActive(false);
    platform::Ref<ResultPanel> self(this);
    // The panel is held by Ref and tested when the timer fires. Moving on only from 0 means a late
    // call can't pull a granted chest back to 1.
    KestUtils::Instance()->DoBeforeTime("treasureChest", 0.5f, [self](int, int) {
        if (self && self->treasureChestState == 0) self->treasureChestState = 1;
    });
}

void ResultPanel::GrantChest() {
    // Set before the chest opens, so that neither another update nor OpenStageReward acts while it
    // is being handed over.
    treasureChestState = 2;
    // The dig ends and the chest's goods are stored together: a kill keeps both or neither.
    platform::Prefs::Batch batch;
    Rewards().OpenTreasureChest();
    // OpenStageReward refuses while this object is active, so it has to be hidden before
    // FinishChest.
    if (treasureRoot) treasureRoot->gameObject()->SetActive(false);
    PlayerDataManager* data = PlayerDataManager::Instance();
    const int map = Common::CurLevelMap;
    data->SetTreasureMapExploreTime(map, "-1");
    data->SetTreasureMapExcavateTime(map, "-1");
    data->SetTreasureMapStep(map, "Null");
    data->SetTreasureMapPath(map, -1);
    data->SetTreasureMapOpenCount(map, data->GetTreasureMapOpenCount(map) + 1);
    Common::ScheduleNotifications(true);
    if (!BaseUIPanel::Instance()->IsPanelOpen(PanelId::RewardPanel)) FinishChest();
}

void ResultPanel::FinishChest() {
    if (treasureChestState != 2) return;
    // OpenStageReward returns early in state 2, so the state must move on first.
    treasureChestState = 3;
    OpenStageReward();
}

void ResultPanel::StartSpeedUp() {
    PlayerDataManager* data = PlayerDataManager::Instance();
    const int map = Common::CurLevelMap;
    bool explore = data->GetTreasureMapExploreTime(map) != "-1";
    std::string start = explore ? data->GetTreasureMapExploreTime(map) : data->GetTreasureMapExcavateTime(map);
    if (start == "-1") return;
    platform::DateTime startTime;
    if (!Common::TryParseDateText(start, startTime)) return;
    // Three stars give 1440 s over 2.4 s. The callback captures the start and the map by value and
    // not the panel, so it doesn't rely on the panel's life.
    Common::RunSpeedUpCountdown(
        starCount * 480, starCount * 0.8f,
        [startTime, map](const platform::TweenHandle&, float, int changeTime) {
            PlayerDataManager* pd = PlayerDataManager::Instance();
            // Each step is taken from the fixed startTime, not from the last stored date, so steps
            // don't add up: 10:00:00 with changeTime 480 is stored as 09:52:00.
            std::string moved = Common::ToDateText(startTime - platform::TimeSpan::FromSeconds(changeTime));
            // After GrantChest both times are "-1" and neither branch writes, so a late step can't
            // start the dig again.
            if (pd->GetTreasureMapExploreTime(map) != "-1") {
                pd->SetTreasureMapExploreTime(map, moved);
                pd->SetTreasureMapTime(map, moved);
            } else if (pd->GetTreasureMapExcavateTime(map) != "-1") {
                pd->SetTreasureMapExcavateTime(map, moved);
                pd->SetTreasureMapTime(map, moved);
            }
        },
        {});
}

}  // namespace Pellora
