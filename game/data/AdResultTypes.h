#pragma once
// The answers of advertisement requests: shared by the ad service, the analytics hub, the
// shared rules of Common and the screens that ask for ads.
#include <array>
#include <cstdint>

#include "game/base/EnumNames.h"

namespace Pellora {

// What a rewarded request answers.
enum class RewardResultType : int32_t { Completed = 0, Skipped = 1, Failed_Play = 2, Failed_NotLoad = 3, Failed_Init = 4 };

// What an interstitial request answers. Callers go on with their flow whatever the value: only
// Completed means an advertisement was watched.
enum class InterstitialResultType : int32_t {
    Completed = 0, Skipped = 1, Failed_Play = 2, Failed_NotLoad = 3, Failed_Init = 4, NoShow = 5
};

#define PELLORA_AR_M(E, name) EnumMember<E>{E::name, #name}
template <>
struct EnumTable<RewardResultType> {
    static constexpr std::array members{PELLORA_AR_M(RewardResultType, Completed), PELLORA_AR_M(RewardResultType, Skipped),
                                        PELLORA_AR_M(RewardResultType, Failed_Play),
                                        PELLORA_AR_M(RewardResultType, Failed_NotLoad),
                                        PELLORA_AR_M(RewardResultType, Failed_Init)};
};
template <>
struct EnumTable<InterstitialResultType> {
    static constexpr std::array members{
        PELLORA_AR_M(InterstitialResultType, Completed),   PELLORA_AR_M(InterstitialResultType, Skipped),
        PELLORA_AR_M(InterstitialResultType, Failed_Play), PELLORA_AR_M(InterstitialResultType, Failed_NotLoad),
        PELLORA_AR_M(InterstitialResultType, Failed_Init), PELLORA_AR_M(InterstitialResultType, NoShow)};
};
#undef PELLORA_AR_M

}  // namespace Pellora
