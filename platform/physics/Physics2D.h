#pragma once
// The game's entry to 2D physics settings and queries, in the usual engine style.
//
// Masks are layer bits (1 << layer). Queries see trigger colliders while
// queriesHitTriggers is on (the default); rays starting inside a collider report it at
// distance zero while queriesStartInColliders is on (the default). Queries first apply
// transform moves the game made since the last step (autoSyncTransforms, default on).
// Results that list several colliders are in the colliders' creation order (rays: by
// distance), each collider once.
#include <span>
#include <vector>

#include "platform/physics/PhysicsTypes.h"

namespace eng {

class Physics2D {
 public:
  static Vec2 gravity();
  static void SetGravity(Vec2 g);

  static void SetLayerCollision(int layerA, int layerB, bool collide);
  static bool GetLayerCollision(int layerA, int layerB);
  // The same, the other way round, as the game's code says it.
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true) {
    SetLayerCollision(layerA, layerB, !ignore);
  }
  static bool GetIgnoreLayerCollision(int layerA, int layerB) {
    return !GetLayerCollision(layerA, layerB);
  }
  static uint32_t GetLayerCollisionMask(int layer);
  static void SetLayerCollisionMask(int layer, uint32_t mask);

  static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool on);
  static bool queriesStartInColliders();
  static void SetQueriesStartInColliders(bool on);
  static bool autoSyncTransforms();
  static void SetAutoSyncTransforms(bool on);
  static void SyncTransforms();

  // The closest hit along the ray, or none.
  static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = kInfinity,
                              uint32_t layerMask = kDefaultRaycastLayers);
  // Hits in order of distance into `results`; returns how many were written.
  static int RaycastNonAlloc(Vec2 origin, Vec2 direction, std::span<RaycastHit2D> results,
                             float distance = kInfinity,
                             uint32_t layerMask = kDefaultRaycastLayers);
  static std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction,
                                              float distance = kInfinity,
                                              uint32_t layerMask = kDefaultRaycastLayers);
  static RaycastHit2D Linecast(Vec2 start, Vec2 end, uint32_t layerMask = kDefaultRaycastLayers);

  static Collider2D* OverlapPoint(Vec2 point, uint32_t layerMask = kDefaultRaycastLayers);
  static std::vector<Collider2D*> OverlapPointAll(Vec2 point,
                                                  uint32_t layerMask = kDefaultRaycastLayers);
  static int OverlapPointNonAlloc(Vec2 point, std::span<Collider2D*> results,
                                  uint32_t layerMask = kDefaultRaycastLayers);

  static Collider2D* OverlapCircle(Vec2 point, float radius,
                                   uint32_t layerMask = kDefaultRaycastLayers);
  static std::vector<Collider2D*> OverlapCircleAll(Vec2 point, float radius,
                                                   uint32_t layerMask = kDefaultRaycastLayers);
  static int OverlapCircleNonAlloc(Vec2 point, float radius, std::span<Collider2D*> results,
                                   uint32_t layerMask = kDefaultRaycastLayers);

  // A box of `size` centred on `point`, turned by `angle` degrees.
  static Collider2D* OverlapBox(Vec2 point, Vec2 size, float angle,
                                uint32_t layerMask = kDefaultRaycastLayers);
  static std::vector<Collider2D*> OverlapBoxAll(Vec2 point, Vec2 size, float angle,
                                                uint32_t layerMask = kDefaultRaycastLayers);
  static int OverlapBoxNonAlloc(Vec2 point, Vec2 size, float angle, std::span<Collider2D*> results,
                                uint32_t layerMask = kDefaultRaycastLayers);
};

}  // namespace eng
