#pragma once
// The vocabulary of advertisement requests: the answers (shared with the rules of Common) and the
// ad kinds as the reports name them.
#include <array>
#include <cstdint>

#include "game/base/EnumNames.h"
#include "game/data/AdResultTypes.h"

namespace Pellora {

// Ad kinds as the reports name them (banner is never shown).
enum class ADTYPE : int32_t { reward = 0, interstitial = 1, banner = 2, open = 3 };

template <>
struct EnumTable<ADTYPE> {
    static constexpr std::array members{EnumMember<ADTYPE>{ADTYPE::reward, "reward"},
                                        EnumMember<ADTYPE>{ADTYPE::interstitial, "interstitial"},
                                        EnumMember<ADTYPE>{ADTYPE::banner, "banner"},
                                        EnumMember<ADTYPE>{ADTYPE::open, "open"}};
};

}  // namespace Pellora
