#pragma once
// Developer switches of the desktop program: which map kind the home screen runs, and a panel
// to open once the game is up (to look at a dialog from a headless run).
#include <string>

namespace Pellora {

// Runs the paged level map instead of the winding path.
void UsePagedLevelMap();
// "Name" or "Name:arg,arg" with a panel id name; the panel opens through the panel manager with
// those arguments a second after each arrival on the level map, or, for the dialogs of a running
// level (the bonus wheel, the give-up dialog, the lose offers), on each start of a level. A
// non-empty `press` names a button under the panel ("bg/btns/btn_spin") tapped a second after
// the panel opened. False for an unknown name.
bool OpenPanelOnLevelMap(const std::string& spec, const std::string& press = "");
// Stops opening the panel named by the last OpenPanelOnLevelMap (tests that start the game again).
void StopOpeningPanel();

}  // namespace Pellora
