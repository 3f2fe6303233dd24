#pragma once
// The one place a reward item becomes player data. Every item a reward shows is stored here, at
// once and before any picture moves: fly-ins and count-ups only show what is already stored.
#include <string>
#include <vector>

namespace Pellora {

class RewardCredit {
public:
    // One item of a reward list: "{kind};{amount}". False (and logged) for anything else.
    static bool ParseRewardItem(const std::string& item, int& kind, int& amount);

    // The name analytics reports for an item of `kind` ("Gold", "Fragment_light", "HP", ...).
    static std::string ItemName(int kind);

    // Stores one item for `source` (the reward's source text) paid by `payment` ("Money", "Free",
    // "Ad", "Diamonds", "Fragment" or ""), with its analytics. Boosters (kinds 1..6) and the
    // avatar fragments (11..16) are stored only when `isPropNumsAdd`: other sources store those
    // themselves. Kinds 10 and 17 are shown but never stored.
    static void CreditRewardItem(const std::string& source, const std::string& payment, int kind, int amount,
                                 bool isPropNumsAdd);

    // Every "{kind};{amount}" item of `items`, in one store batch (nested in the caller's when it
    // holds one, so a price deducted there commits together with the goods).
    static void CreditRewardItems(const std::string& source, const std::string& payment,
                                  const std::vector<std::string>& items, bool isPropNumsAdd);
};

}  // namespace Pellora
