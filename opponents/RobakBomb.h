#pragma once
// A weaving flying bomb: a fast launch to the left that curves back, five up-and-down
// weaves, then a long drift back to the left, and from then on one weave per drift.
// Each spawn starts the pattern again with clean trails.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"

namespace eng {
class ParticleSystem;
class Rigidbody2D;
class TrailRenderer;
}  // namespace eng

class RobakBomb : public eng::Component {
 public:
  // One leg of the flight: how fast its progress grows, where it ends, how much of the
  // remaining difference each frame steers away (progress times `udzial`, at most 1),
  // and the velocity it steers towards.
  struct Faza {
    float tempo, koniec, udzial;
    eng::Vec2 cel;
  };
  static constexpr Faza kStart{1.5f, 1, 0.5f, {8, -10}};
  static constexpr Faza kGora{1.5f, 0.5f, 1, {9, 8}};
  static constexpr Faza kKoniec{0.1f, 1, 1, {-25, 5}};
  static constexpr eng::Vec2 kWylot{-30, 6};

  eng::Ref<eng::Rigidbody2D> Rig;
  std::vector<eng::Ref<eng::TrailRenderer>> Trails;
  eng::Ref<eng::ParticleSystem> SmokeTrail;
  int Powtorzenia = 5;
  float DolSpeed = -12;

  // The leg flying now, for the curious: 0 launch, 1 up, 2 down, 3 drift.
  int faza() const { return faza_; }

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;

 private:
  eng::Sequence Lot();
  eng::Sequence Leg(Faza f);
  int faza_ = 0;
  eng::Vec2 NewSpeed;
};
