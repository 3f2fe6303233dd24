/*
 * Numbers the one-time guides and pairs each number with its text, so that a guide can be stored
 * by name.
 */
#pragma once
// One-time guides; their member names are stored in "guideOnceStrs" and "guideOnceStrs_finish".
#include <array>
#include <cstdint>

#include "game/base/EnumNames.h"

namespace Pellora {

enum class OnceGuideType : int32_t {
    Null = 0, TreasureMap1 = 1, TreasureMap2 = 2, Head_First = 3, InstanceZones_First = 4, IsFirstUp_headFrame = 5
};

// A new guide needs an entry in both the enum and this table. The texts are what gets stored, so
// changing one would no longer match names saved earlier.
template <>
struct EnumTable<OnceGuideType> {
    static constexpr std::array members{
        EnumMember<OnceGuideType>{OnceGuideType::Null, "Null"},
        EnumMember<OnceGuideType>{OnceGuideType::TreasureMap1, "TreasureMap1"},
        EnumMember<OnceGuideType>{OnceGuideType::TreasureMap2, "TreasureMap2"},
        EnumMember<OnceGuideType>{OnceGuideType::Head_First, "Head_First"},
        EnumMember<OnceGuideType>{OnceGuideType::InstanceZones_First, "InstanceZones_First"},
        EnumMember<OnceGuideType>{OnceGuideType::IsFirstUp_headFrame, "IsFirstUp_headFrame"}};
};

}  // namespace Pellora
