#pragma once
// The random draws that board building and the launcher share, on the shared platform::Random
// generator (seeded per level, so a level's choices follow from its seed). Each draw consumes
// the generator exactly as the rule it serves, and every range is safe for small lists.
namespace Pellora {

class BoardRandom {
public:
    // Index into the level's colour order for a random tile. Below banChance 100 every colour
    // weighs 100 except the last, which weighs 100 - banChance; at 100 the last banCount colours
    // are left out. -1 when there are no colours. When the ban would leave nothing to draw
    // (every colour banned) the draw is over all colours and a diagnostic is written.
    static int WeightedColorIndex(int colorCount, int banChance, int banCount);

    // The r of "(i + r) mod n, r uniform in [1, n - 1)": a different entry that is never the one
    // just before i. With two entries that range is empty; the only other entry (r = 1) is the
    // sound answer. 0 for fewer than two entries (no other entry exists).
    static int OtherOffset(int count);
    // (index + OtherOffset(count)) mod count; index itself when count < 2.
    static int OtherIndex(int index, int count);
};

}  // namespace Pellora
