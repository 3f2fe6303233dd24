#pragma once
// Abilities meant for developers only (skipping rewarded ads, admin mode). They exist in debug
// builds; a release build ignores their switches whatever a save or a debug panel set.
#include "game/data/Common.h"

namespace Pellora {

#ifndef NDEBUG
inline constexpr bool kDebugAbilities = true;
#else
inline constexpr bool kDebugAbilities = false;
#endif

// Rewarded ads report success at once without showing anything.
inline bool RewardedAdSkipAllowed() { return kDebugAbilities && Common::SkipRewardedAds; }
// Admin mode (its tuning column and any reward it grants).
inline bool AdminModeAllowed() { return kDebugAbilities && Common::IsAdminMode; }

}  // namespace Pellora
