#pragma once
// The kinds of reward item and what each one is (RewardKinds.def): code, summary name, shared
// icon, texts and where the wallet keeps it. Code names kinds by member; the numbers live in
// reward lists and tables only, and are turned into kinds at the edge (TryRewardKind).
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/base/EnumNames.h"
#include "game/data/GameplayEnums.h"

namespace Pellora {

enum class RewardKind : int32_t {
#define REWARD_KIND(member, code, name, icon, nameText, infoText, keeps, goods) member = code,
#include "game/data/RewardKinds.def"
#undef REWARD_KIND
};

// Where a kind's amount goes.
enum class RewardKeeps : int32_t { Wallet, Avatar, Shown };

struct RewardKindInfo {
    RewardKind kind;
    std::string_view name;  // in reward summaries and analytics ("Gold", "Tickets", "HP")
    std::string_view icon;  // a sprite path under resources/Sprites
    int nameText = 0;       // text ids; 0: none
    int infoText = 0;
    RewardKeeps keeps = RewardKeeps::Shown;
    PropType goods = PropType::Coin;  // the wallet's count (Wallet), or the picture lists' type
};

template <>
struct EnumTable<RewardKind> {
    static constexpr std::array members{
#define REWARD_KIND(member, code, name, icon, nameText, infoText, keeps, goods) \
    EnumMember<RewardKind>{RewardKind::member, #member},
#include "game/data/RewardKinds.def"
#undef REWARD_KIND
    };
};

namespace RewardKinds {

inline constexpr std::array table{
#define REWARD_KIND(member, code, name, icon, nameText, infoText, keeps, goods) \
    RewardKindInfo{RewardKind::member, name, icon, nameText, infoText, RewardKeeps::keeps, PropType::goods},
#include "game/data/RewardKinds.def"
#undef REWARD_KIND
};

constexpr int Code(RewardKind kind) { return static_cast<int>(kind); }

// The row of a kind; every member has one.
constexpr const RewardKindInfo& Info(RewardKind kind) {
    for (const RewardKindInfo& row : table)
        if (row.kind == kind) return row;
    return table[0];
}

// The kind of a stored code; nothing for a code that is no kind.
constexpr std::optional<RewardKind> FromCode(int code) {
    for (const RewardKindInfo& row : table)
        if (Code(row.kind) == code) return row.kind;
    return std::nullopt;
}

// The five boosters and the hammer: the codes that are their PropType plus one.
constexpr bool IsBooster(RewardKind kind) { return kind >= RewardKind::Booster_Light && kind <= RewardKind::Hammer; }
constexpr bool IsFragment(RewardKind kind) {
    return kind >= RewardKind::Fragment_light && kind <= RewardKind::Fragment_head;
}

// The kind whose wallet count is `goods`; nothing for goods no reward kind stores.
constexpr std::optional<RewardKind> OfGoods(PropType goods) {
    for (const RewardKindInfo& row : table)
        if (row.keeps == RewardKeeps::Wallet && row.goods == goods) return row.kind;
    return std::nullopt;
}

}  // namespace RewardKinds
}  // namespace Pellora
