#pragma once
// The plane's geometry of the physics: a body's angle is the direction of the object's
// x axis in the plane; an object mirrored by a Y rotation of 180 degrees keeps its
// mirror, and its body turns the other way round so that the shapes stay where the
// transform puts them.
#include <algorithm>
#include <cmath>

#include "platform/core/Math.h"

namespace eng::physmath {

// +1 for an object facing the camera, -1 for one mirrored about a vertical axis.
inline float FacingSign(Quat q) { return (q * Vec3{0, 0, 1}).z < 0 ? -1.0f : 1.0f; }

// The body angle (radians) that matches a world rotation.
inline float BodyAngle(Quat q) {
  Vec3 r = q * Vec3{1, 0, 0};
  float s = FacingSign(q);
  float x = r.x * s, y = r.y * s;
  if (x * x + y * y < 1e-10f) return 0;
  return std::atan2(y, x);
}

// The world rotation `q` turned in the plane so that its body angle becomes `angle`,
// keeping the tilt and the mirror it had.
inline Quat WithBodyAngle(Quat q, float angle) {
  float delta = FacingSign(q) * (angle - BodyAngle(q));
  float h = delta * 0.5f;
  Quat r = q * Quat{0, 0, std::sin(h), std::cos(h)};
  float n = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z + r.w * r.w);
  return n > 0 ? Quat{r.x / n, r.y / n, r.z / n, r.w / n} : Quat{};
}

// A 2D affine map: x' = a*x + b*y + tx, y' = c*x + d*y + ty.
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1;
  Vec2 t;
  Vec2 Apply(Vec2 v) const { return {a * v.x + b * v.y + t.x, c * v.x + d * v.y + t.y}; }
  Vec2 ApplyVector(Vec2 v) const { return {a * v.x + b * v.y, c * v.x + d * v.y}; }
  float det() const { return a * d - b * c; }
  // The largest stretch of a unit length, which circles take as their radius scale.
  float MaxScale() const { return std::max(std::sqrt(a * a + c * c), std::sqrt(b * b + d * d)); }
  bool Near(const Affine2& o, float eps) const {
    return std::fabs(a - o.a) < eps && std::fabs(b - o.b) < eps && std::fabs(c - o.c) < eps &&
           std::fabs(d - o.d) < eps && std::fabs(t.x - o.t.x) < eps && std::fabs(t.y - o.t.y) < eps;
  }
};

}  // namespace eng::physmath
