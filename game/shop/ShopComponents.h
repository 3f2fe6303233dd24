#pragma once

namespace Pellora {

// The shop folder's panels by name, and the free shop behind the ports below it.
void RegisterShopComponents();

}  // namespace Pellora
