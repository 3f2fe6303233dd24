#pragma once
// Developer switches of the desktop program: which map kind the home screen runs, and a panel
// to open over the level map once it is up (to look at a dialog from a headless run).
#include <string>

namespace Pellora {

// Runs the paged level map instead of the winding path.
void UsePagedLevelMap();
// "Name" or "Name:arg,arg" with a panel id name; the panel opens through the panel manager with
// those arguments a second after each arrival on the level map. False for an unknown name.
bool OpenPanelOnLevelMap(const std::string& spec);

}  // namespace Pellora
