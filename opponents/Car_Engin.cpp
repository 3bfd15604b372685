/*
 * Runs an enemy car as a set of states, each with a coroutine that loops once a frame for as long
 * as its state lasts. The loops write a wanted motor speed to `speed`, Update smooths it into
 * `speedSmoth`, and Silnik passes the smoothed value to the wheel joints, so the motor trails
 * every decision a little. A spawn leads through one frame of free roll into Stop, and from there
 * the dragon's approach starts RunR.
 */
#include "opponents/Car_Engin.h"

#include <algorithm>
#include <cmath>

#include "core/AudioLinks.h"
#include "core/LevelLinks.h"
#include "core/PositionalSound.h"
#include "core/RunCounters.h"
#include "opponents/OddajDoPuli.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/WheelJoint2D.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "player/Player.h"

REGISTER_COMPONENT(Car_Engin);

namespace {
// Torque limit for driving as well as braking; only the wanted speed tells the two apart.
constexpr float kMomentHamulca = 1000;
constexpr float kPiskPonad = 2;      // the tyres screech when a car stops faster than this
constexpr float kDogonienie = 0.1f;  // the catch-up line, left on the screen

float Glosnosc(eng::Vec3 at) {
  PositionalSound* m = PositionalSound::instance;
  return m ? m->OdlVel(at) : 1.0f;
}
}  // namespace

void Car_Engin::Fields(eng::FieldVisitor& v) {
  v("SetMaxVel", SetMaxVel);
  v("Rig", Rig);
  v("SpeetSet", SpeetSet);
  v("speed", speed);
  v("ExtraSpeedSet", ExtraSpeedSet);
  v("JakSzybkoWytracaExtrSp", JakSzybkoWytracaExtrSp);
  v("PrzyspieszenieAudio", PrzyspieszenieAudio);
  v("PartDymSpeed", PartDymSpeed);
  v("WhenStop", WhenStop);
  v("OdlWhenRun", OdlWhenRun);
  v("NaEkrKiedyZaczZwalnia", NaEkrKiedyZaczZwalnia);
  v("NaEktKiedyZnowDostExSp", NaEktKiedyZnowDostExSp);
  v("IleRazyExtraSpe", IleRazyExtraSpe);
  v("WlaczGdyJedznie", WlaczGdyJedznie);
  v("DodajDoKam", DodajDoKam);
  v("RudzajODrazu", RudzajODrazu);
  v("Glosny", Glosny);
}

// The engine's source is taken at creation, so the first enable can already play it.
void Car_Engin::Awake() {
  trans = &transform();
  Audioo = GetComponent<eng::AudioSource>();
  if (Audioo) Audioo->SetMinDistance(30);
  if (!Rig) Rig = GetComponent<eng::Rigidbody2D>();
  // The first OnEnable reads this state as the one to resume, so the run loop begins before Start
  // switches the car to Stop.
  loop_.Poczatek(State::RunR);
}

void Car_Engin::Start() {
  MyState(State::Stop);
  // The spreads are added to the set values in place, so a second draw would pile up on the first.
  // SetMaxVel takes effect only once OnSpawned copies it to MaxVel.
  if (rozrzucone_) return;
  rozrzucone_ = true;
  ExtraSpeedSet += static_cast<float>(eng::Random::Range(-100, 100));
  SetMaxVel += eng::Random::Range(-5.5f, 5.5f);
  NaEkrKiedyZaczZwalnia += eng::Random::Range(-0.09f, 0.09f);
  JakSzybkoWytracaExtrSp += eng::Random::Range(-20.5f, 20.5f);
}

void Car_Engin::OnEnable() {
  const State was = loop_.Get();
  // Going through Start makes the return to the earlier state a real change, so MyState launches
  // its coroutine again.
  loop_.Poczatek(State::Start);
  MyState(was);
  IleRazyExtraSpeTemp = IleRazyExtraSpe;
}

// Clears the smoothing so a reused car does not carry the motor speed of its last life into the
// new one.
void Car_Engin::OnSpawned() {
  speedSmoth = 0;
  SmothV = 0;
  ExtraSpeed = ExtraSpeedSet;
  MaxVel = SetMaxVel;
  StartSequence(StartPoczatek());
}

