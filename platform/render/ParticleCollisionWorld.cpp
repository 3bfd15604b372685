/*
 * Holds one pair of ray casts for the whole program and runs the override when one is installed,
 * else the world's; with neither, a cast reports no hit and leaves the result untouched.
 */
#include "platform/render/ParticleCollisionWorld.h"

namespace eng {
namespace {
struct Casts {
  ParticleRaycast override;
  ParticleRaycast world;
  const ParticleRaycast& current() const { return override ? override : world; }
};
Casts& Current() {
  // Built on first use, so installing a cast during start-up works in any order.
  static Casts casts;
  return casts;
}
}  // namespace

void ParticleCollisionWorld::SetRaycast(ParticleRaycast cast) {
  Current().override = std::move(cast);
}

void ParticleCollisionWorld::SetDefaultRaycast(ParticleRaycast cast) {
  Current().world = std::move(cast);
}

bool ParticleCollisionWorld::hasRaycast() { return static_cast<bool>(Current().current()); }

bool ParticleCollisionWorld::Cast(Vec2 from, Vec2 to, uint32_t layerMask, ParticleRayHit& hit) {
  const ParticleRaycast& c = Current().current();
  return c && c(from, to, layerMask, hit);
}

}  // namespace eng
