#pragma once

namespace Pellora {

// Makes the framework's small dialogs and helper components usable under their class names in
// templates: the message, update and rating dialogs, the pointer pass-through, the text and
// layout components, the effect and debug components, the exit controller and the device tool.
// Called once at start by the app and tests, beside RegisterFrameworkComponents.
void RegisterFrameworkPeripheryComponents();

}  // namespace Pellora
