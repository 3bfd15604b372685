/*
 * Turns world positions into the figures of a collapse; it reads the transforms and moves nothing.
 */
#include "world/BuildingCollapse.h"

#include <cmath>

#include "platform/core/Random.h"
#include "platform/core/Transform.h"

namespace BuildingCollapse {

Opadanie Zmierz(const eng::Transform& kontener, const eng::Transform& koniec) {
  Opadanie o;
  o.dy = kontener.position().y - koniec.position().y;
  // The absolute value keeps the time positive for a sink, where dy is negative.
  o.sekundy = std::fabs(o.dy) * kSekundyNaJednostke;
  return o;
}

eng::Vec3 PunktProby(eng::Vec3 Poz) {
  float a = eng::Random::Range(-3.5f, 3.5f);
  float b = eng::Random::Range(0.0f, 4.5f);
  return {Poz.x + a, Poz.y + b, 0};
}

}  // namespace BuildingCollapse
