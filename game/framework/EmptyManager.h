#pragma once
#include "game/base/ManagerSingleton.h"

namespace Pellora {

// A manager with nothing in it; kept because the service list names it.
class EmptyManager : public ManagerSingleton<EmptyManager> {};

}  // namespace Pellora
