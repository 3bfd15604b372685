/*
 * Provides the value types and scalar helpers for positions, rotations, colours and easing. The
 * types are plain floats passed by value, and their operators return new values unless they are
 * the assigning forms. Angles go in and out in degrees and become radians only inside the
 * calculations. The Lerp functions hold their fraction to 0..1, while LerpUnclamped does not.
 */
#pragma once
// Small vector, rotation and colour types for a 2D game that keeps 3D transforms
// (a Y rotation of 180 degrees mirrors a figure horizontally).
#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 57.29578f;

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  Vec2& operator+=(Vec2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  Vec2& operator-=(Vec2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  Vec2& operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
  }
  // Exact comparison without tolerance, so values reached by different arithmetic may differ in
  // the last bit.
  constexpr bool operator==(const Vec2&) const = default;
  float magnitude() const { return std::sqrt(x * x + y * y); }
  // Saves the square root when comparing lengths; the limit must then be squared too, so "within
  // 5" becomes sqrMagnitude() <= 25.
  constexpr float sqrMagnitude() const { return x * x + y * y; }
  // Vectors shorter than 1e-5 normalise to zero rather than to noise.
  Vec2 normalized() const {
    float m = magnitude();
    return m > 1e-5f ? Vec2{x / m, y / m} : Vec2{};
  }
  static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vec2 a, Vec2 b) { return (a - b).magnitude(); }
  static Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    // Keeps the result between a and b; t = 1.5 gives the same point as t = 1.
    t = std::clamp(t, 0.0f, 1.0f);
    return a + (b - a) * t;
  }
};
constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: 2D points widen freely
  // Drops z, so a trip through Vec2 and back returns with z = 0.
  constexpr Vec2 xy() const { return {x, y}; }
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vec3& operator+=(Vec3 o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  Vec3& operator-=(Vec3 o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    return *this;
  }
  Vec3& operator*=(float s) {
    x *= s;
    y *= s;
    z *= s;
    return *this;
  }
  constexpr bool operator==(const Vec3&) const = default;
  float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
  // Uses the same cutoff as Vec2, so callers must expect a zero vector, not a unit one, for a very
  // short input.
  Vec3 normalized() const {
    float m = magnitude();
    return m > 1e-5f ? Vec3{x / m, y / m, z / m} : Vec3{};
  }
  static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // The order of arguments matters: swapping them negates the result. X cross Y gives (0,0,1).
  static constexpr Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(Vec3 a, Vec3 b) { return (a - b).magnitude(); }
  static Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return a + (b - a) * t;
  }
  static constexpr Vec3 zero() { return {0, 0, 0}; }
  static constexpr Vec3 one() { return {1, 1, 1}; }
};
constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }

// Unit quaternion. Euler angles are in degrees and applied Z, then X, then Y.
struct Quat {
  float x = 0, y = 0, z = 0, w = 1;
  constexpr Quat() = default;
  // Stores the four numbers as given, without normalising; Inverse and the rotation of vectors
  // rely on unit length.
  constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  static constexpr Quat identity() { return {}; }
  static Quat Euler(Vec3 degrees);
  static Quat Euler(float x, float y, float z) { return Euler(Vec3{x, y, z}); }
  static Quat AngleAxis(float degrees, Vec3 axis);
  // Euler angles in degrees, each in [0, 360).
  Vec3 eulerAngles() const;
  // Negating the vector part undoes the rotation only because the length is 1; otherwise a
  // division by the squared length would be needed.
  Quat Inverse() const { return {-x, -y, -z, w}; }
  // In a * b the rotation b acts first and a second, so the order can't be swapped. The product
  // isn't normalised again.
  Quat operator*(Quat o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
  }
  Vec3 operator*(Vec3 v) const;
  // Compares components, so q and -q are unequal although they rotate alike.
  constexpr bool operator==(const Quat&) const = default;
  static Quat Slerp(Quat a, Quat b, float t);
};

struct Color {
  // Starts as opaque white, which leaves another colour unchanged when multiplied with it.
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  // Colours multiply per channel, alpha included.
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  // Scales alpha together with the colour, and nothing clamps the result: white times 2 has 2 in
  // each channel.
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr bool operator==(const Color&) const = default;
  // Channels by index, 0..3 for r, g, b, a (anything above 3 is alpha).
  float& operator[](int i) { return i == 0 ? r : i == 1 ? g : i == 2 ? b : a; }
  float operator[](int i) const { return i == 0 ? r : i == 1 ? g : i == 2 ? b : a; }
  // Alpha blends like the other channels: halfway from red() to clear() is (0.5, 0, 0, 0.5).
  static Color Lerp(Color x, Color y, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return x + (y - x) * t;
  }
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  // "#rrggbb" or "#rrggbbaa"; returns false on anything else.
  static bool FromHex(const char* text, Color& out);
};

namespace mathf {
inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// The inverse of Lerp: 15 between 10 and 20 gives 0.5. It also works with a above b, and equal
// ends return 0 to avoid dividing by zero.
inline float InverseLerp(float a, float b, float v) {
  return a != b ? Clamp01((v - a) / (b - a)) : 0;
}
// Zero counts as positive, so the result is never 0.
inline float Sign(float v) { return v >= 0 ? 1.0f : -1.0f; }
// floor makes negative input wrap upwards: Repeat(-30, 360) is 330, where fmod would give -30. The
// clamp catches rounding at the ends.
inline float Repeat(float t, float length) {
  return std::clamp(t - std::floor(t / length) * length, 0.0f, length);
}
// Shortest signed difference between two angles in degrees, in (-180, 180].
inline float DeltaAngle(float current, float target) {
  // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340, which becomes -20
  // below.
  float d = Repeat(target - current, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  return d;
}
inline float MoveTowards(float current, float target, float maxDelta) {
  // Returns the target itself once in reach, so repeated calls settle on it instead of swinging
  // around it.
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}
inline float MoveTowardsAngle(float current, float target, float maxDelta) {
  float delta = DeltaAngle(current, target);
  // In reach, the target is returned as the caller wrote it. Otherwise the step runs on unwrapped
  // values: from 359 towards 10 by 5 gives 364.
  if (-maxDelta < delta && delta < maxDelta) return target;
  return MoveTowards(current, current + delta, maxDelta);
}
// Rounds half to even, as the game's number formatting expects.
inline float RoundToEven(float v) { return std::nearbyint(v); }
inline float Atan2Deg(float y, float x) { return std::atan2(y, x) * kRad2Deg; }
// Critically damped spring towards a target; the formula game feel was tuned with.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = std::numeric_limits<float>::infinity());
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed = std::numeric_limits<float>::infinity());
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime,
                      float deltaTime, float maxSpeed = std::numeric_limits<float>::infinity());
}  // namespace mathf

}  // namespace eng
