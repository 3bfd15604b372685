#pragma once
// The homing rocket: it loops once after launch, then every half second looks for the
// nearest enemy ahead of the dragon and still on screen, and chases it, wobbling a little
// while it has nothing to chase.
#include <array>
#include <span>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"

namespace eng {
class Collider2D;
class ParticleSystem;
class Rigidbody2D;
class Transform;
}  // namespace eng

class RakietaNaprow : public eng::Component {
 public:
  float Speed = 20;
  float speedAngle = 0.5f;  // turning smoothing time
  float Primien = 10;       // search radius
  float period = 0.1f;      // how often the wobble changes
  eng::LayerMask Wrogowie;
  std::array<eng::Collider2D*, 20> Kol{};
  eng::Ref<eng::ParticleSystem> PartSmoke;
  eng::Ref<eng::ParticleSystem> PartFire;
  std::string PrzeyspAudio = "SPACE_WARP_";
  eng::Ref<eng::Rigidbody2D> Rig;

  eng::Ref<eng::Transform> Target;
  int PotenTargets = 0;
  float Angle = 0;
  float AngleSmoth = 0;
  float Vel = 0;
  float SpeedTemp = 0;
  float speedAngleTemp = 0.5f;
  bool Szukaj = false;
  bool Stop = false;
  float TimeT = 0;
  float nextActionTime = 0;
  int RandKont = 0;

  // Of the colliders found, the nearest to `z` among those right of `graczX` and left of
  // `prawaKrawedz`; nullptr when none is.
  static eng::Collider2D* WybierzCel(std::span<eng::Collider2D* const> znalezione, eng::Vec3 z,
                                     float graczX, float prawaKrawedz);
  // Looks round once, as the half-second search does.
  void Szukanie();

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  eng::Sequence PetlaE();
  eng::Sequence SzukajE();
  void Porzuc();
};