// Keeps a disabled car out of the list of racers.
void Car_Engin::OnDisable() {
  if (LevelLinks::ListaTrans* lista = LevelLinks::ListaCarScigaczy())
    OddajDoPuli::UsunZListy(*lista, transform());
}

void Car_Engin::Update() {
  speedSmoth = eng::mathf::SmoothDamp(speedSmoth, speed, SmothV, 0.2f,
                                      static_cast<float>(eng::Time::deltaTime()));
}

// Starts the coroutine of the new state; the old one ends by itself when it next checks the state.
// RunL leaves the WlaczGdyJedznie objects as they were, and Jump and Start have no loop, so the
// wheels keep their last motor setting.
void Car_Engin::MyState(State s) {
  if (!loop_.Zmien(s)) return;
  switch (s) {
    case State::RunR:
      for (auto& o : WlaczGdyJedznie) {
        if (o) o->SetActive(true);
      }
      StartSequence(RunRE());
      break;
    case State::Stop:
      for (auto& o : WlaczGdyJedznie) {
        if (o) o->SetActive(false);
      }
      StartSequence(StopE());
      break;
    case State::RunL:
      StartSequence(RunLE());
      break;
    case State::Jump:
    case State::Start:
      break;
  }
}

// Zero torque lets the wheels turn freely, while a speed near zero with full torque holds them as
// a brake.
void Car_Engin::Silnik(float motorSpeed, float torque) {
  jointMotor.motorSpeed = motorSpeed;
  jointMotor.maxMotorTorque = torque;
  for (auto& j : wheelsJ) {
    if (eng::WheelJoint2D* w = j.get()) w->SetMotor(jointMotor);
  }
}

float Car_Engin::PozNeEkranie() const {
  eng::Camera* cam = eng::Camera::main();
  // Without a camera the car counts as mid-screen, between the default lines of 0.1 and 0.7, so it
  // neither catches up nor stops.
  if (!cam) return 0.5f;
  return cam->WorldToViewportPoint(transform().position()).x;
}

float Car_Engin::DystOdPlayera() const {
  Player* gracz = Player::instance.get();
  // The distance is signed, so a car the dragon has already passed also counts as close. Without a
  // dragon the huge value keeps a waiting car waiting.
  if (!gracz || !gracz->trans) return 100000;
  return transform().position().x - gracz->trans->position().x;
}

void Car_Engin::Przyspieszenie() {
  if (!PrzyspieszenieAudio.empty()) {
    AudioLinks::Audio4S(eng::AudioSystem::Get().LoadClip(PrzyspieszenieAudio),
                        eng::Random::Range(0.89f, 1.22f), 1);
  }
  if (PartDymSpeed) PartDymSpeed->Play();
}

eng::Sequence Car_Engin::StartPoczatek() {
  loop_.Poczatek(State::Start);
  co_await eng::NextFrame();
  Silnik(speedSmoth, 0);  // one frame of free roll
  MyState(State::Stop);
}

eng::Sequence Car_Engin::StopE() {
  // Allows one catch-up sound for the next run.
  ileRazyTabi = 0;
  if (Audioo) Audioo->Stop();
  const float vx = Rig ? Rig->velocity().x : 0;
  if (Glosny) {
    AudioLinks::Audio1FromString("opona2", eng::Random::Range(0.89f, 1.23f), 1);
  } else if (std::fabs(vx) > kPiskPonad && DystOdPlayera() > OdlWhenRun) {
    AudioLinks::Audio1FromString("opona2", eng::Random::Range(0.89f, 1.23f),
                                 Glosnosc(transform().position()));
  }
  // The first look for the dragon comes a frame later, so a car stopped at the stop
  // line with the dragon close does not start and stop again within one frame.
  co_await eng::NextFrame();
  while (loop_.Jest(State::Stop)) {
    speed = 0;
    // The wanted speed is 0 at once, but the motor gets the smoothed value, so the brake comes on
    // gradually.
    Silnik(speedSmoth, kMomentHamulca);
    if (DystOdPlayera() < OdlWhenRun || RudzajODrazu) {
      Przyspieszenie();
      eng::RunSummary::Add(RunCounters::CarStarts, 1);
      MyState(State::RunR);
      co_return;
    }
    co_await eng::NextFrame();
  }
}

