/*
 * Supplies the float helpers and small value types for points, directions, colours and rectangles.
 * Everything is passed and returned by value, and nothing here keeps shared state; SmoothDamp's
 * velocity belongs to its caller. The vector and colour types build on the scalar helpers, above
 * all Clamp01, which holds the blend factor of each plain Lerp to 0..1. Degenerate input such as a
 * zero-length vector mostly yields a defined result instead of a division by zero.
 */
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform {

namespace Mathf {
inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
// The smallest positive float, a denormal. It is far too small to serve as a tolerance for
// ordinary values; use Approximately for that.
inline constexpr float Epsilon = 1.401298e-45f;
// A NaN fails both comparisons and comes back unchanged.
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
// Runs past the ends: from 10 to 20 with t = 1.5 this gives 25, where Lerp stops at 20.
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Equal ends give 0 instead of dividing by zero. The ends may run downwards: InverseLerp(10, 0,
// 2.5) is 0.75.
inline float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
// Lands exactly on the target instead of stepping over it: from 0 to 10 by 3 gives 3, 6, 9, 10. A
// negative maxDelta moves away from the target.
inline float MoveTowards(float c, float target, float maxDelta) {
    if (std::fabs(target - c) <= maxDelta) return target;
    return c + (target > c ? maxDelta : -maxDelta);
}
// The tolerance is a millionth of the larger magnitude, so about 0.001 at 1000. Near zero that
// share vanishes, and the tiny Epsilon * 8 takes over so that two zeros still compare as equal.
inline bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8);
}
// Rounds half to even: 0.5 -> 0, 1.5 -> 2, 2.5 -> 2.
inline float Round(float v) { return std::nearbyint(v); }
// Halves go to even under the default floating-point rounding mode, so 2.5 gives 2 and 3.5 gives
// 4. As with the two casts below, the result must fit an int.
inline int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
// Rounds down for negatives too: -1.5 gives -2, where a bare cast would give -1.
inline int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
inline int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
// Using floor makes negatives wrap upwards: Repeat(-1, 3) is 2. The clamp catches rounding that
// would leave the range; length must be positive.
inline float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
// Folds a sawtooth of twice the length into a triangle: with length 3, t = 4 gives 3 - |4 - 3| =
// 2.
inline float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}
// Zero counts as positive, so the result is never 0.
inline float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
// Critically damped approach to a target with no speed limit; `velocity` carries the state from
// one call to the next. Never overshoots the target.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
}  // namespace Mathf

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    static constexpr Vector2 up() { return {0, 1}; }
    static constexpr Vector2 down() { return {0, -1}; }
    static constexpr Vector2 left() { return {-1, 0}; }
    static constexpr Vector2 right() { return {1, 0}; }
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    // Compares components exactly; after arithmetic, compare a distance with a tolerance instead.
    constexpr bool operator==(const Vector2&) const = default;
    float magnitude() const { return std::sqrt(x * x + y * y); }
    // Saves the square root when only comparing lengths; compare it with the squared limit.
    float sqrMagnitude() const { return x * x + y * y; }
    // A vector no longer than 1e-5 gives zero, not a unit vector, so callers that need a direction
    // must allow for that.
    Vector2 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
    }
    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { t = Mathf::Clamp01(t); return a + (b - a) * t; }
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // Reflects a direction off a surface with the given unit normal.
    static Vector2 Reflect(Vector2 dir, Vector2 normal) { return dir - normal * (2.0f * Dot(dir, normal)); }
    // Unsigned angle in degrees between two directions.
    static float Angle(Vector2 a, Vector2 b) {
        // One root of the product equals the product of both lengths. If either vector is zero,
        // the angle is 0.
        float d = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
        if (d < 1e-15f) return 0.0f;
        // Rounding can push the cosine of parallel vectors just past 1, where acos would return
        // NaN; hence the clamp.
        return std::acos(Mathf::Clamp(Dot(a, b) / d, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    // The cross product gives the sign: from (1, 0) to (0, 1) is +90 and the reverse is -90.
    // Exactly opposite directions have a cross product of 0 and give +180.
    static float SignedAngle(Vector2 a, Vector2 b) {
        float s = Mathf::Sign(a.x * b.y - a.y * b.x);
        return Angle(a, b) * s;
    }
    static Vector2 MoveTowards(Vector2 c, Vector2 target, float maxDelta) {
        Vector2 d = target - c;
        float m = d.magnitude();
        // The test for zero still matters when maxDelta is negative: the first test then fails,
        // and d / m would divide zero by zero.
        if (m <= maxDelta || m == 0.0f) return target;
        // From the origin towards (3, 4) with a step of 1, the length is 5 and the result is (0.6,
        // 0.8).
        return c + d / m * maxDelta;
    }
};
inline constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
    // Converts implicitly and drops z, so a Vector3 passed where a Vector2 is expected loses its
    // depth without a cast.
    constexpr operator Vector2() const { return {x, y}; }
    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    constexpr bool operator==(const Vector3&) const = default;
    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    float sqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? Vector3{x / m, y / m, z / m} : Vector3{};
    }
    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order matters: Cross(right(), up()) is forward(), and swapping the arguments negates it.
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { t = Mathf::Clamp01(t); return a + (b - a) * t; }
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 MoveTowards(Vector3 c, Vector3 target, float maxDelta) {
        Vector3 d = target - c;
        float m = d.magnitude();
        if (m <= maxDelta || m == 0.0f) return target;
        return c + d / m * maxDelta;
    }
};
inline constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

// Components are floats with 1 as full intensity, and the default is opaque white. Arithmetic
// doesn't clamp, so sums may exceed 1 and differences may be negative until the byte getters limit
// them.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    // Divides by 255 without checking the range, so 255 maps to exactly 1.
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // "#rrggbb" or "#rrggbbaa" (the '#' is optional); false leaves out untouched.
    static bool TryParseHtml(const char* text, Color& out);
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Scales alpha as well: white times 0.5 is grey at half opacity.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr bool operator==(const Color&) const = default;
    static Color Lerp(Color x, Color y, float t) { t = Mathf::Clamp01(t); return x + (y - x) * t; }
    static Color LerpUnclamped(Color x, Color y, float t) { return x + (y - x) * t; }
    // Clamping first keeps the cast in range, and adding 0.5 rounds to nearest: 0.5 becomes 127.5
    // + 0.5 = 128.
    uint8_t R8() const { return static_cast<uint8_t>(Mathf::Clamp01(r) * 255.0f + 0.5f); }
    uint8_t G8() const { return static_cast<uint8_t>(Mathf::Clamp01(g) * 255.0f + 0.5f); }
    uint8_t B8() const { return static_cast<uint8_t>(Mathf::Clamp01(b) * 255.0f + 0.5f); }
    uint8_t A8() const { return static_cast<uint8_t>(Mathf::Clamp01(a) * 255.0f + 0.5f); }
};

// x and y are the minimum corner. The tests below expect width and height not to be negative, as
// nothing normalises them.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    // The minimum edges are inside and the maximum edges outside, so a point on the border shared
    // by two adjacent rectangles belongs to just one.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    // Strict comparisons mean touching isn't overlapping: a rectangle covering x from 0 to 10
    // doesn't overlap one that starts at x = 10.
    constexpr bool Overlaps(const Rect& o) const {
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace platform
