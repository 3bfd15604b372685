#pragma once
// Small value types of the 2D physics: body and force kinds, contact points, ray hits,
// bounds, joint settings and layer masks. World units are metres, angles degrees.
#include <cstdint>
#include <limits>

#include "platform/core/Math.h"

namespace eng {

class Collider2D;
class Rigidbody2D;
class Transform;
class FieldVisitor;

// Layer masks are bit values: bit n stands for layer n.
inline constexpr uint32_t kAllLayers = 0xffffffffu;
// What a query without a mask sees: every layer but 2, which the game keeps out of
// plain queries (the diving collider), as engines traditionally do with that layer.
inline constexpr uint32_t kDefaultRaycastLayers = ~(1u << 2);
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Values match the editor data the game was authored with.
enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
enum class ForceMode2D { Force = 0, Impulse = 1 };
enum class RigidbodySleepMode2D { NeverSleep = 0, StartAwake = 1, StartAsleep = 2 };
enum class CollisionDetectionMode2D { Discrete = 0, Continuous = 1 };
enum class CapsuleDirection2D { Vertical = 0, Horizontal = 1 };

// Bit flags; combine with | on the underlying int.
enum RigidbodyConstraints2D : int {
  kConstraintNone = 0,
  kFreezePositionX = 1,
  kFreezePositionY = 2,
  kFreezePosition = 3,
  kFreezeRotation = 4,
  kFreezeAll = 7,
};

// An axis-aligned box in world space.
struct Bounds2D {
  Vec2 center;
  Vec2 size;
  Vec2 extents() const { return size * 0.5f; }
  Vec2 min() const { return center - extents(); }
  Vec2 max() const { return center + extents(); }
  bool Contains(Vec2 p) const {
    Vec2 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
  }
  bool Intersects(const Bounds2D& o) const {
    Vec2 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
    return a0.x <= b1.x && b0.x <= a1.x && a0.y <= b1.y && b0.y <= a1.y;
  }
};

// One point of a collision, seen from the receiver: the normal points from the other
// collider towards the receiver's.
struct ContactPoint2D {
  Vec2 point;
  Vec2 normal;
  float separation = 0;
  float normalImpulse = 0;
  float tangentImpulse = 0;
  Vec2 relativeVelocity;
};

// The result of a ray query; tests false when nothing was hit. Pointers are valid for
// the current frame only (keep a Ref for longer).
struct RaycastHit2D {
  Vec2 point;
  Vec2 normal;
  Vec2 centroid;  // the ray's end at the hit (equal to point for rays)
  float distance = 0;
  float fraction = 0;
  Collider2D* collider = nullptr;
  Rigidbody2D* rigidbody() const;
  Transform* transform() const;
  explicit operator bool() const { return collider != nullptr; }
};

// Joint motor: speed in degrees per second, torque in newton-metres.
struct JointMotor2D {
  float motorSpeed = 0;
  float maxMotorTorque = 10000;
  void Fields(FieldVisitor& v);
};

// Wheel suspension: a spring along `angle` (degrees, in the world when the joint is
// made). A frequency of zero makes the suspension rigid.
struct JointSuspension2D {
  float dampingRatio = 0.7f;
  float frequency = 2;
  float angle = 90;
  void Fields(FieldVisitor& v);
};

// Hinge limits in degrees, relative to the angle between the bodies when made.
struct JointAngleLimits2D {
  float min = 0;
  float max = 359;
  void Fields(FieldVisitor& v);
};

}  // namespace eng
