#pragma once

namespace Pellora {

// Makes every game component usable in templates and links the services the shared rules call.
void RegisterGame();

}  // namespace Pellora
