#pragma once
// The box a reward presentation opens with; the reward panel adds its other kinds.
#include <cstdint>

namespace Pellora {

enum class RewardBoxType : int32_t { box = 0, taskBox = 1 };

}  // namespace Pellora
