#pragma once
// The one owner of the player's currencies and goods: gold, diamonds, the boosters and the
// hammer, the fragments, the map pieces of the treasure maps, the zones' maps and lives, the
// avatars. Every grant and spend is one store batch (nested in the caller's, so a price and its
// goods commit together), one analytics report and one change event; screens that show a count
// listen to its event while they live instead of being refreshed by the code that changed it.
//
//     Wallet::Grant(Currency::Gold, 150, {.reason = "level_box", .source = "ResultPanel"});
//     goldChanged_ = Wallet::Changed(Currency::Gold).Listen(this, [this](int now) { CountUpTo(now); });
#include <optional>
#include <string>

#include "game/data/GameplayEnums.h"
#include "game/data/RewardKind.h"
#include "platform/core/Event.h"

namespace Pellora {

enum class Currency : int32_t { Gold, Diamonds };

// One stored count: a kind of goods and, for the per-map pieces and the per-zone lives, whose.
struct Goods {
    Goods(PropType type) : type(type) {}  // NOLINT: a plain kind reads as its current slot
    Goods(PropType type, int slot) : type(type), slot(slot) {}
    PropType type;
    int slot = -1;  // the map (TreasureFragmentNums) or zone (HP); -1: the one in play
};

// The level a change is reported with.
struct WalletLevel {
    std::string type{};
    int level = 0;
    int trueLevel = 0;
};

// Why a count changed, as analytics reports it. Gold and diamonds report `reason`; goods report
// `reason` (how they were paid or used: "Money", "Ad", "game_use") and `source` (the reward's
// source or the panel: "level_box", "BuyPropPanel").
struct WalletNote {
    std::string reason{};
    std::string source{};
    std::optional<WalletLevel> level{};  // default: the level in play (Common::BuildLevelEventParams)
    // Moves that analytics is not told of (boosters lent for a level and taken back, the booster
    // of a level's gift bubble, the map pieces a won level brings, a zone life lost) are stored
    // and announced only.
    bool unreported = false;
};

// A change as the analytics port hears it.
struct WalletMove {
    PropType goods = PropType::Coin;  // Coin and Tickets for the two currencies
    int change = 0, before = 0, after = 0;
    int avatarId = -1;  // for Avatar: the avatar granted; `after` is then the avatars owned
    const WalletNote* note = nullptr;
    WalletLevel level;
};

class Wallet {
public:
    // The lives of a zone whose run has not started (HP's stored count until the run fills it).
    static constexpr int NoZoneLives = -9;

    static int Balance(Currency currency);
    static int Count(Goods goods);
    static bool HasAvatar(int id);

    // Adds `amount` (above 0; anything else is logged and changes nothing), saturating.
    static void Grant(Currency currency, int amount, const WalletNote& note);
    static void Grant(Goods goods, int amount, const WalletNote& note);
    // Takes `amount` (above 0) when there is that much; false, with nothing changed, otherwise.
    static bool Spend(Currency currency, int amount, const WalletNote& note);
    static bool Spend(Goods goods, int amount, const WalletNote& note);
    // Marks avatar `id` owned; false (logged) for an id that is no avatar. Owned already: counted
    // and reported all the same, as every avatar reward is.
    static bool GrantAvatar(int id, const WalletNote& note);
    // A reward item of `kind`: its currency, its goods or its avatar (the amount is the id).
    // Kinds that are only shown store nothing; false then, and for an amount that adds nothing.
    static bool Grant(RewardKind kind, int amount, const WalletNote& note);
    // Puts a count to `value` outside any gain or loss: a zone's lives at the start and end of a
    // run, the lent boosters given back at the end of a level. Announced, never reported.
    static void Reset(Goods goods, int value);

    // Raised with the new count after every change of it (inside the change's store batch).
    static platform::Event<int>& Changed(Currency currency);
    static platform::Event<int>& Changed(PropType goods);
    // Raised with the avatar's id when one is granted.
    static platform::Event<int>& AvatarGranted();

private:
    static void Move(Goods goods, int change, const WalletNote& note);
};

}  // namespace Pellora
