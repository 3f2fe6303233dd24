#pragma once
// The kinds of short notice the info panel shows; screens of many subsystems pass them.
#include <array>
#include <cstdint>

#include "game/base/EnumNames.h"

namespace Pellora {

// Value 2 has no notice.
enum class InfoKind : int32_t {
    Null = 0, AdFail = 1, NoLottery = 3, NoHammer = 4, NoGold = 5, InstanceZonesNoLife = 6, Skip = 7, Copy = 8,
    StoreDamaged = 9,  // the store was damaged and only its readable part restored
    PurchaseFailed = 10, PurchaseCancelled = 11,  // the store did not take the money: nothing was granted
    StoreNotSaving = 12  // this run's changes cannot be saved (read-only or full disk, a second copy)
};

#define PELLORA_INFO_M(name) EnumMember<InfoKind>{InfoKind::name, #name}
template <>
struct EnumTable<InfoKind> {
    static constexpr std::array members{PELLORA_INFO_M(Null),     PELLORA_INFO_M(AdFail),
                                        PELLORA_INFO_M(NoLottery), PELLORA_INFO_M(NoHammer),
                                        PELLORA_INFO_M(NoGold),    PELLORA_INFO_M(InstanceZonesNoLife),
                                        PELLORA_INFO_M(Skip),      PELLORA_INFO_M(Copy),
                                        PELLORA_INFO_M(StoreDamaged), PELLORA_INFO_M(PurchaseFailed),
                                        PELLORA_INFO_M(PurchaseCancelled), PELLORA_INFO_M(StoreNotSaving)};
};
#undef PELLORA_INFO_M

}  // namespace Pellora
