#pragma once
// Boards of outlines the aim tests bounce shots off, kept here so that the authored levels may
// change: a lozenge hanging from the middle of the top row, and a full board with coins in it.
#include <string>
#include <vector>

#include "game/data/GameplayEnums.h"

namespace Pellora::Testing {

inline const std::vector<std::string>& LozengeBoard() {
    static const std::vector<std::string> rows{
        ". . . . b  b  g  .  .  . .",
        ". . . r b  b  g  g  .  . .",
        ". . r b b  g  g  ?2 ?2 . .",
        ". r r b b  g  g  ?2 p  r .",
        "r r b b g  g  p  p  r  r b",
        ". r b b g  g  p  p  r  r .",
        ". . b g g  p  p  r  r  . .",
        ". . . g ?1 ?1 ?1 r  .  . .",
        ". . . . p  ?1 r  .  .  . ."};
    return rows;
}

inline const std::vector<std::string>& CoinBoard() {
    static const std::vector<std::string> rows{
        "g g g g g g g p p p p",
        "r g g g g g p p p p p",
        "r r r g g b b g p p p",
        "r r r r b b b g p p p",
        "r r r r r b b b g p r",
        "r r r r r Blocker_Coin b b b r r",
        "r r r r r b Blocker_Coin b b b r",
        "r r r Blocker_Coin p b b b b b r",
        "r r p p p Blocker_Coin b b b b b",
        "r p p p p p Blocker_Coin b b b b"};
    return rows;
}

// The colours of both boards.
inline std::vector<ColorType> AimBoardColours() {
    return {ColorType::Red, ColorType::Blue, ColorType::Purple, ColorType::Green};
}

}  // namespace Pellora::Testing
