#pragma once

namespace Pellora {

// Makes the event and season components usable in templates under their class names.
void RegisterEventsComponents();

}  // namespace Pellora
