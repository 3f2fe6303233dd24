#pragma once
// Makes the board's component types (and the pool components and platform components its
// templates use) known to templates. Safe to call more than once.

namespace Pellora {

void RegisterBoardComponents();

}  // namespace Pellora
