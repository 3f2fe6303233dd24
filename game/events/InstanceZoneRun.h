#pragma once
// The stored side of an event zone's run: building the record on arrival, the lives bought,
// giving up, the reward box and the time-out. Each step writes the player data in one store
// batch before anything is shown, so a kill at any moment neither loses nor doubles a life,
// a price or the reward.
#include <string>
#include <vector>

#include "game/data/PlayerDataEnums.h"

namespace Pellora {

struct InstanceZoneInfo;

// How a run ended: what the reset keeps open.
enum class ZoneRunEnd { TimeOut, GiveUp, Reward };

// Gold price of the next bought life: baseNums + addNums x lives already bought with gold.
struct ZoneLifePrices {
    int baseNums = 100;
    int addNums = 100;
};

enum class ZoneLifeBuy { Bought, NoGold, NoZone, AdUsed };

class InstanceZoneRun {
public:
    // Builds Common::CurZoneInfo for the current zone (the scene's own when none is current)
    // and starts a run when none is going. With a record already held (back from a zone level)
    // only its lives are taken from the store again. False when the zone has no table row.
    static bool BuildRecord(InstanceZoneId sceneZone);

    // The stored run values back to a fresh run; see ZoneRunEnd for what stays open.
    static void ResetRun(InstanceZoneId zone, ZoneRunEnd end);

    // The countdown of `zone` has run out: the run is reset, its state and run count kept.
    static void TimeOut(InstanceZoneId zone);

    // The prices of the player's segment in "Data/InstanceZonesJson"; the defaults when it is
    // missing or malformed (logged).
    static ZoneLifePrices LoadLifePrices();
    static int NextGoldLifePrice(InstanceZoneId zone, const ZoneLifePrices& prices);

    // One life for gold: price deducted, the life stored, in one batch; nothing without gold.
    static ZoneLifeBuy BuyLifeWithGold(InstanceZoneId zone, const ZoneLifePrices& prices, const std::string& source);
    // One life for a watched ad, at most one per run.
    static ZoneLifeBuy GrantAdLife(InstanceZoneId zone, const std::string& source);

    // Leaves the run: state GiveUp, run reset; the record is dropped.
    static void GiveUp(InstanceZoneId zone);

    // The reward box of a passed zone: the rolled rewards, handed to `show` inside the same
    // batch as the reset (show opens the reward panel, which credits them), then the run reset
    // and state Null. Nothing for zone Null or a zone that is not passed.
    template <class Show>
    static std::vector<std::string> ClaimReward(InstanceZoneId zone, Show&& show);

    // Lives of `zone` in the record when it is the zone's, else in the store.
    static int StoredLives(InstanceZoneId zone);

private:
    static std::vector<std::string> BeginClaim(InstanceZoneId zone);
    static void FinishClaim(InstanceZoneId zone, const std::vector<std::string>& rewards);
    static void AddLife(InstanceZoneId zone, const std::string& reason, const std::string& source);
};

}  // namespace Pellora

#include "platform/store/Prefs.h"

namespace Pellora {

template <class Show>
std::vector<std::string> InstanceZoneRun::ClaimReward(InstanceZoneId zone, Show&& show) {
    platform::Prefs::Batch batch;
    std::vector<std::string> rewards = BeginClaim(zone);
    if (rewards.empty()) return rewards;
    show(rewards);
    FinishClaim(zone, rewards);
    return rewards;
}

}  // namespace Pellora
