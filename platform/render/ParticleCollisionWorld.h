#pragma once
// How particles find the world's colliders: one ray cast per moving particle and step,
// against the colliders on the layers of the system's collision mask. The physics
// module installs the cast through the 2D physics world; tests may install their own.
#include <cstdint>
#include <functional>

#include "platform/core/Math.h"

namespace eng {

class Collider2D;
class GameObject;

struct ParticleRayHit {
  Vec2 point;
  Vec2 normal;
  float fraction = 0;  // 0..1 along the cast
  Collider2D* collider = nullptr;
  GameObject* object = nullptr;
};

// True with the nearest hit between `from` and `to`.
using ParticleRaycast =
    std::function<bool(Vec2 from, Vec2 to, uint32_t layerMask, ParticleRayHit& hit)>;

class ParticleCollisionWorld {
 public:
  // A cast used instead of the world's (tests, tools); an empty one restores the world's.
  static void SetRaycast(ParticleRaycast cast);
  // The world's own cast, through the 2D physics (set once at start-up).
  static void SetDefaultRaycast(ParticleRaycast cast);
  static bool hasRaycast();
  static bool Cast(Vec2 from, Vec2 to, uint32_t layerMask, ParticleRayHit& hit);
};

}  // namespace eng
