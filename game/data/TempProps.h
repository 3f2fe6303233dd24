#pragma once
// Boosters lent for a tutorial. Before a tutorial hands out LentAmount of a booster, the
// player's own count is parked in its slot of "tempPropsNum" (four slots, "-1" = empty); when
// the level ends the loan is taken back and the slot emptied.
namespace Pellora {

class TempProps {
public:
    static constexpr int LentAmount = 99999;
    static constexpr int SlotCount = 4;

    // Parks booster `slot`'s count (unless a loan of it is running) and adds the loan.
    static void Lend(int slot);
    // Takes back every running loan. Each booster keeps what the player won beyond the loan,
    // never less than the parked count; boosters the tutorial used up come out of the loan.
    static void ReturnAll();
};

}  // namespace Pellora
