#pragma once
// What the breakable props share: the count of broken props, which side of the screen's
// right edge a prop stands on, the speed its pieces fly off at, and going back to the
// world pool (or just off, for a prop placed in a segment rather than spawned).
#include "platform/core/Math.h"

namespace eng {
class GameObject;
}  // namespace eng

namespace Rekwizyt {

// One prop broken, for the run's summary.
void Policz();

// Left of the right screen-edge marker: a prop the player can see or has passed. Without
// a marker nothing is.
bool LewoOdKrawedzi(eng::Vec3 poz);

// The speed pieces fly off at when the dragon at speed `v` breaks a prop, `r` a whole
// number from -1 to 9: slow dragons throw them at twice their speed, middling ones at the
// prop's own throw, fast ones at one and a half times their speed. Both bounds belong to
// the slower rule: 10 throws at 2v + r, `silaWyrzuty` at silaWyrzuty + r.
float PredkoscKawalkow(float v, float silaWyrzuty, int r);

// The dragon body's velocity; zero without a dragon.
eng::Vec2 PredkoscSmoka();
bool JestSmok();

// Back to the world pool when the pool handed it out; otherwise (a prop placed straight
// in a segment) switched off, so that it leaves the view all the same.
void Oddaj(eng::GameObject& o);

// The wall colour debris is tinted with.
eng::Color KolorMuru();

}  // namespace Rekwizyt
