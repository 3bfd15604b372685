/*
 * Holds the longer quaternion, colour and smoothing routines declared in Math.h. Rotations are
 * built from degrees through half angles and read back through rotation matrix entries, so Euler
 * and eulerAngles must keep the same axis order or a round trip fails. The smoothing functions
 * store nothing: the caller owns the velocity and passes the same variable back on each step.
 */
#include "platform/core/Math.h"

#include <cstdio>
#include <cstring>

namespace eng {

Quat Quat::Euler(Vec3 d) {
  float hx = d.x * kDeg2Rad * 0.5f, hy = d.y * kDeg2Rad * 0.5f, hz = d.z * kDeg2Rad * 0.5f;
  Quat qx{std::sin(hx), 0, 0, std::cos(hx)};
  Quat qy{0, std::sin(hy), 0, std::cos(hy)};
  Quat qz{0, 0, std::sin(hz), std::cos(hz)};
  return qy * qx * qz;
}

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
  Vec3 n = axis.normalized();
  float h = degrees * kDeg2Rad * 0.5f, s = std::sin(h);
  return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

// Rotates v without building a matrix; the short form holds only for a unit quaternion. For 180
// degrees about Y, u is (0,1,0) and w is 0, so (1,0,0) gives t = (0,0,-2) and the result (-1,0,0).
Vec3 Quat::operator*(Vec3 v) const {
  Vec3 u{x, y, z};
  Vec3 t = Vec3::Cross(u, v) * 2.0f;
  return v + t * w + Vec3::Cross(u, t);
}

static float Wrap360(float deg) {
  float r = std::fmod(deg, 360.0f);
  if (r < 0) r += 360.0f;
  // A tiny negative angle would otherwise read as almost 360, or as 360 itself after rounding.
  if (r >= 360.0f - 1e-4f) r = 0;
  return r;
}

Vec3 Quat::eulerAngles() const {
  // Rotation matrix entries of R = Ry * Rx * Rz.
  float m02 = 2 * (x * z + w * y), m22 = 1 - 2 * (x * x + y * y);
  float m10 = 2 * (x * y + w * z), m11 = 1 - 2 * (x * x + z * z);
  float m12 = 2 * (y * z - w * x), m00 = 1 - 2 * (y * y + z * z);
  float m20 = 2 * (x * z - w * y);
  // Rounding can push the entry just past 1, where asin returns NaN.
  float sx = std::clamp(-m12, -1.0f, 1.0f);
  float ex = std::asin(sx), ey, ez;
  if (std::fabs(sx) < 0.99999f) {
    ey = std::atan2(m02, m22);
    ez = std::atan2(m10, m11);
  } else {
    // With X at plus or minus 90 degrees, Y and Z turn about the same line, so the whole turn is
    // reported as Y.
    ey = std::atan2(-m20, m00);
    ez = 0;
  }
  return {Wrap360(ex * kRad2Deg), Wrap360(ey * kRad2Deg), Wrap360(ez * kRad2Deg)};
}

Quat Quat::Slerp(Quat a, Quat b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  float cosom = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  // q and -q are the same rotation; flipping one takes the shorter way round.
  if (cosom < 0) {
    cosom = -cosom;
    b = {-b.x, -b.y, -b.z, -b.w};
  }
  float s0 = 1 - t, s1 = t;
  // For nearly equal rotations sinom approaches 0, so the linear weights stay and the final
  // normalising restores unit length.
  if (cosom < 0.9995f) {
    float om = std::acos(cosom), sinom = std::sin(om);
    s0 = std::sin((1 - t) * om) / sinom;
    s1 = std::sin(t * om) / sinom;
  }
  Quat r{s0 * a.x + s1 * b.x, s0 * a.y + s1 * b.y, s0 * a.z + s1 * b.z, s0 * a.w + s1 * b.w};
  float n = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z + r.w * r.w);
  return {r.x / n, r.y / n, r.z / n, r.w / n};
}

bool Color::FromHex(const char* text, Color& out) {
  if (!text || text[0] != '#') return false;
  size_t len = std::strlen(text + 1);
  if (len != 6 && len != 8) return false;
  unsigned v[4] = {255, 255, 255, 255};
  for (size_t i = 0; i < len / 2; ++i) {
    char part[3] = {text[1 + 2 * i], text[2 + 2 * i], 0};
    char* end = nullptr;
    v[i] = static_cast<unsigned>(std::strtoul(part, &end, 16));
    if (end != part + 2) return false;
  }
  // Written only after each pair has parsed, so a failed call leaves out untouched. Six digits
  // keep alpha at 255.
  out = {v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f};
  return true;
}

namespace mathf {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float originalTo = target;
  float maxChange = maxSpeed * smoothTime;
  change = std::clamp(change, -maxChange, maxChange);
  // The goal moves with the limited distance; originalTo keeps the real one for the overshoot
  // test.
  target = current - change;
  float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * exp;
  float output = target + (change + temp) * exp;
  // Never overshoot the target.
  if ((originalTo - current > 0.0f) == (output > originalTo)) {
    output = originalTo;
    velocity = deltaTime > 0 ? (output - originalTo) / deltaTime : 0;
  }
  return output;
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed) {
  // maxSpeed limits each axis on its own, so a diagonal move can be faster.
  return {SmoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime, maxSpeed),
          SmoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime, maxSpeed),
          SmoothDamp(current.z, target.z, velocity.z, smoothTime, deltaTime, maxSpeed)};
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime,
                      float deltaTime, float maxSpeed) {
  // Going from 350 to 10 aims at 370, so results may pass 360.
  target = current + DeltaAngle(current, target);
  return SmoothDamp(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

}  // namespace mathf
}  // namespace eng
