#pragma once

namespace Pellora {

// Makes the event and season components usable in templates under their class names,
// and installs what the lower folders ask of this one.
void RegisterEventsComponents();

}  // namespace Pellora
