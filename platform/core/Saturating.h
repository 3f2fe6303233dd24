#pragma once
// Counter arithmetic that stops at the ends of int instead of overflowing: a stored counter may
// hold any value a damaged or edited store gives it, and one more start must not wrap it.
#include <climits>

namespace platform {

constexpr int AddSaturating(int a, int b) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? INT_MAX : INT_MIN;
}

}  // namespace platform
