#pragma once

namespace platform {

// Makes every UI component usable in templates under its class name.
void RegisterUiComponents();

}  // namespace platform