eng::Sequence Car_Engin::RunRE() {
  if (Audioo) Audioo->Play();
  while (loop_.Jest(State::RunR)) {
    const float vx = Rig ? Rig->velocity().x : 0;
    if (Audioo) {
      Audioo->SetVolume(Glosny ? 1 : 2 * Glosnosc(transform().position()));
      // Pitch follows speed within limits: 5 units a second gives 0.5, 25 is held at 2, and a
      // standing car idles at 0.1.
      Audioo->SetPitch(std::clamp(std::fabs(vx) / 10, 0.1f, 2.0f));
    }
    // Recomputed from the base values every frame, so the halving further down does not build up.
    speed = -(SpeetSet + ExtraSpeed);
    if (ExtraSpeed > 0)
      ExtraSpeed -= JakSzybkoWytracaExtrSp * static_cast<float>(eng::Time::deltaTime());
    const float ekr = PozNeEkranie();
    if (vx < MaxVel && ekr < NaEkrKiedyZaczZwalnia) {
      speed = -(SpeetSet + ExtraSpeed);
      Silnik(speedSmoth, kMomentHamulca);
    }
    // Half power when too fast or past the slow-down line. Before that line, between MaxVel and
    // 1.2 times it (200 to 240 for a limit of 200), neither branch runs and the joints keep their
    // last setting.
    if (vx > 1.2f * MaxVel || ekr > NaEkrKiedyZaczZwalnia) {
      speed = -(0.5f * SpeetSet + 0.5f * ExtraSpeed);
      Silnik(speedSmoth, kMomentHamulca);
    }
    if (ekr < kDogonienie) {
      ExtraSpeed = ExtraSpeedSet;
      // The boost is refilled on each frame spent behind the line, but the sound and the counter
      // come once per run.
      if (ileRazyTabi == 0 && !PrzyspieszenieAudio.empty()) {
        ++ileRazyTabi;
        eng::RunSummary::Add(RunCounters::Catchups, 1);
        Przyspieszenie();
      }
    }
    // A second refill with its own line, useful when that line lies further into the screen. It
    // waits until under half the boost is left and uses up one of the refills OnEnable restored.
    if (ekr < NaEktKiedyZnowDostExSp && IleRazyExtraSpeTemp > 0 &&
        ExtraSpeed < 0.5f * ExtraSpeedSet) {
      ExtraSpeed = ExtraSpeedSet;
      --IleRazyExtraSpeTemp;
    }
    // A RudzajODrazu car is exempt, since StopE would send it off again straight away.
    if (ekr > WhenStop && !RudzajODrazu) {
      MyState(State::Stop);
      co_return;
    }
    co_await eng::NextFrame();
  }
}

eng::Sequence Car_Engin::RunLE() {
  co_await eng::NextFrame();
  while (loop_.Jest(State::RunL)) {
    speed = -(SpeetSet + ExtraSpeed);
    // `speed` keeps the negative sign used for driving right, and the minus here turns the wheels
    // the other way. There is no speed limit or screen check; only a change of state ends this
    // run.
    Silnik(-speedSmoth, kMomentHamulca);
    co_await eng::NextFrame();
  }
}

void Car_Engin::Zabij() {
  if (Audioo) Audioo->Stop();
  // Poczatek sets the state without starting a loop, and the loop that was running ends at its
  // next check instead of setting the motor again.
  loop_.Poczatek(State::Start);
  speed = 0;
  Silnik(speedSmoth, kMomentHamulca);
}

void Car_Engin::BrakKierowcy() {
  loop_.Poczatek(State::Start);
  // Leaves the state loop as Zabij does, but with zero torque, so nothing holds the wheels.
  Silnik(speedSmoth, 0);
  eng::Log::Debug("Car_Engin: '", gameObject().name(), "' lost its driver");
}

void Car_Engin::Methods(eng::MethodTable& t) {
  t.Add("Zabij", &Car_Engin::Zabij);
  t.Add("BrakKierowcy", &Car_Engin::BrakKierowcy);
}
