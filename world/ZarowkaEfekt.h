#pragma once
// The tower's bulb on the interface: it grows over the bulb in the world, pulses, flies
// to the dragon and ends the run with the bulb panel. It runs on the real clock, so the
// slow motion of the bulb's close-up does not hold it back.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"
#include "platform/tween/TweenHandle.h"

namespace eng {
class Camera;
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace eng

class ZarowkaEfekt : public eng::Component {
 public:
  eng::Ref<eng::Transform> trans;
  eng::Ref<eng::Camera> worldCamera;
  eng::Ref<eng::Camera> guiCamera;
  eng::Ref<eng::Transform> target;
  eng::Vec3 Poz;
  eng::Ref<eng::Transform> Kontener;
  eng::Ref<eng::ParticleSystem> PartStars;
  eng::Ref<eng::ParticleSystem> PartGlow;
  eng::Ref<eng::ParticleSystem> PartLinie;
  eng::Ref<eng::GameObject> Zarowka;
  eng::TweenHandle T;
  eng::TweenHandle T1;
  eng::TweenHandle T2;
  bool SledzPoz = false;
  float naliczanie = 0;
  bool Koniec = false;

  void Dalej1();
  // Ends the run; once, whichever of the pulse and the flight comes first.
  void Dalej2();
  void Dalej3();
  void Usun();

  void Fields(eng::FieldVisitor& v) override;
  static void Methods(eng::MethodTable& t);
  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;

 private:
  eng::Vec3 NaEkranie(eng::Vec3 world) const;
  void ZabijTweeny();
};
