#pragma once
// The reward-list front of the wallet: every item a reward shows becomes player data here, at
// once and before any picture moves, so fly-ins and count-ups only show what is already stored.
#include <optional>
#include <string>
#include <vector>

#include "game/data/RewardKind.h"

namespace Pellora {

class RewardCredit {
public:
    // One item of a reward list: "{kind};{amount}". False (and logged) for anything else.
    static bool ParseRewardItem(const std::string& item, int& kind, int& amount);
    // The same, for an item whose code is one of the reward kinds (others are logged as well).
    static bool ParseRewardItem(const std::string& item, RewardKind& kind, int& amount);
    // "{kind};{amount}" of an item.
    static std::string Item(RewardKind kind, int amount);

    // The name analytics reports for an item of `kind` ("Gold", "Fragment_light", "HP", ...).
    static std::string ItemName(int kind);

    // Stores one item for `source` (the reward's source text) paid by `payment` ("Money", "Free",
    // "Ad", "Diamonds", "Fragment" or ""), with its analytics. Boosters, the hammer and the
    // fragments are stored only when `isPropNumsAdd`: other sources store those themselves. The
    // kinds that are only shown (stars, lives) are never stored.
    static void CreditRewardItem(const std::string& source, const std::string& payment, RewardKind kind, int amount,
                                 bool isPropNumsAdd);
    static void CreditRewardItem(const std::string& source, const std::string& payment, int kind, int amount,
                                 bool isPropNumsAdd);

    // Every "{kind};{amount}" item of `items`, in one store batch (nested in the caller's when it
    // holds one, so a price deducted there commits together with the goods).
    static void CreditRewardItems(const std::string& source, const std::string& payment,
                                  const std::vector<std::string>& items, bool isPropNumsAdd);
};

}  // namespace Pellora
