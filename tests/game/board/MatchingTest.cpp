// Colour groups joined to a landed bubble.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "game/board/LevelUtils.h"
#include "tests/game/board/BoardFixture.h"

using namespace Pellora;
using Pellora::Testing::Board;
using Pellora::Testing::Cells;
using testing::ElementsAre;

// Cells prints (row,column), the shot first. A bubble under Cover_Invalid is refused when the shot
// is the only one of its colour it touches; true as the last argument lifts that.
TEST(GetMatches, InvalidCoverKeepsTheOnlyNeighbourOutUnlessIgnored) {
    auto b = Board::FromRows({"r@Cover_Invalid b", "r ."}, 2);
    ColorBubble* shot = b->ColorAt(1, 0);
    EXPECT_THAT(Cells(LevelUtils::GetMatches(b->grid, shot, false)), ElementsAre("(1,0)"));
    EXPECT_THAT(Cells(LevelUtils::GetMatches(b->grid, shot, true)), ElementsAre("(1,0)", "(0,0)"));
}

// The covered (0,1) touches both the shot and (1,0). It joins here although the flag is false,
// since (1,0) has entered the group before it.
TEST(GetMatches, CoveredNeighbourJoinsThroughASecondBubble) {
    auto b = Board::FromRows({". r@Cover_Invalid b", "r r ."}, 3);
    EXPECT_THAT(Cells(LevelUtils::GetMatches(b->grid, b->ColorAt(1, 1), false)), ElementsAre("(1,1)", "(1,0)", "(0,1)"));
}

TEST(GetMatches, MixedShotJoinsEveryColourGroup) {
    auto b = Board::FromRows({"r r b b", ". r+b . ."}, 4);
    // The shot holds red and blue: the red run is gathered whole, then the blue one, and the shot
    // itself is listed once.
    EXPECT_THAT(Cells(LevelUtils::GetMatches(b->grid, b->ColorAt(1, 1), false)),
                ElementsAre("(1,1)", "(0,1)", "(0,0)", "(0,2)", "(0,3)"));
    // One colour only.
    EXPECT_THAT(Cells(LevelUtils::GetMatches(b->grid, b->ColorAt(1, 1), ColorType::Blue, false)),
                ElementsAre("(1,1)", "(0,2)", "(0,3)"));
}

TEST(GetMatches, WhoMayJoin) {
    auto b = Board::FromRows({"r r r Blocker_Stone", ". r . ."}, 4);
    ColorBubble* shot = b->ColorAt(1, 1);
    // A bubble being popped still holds its colour and joins; one that cannot be destroyed does not.
    b->At(0, 1)->IsBeingDestroyed = true;
    // (0,2) is red and touches the shot, so this flag alone keeps it out.
    b->At(0, 2)->canBeDestroyed = false;
    EXPECT_THAT(Cells(LevelUtils::GetMatches(b->grid, shot, false)), ElementsAre("(1,1)", "(0,1)", "(0,0)"));
}

TEST(GetMatches, EmptyForMissingOrDroppingBubbles) {
    auto b = Board::FromRows({"r r", "r ."}, 2);
    ColorBubble* shot = b->ColorAt(1, 0);
    EXPECT_TRUE(LevelUtils::GetMatches(b->grid, nullptr, false).empty());
    EXPECT_TRUE(LevelUtils::GetMatches(b->grid, nullptr, ColorType::Red, false).empty());
    shot->IsBeingDestroyed = true;  // not alive: the single-colour form refuses, the other does not
    EXPECT_TRUE(LevelUtils::GetMatches(b->grid, shot, ColorType::Red, false).empty());
    EXPECT_EQ(LevelUtils::GetMatches(b->grid, shot, false).size(), 3u);
    // IsBeingDestroyed is still set and gave three bubbles just now, so the empty list comes from
    // IsWaitToDrop.
    shot->IsWaitToDrop = true;
    EXPECT_TRUE(LevelUtils::GetMatches(b->grid, shot, false).empty());
}

TEST(GetMatches, LoneBubbleIsItsOwnGroup) {
    auto b = Board::FromRows({"b y", "r ."}, 2);
    // A shot without a match gives a list of one; an empty list means a refused shot.
    EXPECT_THAT(Cells(LevelUtils::GetMatches(b->grid, b->ColorAt(1, 0), false)), ElementsAre("(1,0)"));
}

TEST(GetMatches, RecursiveSearchKeepsWhatTheListHolds) {
    auto b = Board::FromRows({"r r r", ". r ."}, 3);
    // (0,0) is in the list beforehand: the search appends after it and adds no second entry on
    // reaching it from (0,1).
    std::vector<ColorBubble*> matched{b->ColorAt(0, 0)};
    LevelUtils::GetMatchesRecursive(b->grid, b->ColorAt(1, 1), ColorType::Red, matched, 0, false);
    EXPECT_THAT(Cells(matched), ElementsAre("(0,0)", "(1,1)", "(0,1)", "(0,2)"));
}
