#pragma once
// Properties now sits in core, next to Component::Deserialize that takes it; this header keeps
// the older include path working.
#include "platform/core/Properties.h"
