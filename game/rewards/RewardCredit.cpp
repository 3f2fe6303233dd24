/*
 * Turns reward list entries such as "3;50" into stored player data. CreditRewardItems parses each
 * entry and passes it to the CreditRewardItem that takes a code, which resolves the code and hands
 * on to the typed one, where the rules for what is stored are applied before Wallet::Grant.
 * Unreadable entries, unknown codes and amounts that add nothing are logged and skipped, so one
 * bad entry does not stop the rest.
 */
#include "game/rewards/RewardCredit.h"

#include "game/base/EnumNames.h"
#include "game/data/Common.h"
#include "game/data/GameplayEnums.h"
#include "game/data/Wallet.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/store/Prefs.h"

namespace Pellora {

std::string RewardCredit::ItemName(int kind) {
    if (std::optional<RewardKind> k = RewardKinds::FromCode(kind)) return std::string(RewardKinds::Info(*k).name);
    // A code that is no reward kind is read as a PropType shifted by one, so code 5 names the
    // member with value 4.
    return std::string(EnumName(static_cast<PropType>(kind - 1)));
}

std::string RewardCredit::Item(RewardKind kind, int amount) {
    return platform::Format("{0};{1}", RewardKinds::Code(kind), amount);
}

bool RewardCredit::ParseRewardItem(const std::string& item, int& kind, int& amount) {
    const size_t split = item.find(';');
    // On false the outputs must not be used: kind may already have been written when the amount
    // fails to parse.
    if (split == std::string::npos || !platform::TryParseInt(std::string_view(item).substr(0, split), kind) ||
        !platform::TryParseInt(std::string_view(item).substr(split + 1), amount)) {
        platform::Log::Warning("RewardCredit: '" + item + "' is no reward item");
        return false;
    }
    return true;
}

bool RewardCredit::ParseRewardItem(const std::string& item, RewardKind& kind, int& amount) {
    // Parsed into a local first, so the caller's kind changes only on success; amount may already
    // hold the parsed number when the code turns out to be unknown.
    int code = 0;
    if (!ParseRewardItem(item, code, amount)) return false;
    std::optional<RewardKind> k = RewardKinds::FromCode(code);
    if (!k) {
        platform::Log::Warning("RewardCredit: '" + item + "' names no reward kind");
        return false;
    }
    kind = *k;
    return true;
}

void RewardCredit::CreditRewardItem(const std::string& source, const std::string& payment, int kind, int amount,
                                    bool isPropNumsAdd) {
    std::optional<RewardKind> k = RewardKinds::FromCode(kind);
    if (!k) {
        platform::Log::Warning(platform::Format("RewardCredit: kind {0} from {1} is no reward; nothing stored", kind, source));
        return;
    }
    CreditRewardItem(source, payment, *k, amount, isPropNumsAdd);
}

void RewardCredit::CreditRewardItem(const std::string& source, const std::string& payment, RewardKind kind, int amount,
                                    bool isPropNumsAdd) {
    const RewardKindInfo& info = RewardKinds::Info(kind);
    // Kinds that are only shown leave before the amount check, so they are neither stored nor
    // logged.
    if (info.keeps == RewardKeeps::Shown) return;
    // An avatar's amount is its id (0 is an avatar); a zone map counts one whatever it says.
    if (kind != RewardKind::Avatar && kind != RewardKind::ZoneMap && amount <= 0) {
        platform::Log::Warning(platform::Format("RewardCredit: {0};{1} from {2} adds nothing", RewardKinds::Code(kind),
                                                amount, source));
        return;
    }
    const bool currency = kind == RewardKind::Gold || kind == RewardKind::Diamonds;
    const bool ownedByCaller = RewardKinds::IsBooster(kind) || RewardKinds::IsFragment(kind) || kind == RewardKind::ZoneMap;
    // Currencies report the reward's source as their reason; goods how they were paid, and where from.
    const WalletNote note =
        currency ? WalletNote{.reason = source, .source = payment} : WalletNote{.reason = payment, .source = source};
    // Goods that are ownedByCaller need the flag to be granted, but a zone map starts its treasure
    // zone below either way.
    if (!ownedByCaller || isPropNumsAdd) Wallet::Grant(kind, amount, note);
    if (kind == RewardKind::ZoneMap) Common::StartRandomTreasureZone();
}

void RewardCredit::CreditRewardItems(const std::string& source, const std::string& payment,
                                     const std::vector<std::string>& items, bool isPropNumsAdd) {
    platform::Prefs::Batch batch;
    for (const std::string& item : items) {
        int kind = 0, amount = 0;
        if (ParseRewardItem(item, kind, amount)) CreditRewardItem(source, payment, kind, amount, isPropNumsAdd);
    }
}

}  // namespace Pellora
