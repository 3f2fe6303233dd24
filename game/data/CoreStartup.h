#pragma once

namespace Pellora {

// The start-up order of the data layer in one place. The managers reach each other from their
// set-up steps (the tables read the player's season target, the shared state reads the tables),
// so the order is fixed here instead of falling out of whoever asks first:
//   1. the local settings record;
//   2. the player data store, with release at quit (its load step only resets the shared state
//      when a data deletion asked for it, so it needs no tables);
//   3. the configuration tables and texts;
//   4. the shared state's first fill from the tables.
// A manager that asks for itself while it is being set up fails loudly (ManagerSingleton).
class CoreStartup {
public:
    static void Run();
};

}  // namespace Pellora
