#pragma once
// The lottery wheel's prize rows: the pool of ten, the arrangement of eight drawn from it (the
// four fragment rows on the even sectors, the hammer-fragment and life rows and two boosters on
// the odd ones), its stored text, the weighted pick, the stop angle of a picked sector and the
// sector read back from a stop angle, and the weight corrections that keep the total at 100.
// A row is {kind, amount, weight}: kind 0 gold, 1..4 the boosters Light, Thunder, Wind, Fire,
// 6 the hammer, 7 diamonds, 11..15 the fragments of Light, Mine, Wind, Fire and the hammer,
// 17 lives.
#include <string>
#include <string_view>
#include <vector>

#include "game/data/PrizeWheel.h"

namespace Pellora {

class TurntableRewards {
public:
    static constexpr int kSectors = 8;
    static constexpr float kSectorAngle = 360.0f / kSectors;

    // The ten rows, fragment amounts 10 until re-rolled.
    static std::vector<PrizeEntry> RewardPool();
    // Seeds the shared generator from the clock and draws the four fragment amounts in 10..50.
    static void ReRoll(std::vector<PrizeEntry>& pool);
    // A new arrangement of eight from the pool, weights corrected to add up to 100.
    static std::vector<PrizeEntry> NewRewardData_Ad(const std::vector<PrizeEntry>& pool);

    // "kind,amount,weight" rows joined with ';'.
    static std::string ToText(const std::vector<PrizeEntry>& rows);
    // False, with rows untouched, unless the text holds exactly eight rows of three integers.
    static bool FromText(std::string_view text, std::vector<PrizeEntry>& rows);
    // The stored sector of the kind-6 row (the last one), -1 when there is none.
    static int HammerSector(std::string_view text);

    static int TotalWeight(const std::vector<PrizeEntry>& rows);
    // The weighted pick over `total`, drawn from the shared generator.
    static int rand(const std::vector<PrizeEntry>& rows, int total);
    // The stop angle of sector k with the offset r (5 <= r <= 40 degrees into the sector): four
    // full turns and the way to the sector, clockwise.
    static float EndAngleFor(int k, float r);
    // The sector under the pointer at a stop angle.
    static int SectorAt(float endAngle);
    // After the first hammer win: the hammer row weighs 2 and the filler row (the last gold-25
    // row, else row 0) makes the total 100, at least 10.
    static void UpdateRewardData(std::vector<PrizeEntry>& rows);

    // The name a prize is reported under.
    static std::string Label(int kind);
    // The gold pile picture 0..3 of a gold amount.
    static int GoldTier(int amount);
};

}  // namespace Pellora
