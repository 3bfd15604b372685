// Particles hit the world's 2D colliders through the physics module's line casts.
#include "platform/render/ParticleCollisionWorld.h"

#if __has_include("platform/physics/Physics2D.h")
#include "platform/core/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"

namespace eng {
namespace {

// Writes to `out` only on a hit, so a miss leaves the caller's struct as it was.
bool CastThroughPhysics(Vec2 from, Vec2 to, uint32_t mask, ParticleRayHit& out) {
  if (!Engine::Exists()) return false;
  RaycastHit2D hit = Physics2D::Linecast(from, to, mask);
  if (!hit) return false;
  out.point = hit.point;
  out.normal = hit.normal;
  out.fraction = hit.fraction;
  out.collider = hit.collider;
  out.object = &hit.collider->gameObject();
  return true;
}

// The bool exists so that a namespace-scope initialiser can run: initialising it registers the
// cast, with no call needed from elsewhere.
const bool g_installed = [] {
  ParticleCollisionWorld::SetDefaultRaycast(&CastThroughPhysics);
  return true;
}();

}  // namespace
}  // namespace eng
#endif
