/*
 * Gives the map's steps and the pet's animations fixed text names through EnumTable, so that code
 * can go between a value and its name.
 */
#pragma once
// The treasure map's steps, stored per map by member name, and the explorer pet's animations.
#include <array>
#include <cstdint>

#include "game/base/EnumNames.h"

namespace Pellora {

// Saved progress depends on the names: a full jigsaw stores "PuzzleSuccess" and a claimed chest
// stores "Null", which starts the cycle again.
enum class TreasureMapStep : int32_t {
    Null = 0, PuzzleSuccess = 1, Exploring = 2, SpeedUping = 3, SpeedUpEnd = 4, Excavate = 5, Receive = 6
};

template <>
struct EnumTable<TreasureMapStep> {
    // These strings must match what is already saved and what callers pass as literals; a changed
    // spelling would no longer match a stored step.
    static constexpr std::array members{
        EnumMember<TreasureMapStep>{TreasureMapStep::Null, "Null"},
        EnumMember<TreasureMapStep>{TreasureMapStep::PuzzleSuccess, "PuzzleSuccess"},
        EnumMember<TreasureMapStep>{TreasureMapStep::Exploring, "Exploring"},
        EnumMember<TreasureMapStep>{TreasureMapStep::SpeedUping, "SpeedUping"},
        EnumMember<TreasureMapStep>{TreasureMapStep::SpeedUpEnd, "SpeedUpEnd"},
        EnumMember<TreasureMapStep>{TreasureMapStep::Excavate, "Excavate"},
        EnumMember<TreasureMapStep>{TreasureMapStep::Receive, "Receive"}};
};

// The member names are the pet's animation names.
enum class TreasureMapAnim : int32_t { Excavate = 0, go = 1, run = 2 };

template <>
struct EnumTable<TreasureMapAnim> {
    static constexpr std::array members{EnumMember<TreasureMapAnim>{TreasureMapAnim::Excavate, "Excavate"},
                                        EnumMember<TreasureMapAnim>{TreasureMapAnim::go, "go"},
                                        EnumMember<TreasureMapAnim>{TreasureMapAnim::run, "run"}};
};

}  // namespace Pellora
