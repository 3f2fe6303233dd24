/*
 * Holds the two longer routines of the math header: a damped step towards a target and a parser
 * for hex colours.
 */
#include "platform/core/Math.h"

#include <cstring>

namespace platform {

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * deltaTime;
    // A cheap approximation of exp(-x), the decay over this step; it stays stable for large steps.
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // True when the step passed the target: going from 0 to 10 and reaching 10.2 gives 10 with
    // velocity 0.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = deltaTime > 0 ? (out - target) / deltaTime : 0;
    }
    return out;
}

bool Color::TryParseHtml(const char* text, Color& out) {
    if (!text) return false;
    if (*text == '#') ++text;
    size_t n = std::strlen(text);
    if (n != 6 && n != 8) return false;
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    // Alpha starts at 255, so "ff8000" gives 255, 128, 0, 255.
    int v[4] = {255, 255, 255, 255};
    for (size_t i = 0; i < n / 2; ++i) {
        int hi = hex(text[i * 2]), lo = hex(text[i * 2 + 1]);
        if (hi < 0 || lo < 0) return false;
        v[i] = hi * 16 + lo;
    }
    out = FromBytes(v[0], v[1], v[2], v[3]);
    return true;
}

}  // namespace platform
