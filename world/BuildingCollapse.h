#pragma once
// The numbers of a building's collapse: how far and how long its body sinks, where a
// collapse probe looks, and where a rubble heap starts and ends its rise.
#include "platform/core/Math.h"

namespace eng {
class Transform;
}  // namespace eng

namespace BuildingCollapse {

// A body sinks a quarter of a second per unit.
inline constexpr float kSekundyNaJednostke = 0.25f;
// A rubble heap rises this far, out of the ground to its point.
inline constexpr float kWzniesienieGruzu = 3;

struct Opadanie {
  float dy = 0;       // the container's vertical move (negative sinks it)
  float sekundy = 0;  // its duration
};

// The container moves by its own world height minus the end marker's: a marker above
// it sinks the building by the difference.
Opadanie Zmierz(const eng::Transform& kontener, const eng::Transform& koniec);

// A random probe point over the building's foot `Poz`: 3.5 to either side, up to 4.5
// above.
eng::Vec3 PunktProby(eng::Vec3 Poz);

// A rubble heap at the point `(x, y)`, lifted by `r`: from under the ground to there.
inline eng::Vec3 StartGruzu(eng::Vec3 punkt, float r) {
  return {punkt.x, punkt.y + r - kWzniesienieGruzu, 0};
}
inline eng::Vec3 KoniecGruzu(eng::Vec3 punkt, float r) { return {punkt.x, punkt.y + r, 0}; }

}  // namespace BuildingCollapse
