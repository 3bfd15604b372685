#pragma once
// The short-lived bomb the dragon sets off when it bursts out of the ground; the run hub
// moves it there and switches it on for a tenth of a second. A car (or a car's tyre) it
// touches is lifted by the power of the dive and hurt, and the dragon recoils; an animal
// it touches dies. Either way the bomb is spent.
#include "platform/core/Component.h"

namespace eng {
class Collider2D;
}  // namespace eng

class Car_;

class BombaDragon : public eng::Component {
 public:
  void OnTriggerEnter2D(eng::Collider2D& other) override;

 private:
  void PodrzucAuto(Car_& car);
};
