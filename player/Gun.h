#pragma once
// The princess's own gun: it aims her at the car or flyer in its sight, shows the marker
// on it and fires as her fire pose asks; a surfacing reloads and looks afresh.
#include "core/WeaponClass.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"

namespace eng {
class Collider2D;
class ParticleSystem;
class Transform;
}  // namespace eng
class CelTarget;
class KsiezAnim;

class Gun : public eng::Component {
 public:
  enum class State : int { Start = 0, SzukamCelu = 1, BrakAmmo = 2, Strzelam = 3, Laduje = 4 };

  inline static eng::Ref<Gun> instance;

  eng::Ref<CelTarget> CelTargetSkr;
  eng::Ref<eng::Transform> TargetCel;
  State myStateT = State::Start;
  eng::Ref<eng::ParticleSystem> GunPart;
  eng::Ref<eng::ParticleSystem> GunMuzzle;
  eng::AssetRef<WeaponClass> WybranaBron{"Data/Guns/Gun1"};
  eng::Ref<KsiezAnim> KasiazAnimSkr;
  eng::Ref<eng::Collider2D> MyKollider;
  bool FireT = false;
  bool BylPodZiemiaT = false;

  State myState() const { return myStateT; }
  void SetMyState(State s) { myStateT = s; }
  bool Fire() const { return FireT; }
  // Also her state machine's "Fire".
  void SetFire(bool on);
  bool BylPodZiemia() const { return BylPodZiemiaT; }
  // Surfacing reloads and drops the target.
  void SetBylPodZiemia(bool pod);

  // One shot, as her fire pose calls it.
  void StrzelamE();

  void Fields(eng::FieldVisitor& v) override;
  static void Methods(eng::MethodTable& t);
  void Start() override;
  void OnDestroy() override;
  void OnTriggerEnter2D(eng::Collider2D& other) override;
  void OnTriggerExit2D(eng::Collider2D& other) override;

 private:
  eng::Sequence StartE();
  eng::Sequence CoKlatkeE();
  eng::Sequence StrzalE();
  eng::Sequence UsunCelE();
  void UsunCel();
  void PokazZnacznik(bool on);
  static bool JestCelem(const eng::GameObject& o);
};
