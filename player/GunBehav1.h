#pragma once
// A pickup gun: once mounted it fires straight ahead every `TimePrzerwa` seconds while
// the dragon is above ground, and after `HowLong` seconds it is used up.
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"

class GunAnim;

class GunBehav1 : public eng::Component {
 public:
  eng::Ref<GunAnim> GunAnimSkr;
  int HowLong = 20;
  float TimePrzerwa = 0.2f;
  float AngleFire = 350;
  bool InFire = false;

  // The rider's message once the gun sits in her hand.
  void StartGun();

  void Fields(eng::FieldVisitor& v) override;
  static void Methods(eng::MethodTable& t);
  void Awake() override;

  // The seconds from the first shot of a burst to the next, for the checks.
  static constexpr float kDoPierwszegoStrzalu = 0.3f;
  static constexpr float kPowrotPocisku = 7;

 private:
  eng::Sequence CoKlatkeE();
  eng::Sequence StrzelanieE();
  eng::Sequence StrzalE();
  eng::Sequence KoniecE();
  void WystawPocisk(const eng::TemplateRef& szablon, eng::Transform* lufa);
};
