#pragma once
// The laser: every half second it looks along the live enemies for one less than 10
// ahead of it with nothing but enemies in between, and zaps it with a short beam. It
// never fires while the dragon is underground.
#include <array>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"
#include "platform/physics/PhysicsTypes.h"

namespace eng {
class Collider2D;
class GameObject;
class LineRenderer;
class Transform;
}  // namespace eng

class laserSmok : public eng::Component {
 public:
  static constexpr float kZasieg = 10;  // how far ahead it looks
  static constexpr int kKlatkiPromienia = 7;

  eng::Ref<eng::LineRenderer> LineRenderr;
  eng::LayerMask MaskaEnemy;
  std::array<eng::RaycastHit2D, 1> RayT{};
  std::string AudioFire = "beep_zap_fun_03";
  eng::Ref<eng::GameObject> Cel;     // the marker on the target
  eng::Ref<eng::GameObject> CelOko;  // the glow at the laser
  bool inFire = false;
  int Strzaly = 0;  // zaps that hit, for the checks

  // One look along the live enemies; fires at the first one it may and says whether it did.
  bool Sprawdz();

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;

 private:
  eng::Sequence PetlaE();
  eng::Sequence StrzalE(eng::Ref<eng::Collider2D> cel);
  static bool DragonPodZiemia();
  void Pokaz(bool promien, bool cel, bool oko);
};
