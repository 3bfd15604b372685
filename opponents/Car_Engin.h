#pragma once
// The drive of an enemy car. A car waits by the road until the dragon comes close, then
// races off to the right ahead of it, easing off past the slow-down line or when too
// fast, stopping in the right part of the screen, and getting its extra speed back each
// time the dragon pushes it to the left edge. Cut-scenes may send it left. The wheels'
// motors take a negative speed to roll the car towards +x.
#include <vector>

#include <string>
#include "opponents/StateLoop.h"
#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"
#include "platform/physics/PhysicsTypes.h"

namespace eng {
class AudioSource;
class GameObject;
class ParticleSystem;
class Rigidbody2D;
class Transform;
class WheelJoint2D;
}  // namespace eng

class Car_Engin : public eng::Component {
 public:
  enum class State { RunR = 0, Stop = 1, RunL = 2, Jump = 3, Start = 4 };

  std::vector<eng::Ref<eng::WheelJoint2D>> wheelsJ;  // handed over by the car body
  eng::JointMotor2D jointMotor;
  float SetMaxVel = 200;
  float MaxVel = 200;
  eng::Ref<eng::Rigidbody2D> Rig;
  float SpeetSet = 10;
  float speed = 500;
  float speedSmoth = 0;
  float SmothV = 0;
  float ExtraSpeedSet = 0;
  float ExtraSpeed = 0;
  float JakSzybkoWytracaExtrSp = 80;
  eng::Ref<eng::Transform> trans;
  std::string PrzyspieszenieAudio;  // clip name, or none
  eng::Ref<eng::ParticleSystem> PartDymSpeed;
  eng::Ref<eng::AudioSource> Audioo;
  float WhenStop = 0.7f;
  float OdlWhenRun = 4.5f;
  float NaEkrKiedyZaczZwalnia = 0.7f;
  float NaEktKiedyZnowDostExSp = 0.1f;
  int IleRazyExtraSpe = 10000;
  int IleRazyExtraSpeTemp = 10000;
  std::vector<eng::Ref<eng::GameObject>> WlaczGdyJedznie;
  bool DodajDoKam = false;
  bool dDodanyDoKam = false;
  bool RudzajODrazu = false;
  bool Glosny = false;
  int ileRazyTabi = 0;

  State MyState() const { return loop_.Get(); }
  void MyState(State s);
  int MyStateT() const { return loop_.MyStateT; }

  // The car died: no drive, brakes on.
  void Zabij();
  // The driver died: the car rolls free until it is spawned again.
  void BrakKierowcy();

  // Where the car is across the screen: 0 the left edge, 1 the right.
  float PozNeEkranie() const;
  // The car's x less the dragon's; far ahead without a dragon.
  float DystOdPlayera() const;

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnSpawned() override;
  void OnDisable() override;
  void Update() override;
  static void Methods(eng::MethodTable& t);

 private:
  eng::Sequence StartPoczatek();
  eng::Sequence StopE();
  eng::Sequence RunRE();
  eng::Sequence RunLE();
  void Silnik(float motorSpeed, float torque);
  void Przyspieszenie();

  StateLoop<State> loop_;
  bool rozrzucone_ = false;  // the per-car spreads are drawn once
};
