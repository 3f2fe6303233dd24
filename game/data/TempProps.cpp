/*
 * Lends boosters for a level and takes them back afterwards. While a booster is lent, its slot in
 * the player's TempPropsNum text holds the wallet count from before the loan; "-1" means nothing
 * is lent. Lend parks the count and then grants, and ReturnAll settles the wallet and frees the
 * slots.
 */
#include "game/data/TempProps.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/data/GameplayEnums.h"
#include "game/data/PlayerDataManager.h"
#include "game/data/Wallet.h"
#include "game/base/TextLists.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Saturating.h"
#include "platform/store/Prefs.h"

namespace Pellora {

namespace {

std::vector<std::string> ReadSlots() {
    std::vector<std::string> slots = SplitText(PlayerDataManager::Instance()->TempPropsNum(), ';');
    // A short or damaged list still holds four slots; what is there is kept.
    slots.resize(TempProps::SlotCount, "-1");
    return slots;
}

// Accepts a whole number from 0 to INT_MAX with nothing after it; `out` is unchanged on failure.
bool ParseCount(const std::string& text, int& out) {
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || !end || *end || v < 0 || v > INT_MAX) return false;
    out = static_cast<int>(v);
    return true;
}

}  // namespace

void TempProps::Lend(int slot) {
    if (slot < 0 || slot >= SlotCount) return;
    auto* pd = PlayerDataManager::Instance();
    auto slots = ReadSlots();
    // A second loan would overwrite the parked count with one that already includes the first.
    if (slots[static_cast<size_t>(slot)] != "-1") return;
    // The slot number is the PropType value, so the list order must follow that enumeration.
    auto booster = static_cast<PropType>(slot);
    platform::Prefs::Batch batch;
    // Read the count before the grant below, or the loan would be parked as the player's own.
    slots[static_cast<size_t>(slot)] = std::to_string(Wallet::Count(booster));
    pd->SetTempPropsNum(JoinText(slots, ';'));
    // Lent for the level and taken back after it: no gain of the player's to report.
    Wallet::Grant(booster, LentAmount, {.reason = "TempProps", .source = "TempProps", .unreported = true});
}

void TempProps::ReturnAll() {
    auto* pd = PlayerDataManager::Instance();
    platform::Prefs::Batch batch;
    auto slots = ReadSlots();
    bool changed = false;
    for (int i = 0; i < SlotCount; ++i) {
        std::string& slot = slots[static_cast<size_t>(i)];
        if (slot == "-1") continue;
        int parked = 0;
        auto booster = static_cast<PropType>(i);
        if (!ParseCount(slot, parked)) {
            platform::Log::Warning(platform::Format("TempProps: slot {0} holds \"{1}\", not a count", i, platform::Log::Cut(slot)));
        } else {
            // With 5 parked, using one leaves 5 + LentAmount - 1, which less the loan is 4, so 5
            // is restored; gaining two leaves 7, which is kept.
            Wallet::Reset(booster, std::max(parked, platform::AddSaturating(Wallet::Count(booster), -LentAmount)));
        }
        slot = "-1";
        changed = true;
    }
    if (changed) pd->SetTempPropsNum(JoinText(slots, ';'));
}

}  // namespace Pellora
