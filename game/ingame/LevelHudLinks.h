#pragma once
// Joins the level HUD and the turn engine in the level scene: the engine's HUD hooks go to the
// HUD manager of the scene, and the HUD's engine links read the turn engine. Both look the other
// side up at each call, so either may come and go; without a HUD the engine keeps its defaults.
namespace Pellora {

class LevelHudLinks {
public:
    // Fills every hook and link that is still empty.
    static void Install();
};

}  // namespace Pellora
