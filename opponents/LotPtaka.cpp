/*
 * Steers a drone at the dragon in FixedUpdate. Each step turns it towards CelPodrozy, picks the
 * next goal and speed from the dragon's position, lets Laserem raise that goal near the ground,
 * and sets the body's rotation and velocity. OnEnable resets the flight and leci_ gates it.
 * Contacts end in Wylacz, which blows the drone up and returns it to the pool.
 */
#include "opponents/LotPtaka.h"

#include <cmath>

#include "core/AudioLinks.h"
#include "core/EffectService.h"
#include "core/Layers.h"
#include "core/RunCounters.h"
#include "opponents/OddajDoPuli.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/RunSummary.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"
#include "player/Dragon.h"

REGISTER_COMPONENT(LotPtaka);

void LotPtaka::Fields(eng::FieldVisitor& v) {
  v("PartGround", PartGround);
  v("PivotLaser", PivotLaser);
  v("Laser", Laser);
  v("Rig", Rig);
  v("SpeedX", SpeedX);
  v("AngleSpeed", AngleSpeed);
  v("MaxOdlZimieSet", MaxOdlZimieSet);
  v("MinOdlZimieSet", MinOdlZimieSet);
  v("AudioBid", AudioBid);
  v("MAskaZiemi", MAskaZiemi);
  v("Paliwo", Paliwo);
}

void LotPtaka::Methods(eng::MethodTable& t) {
  t.Add("Wylacz", &LotPtaka::Wylacz);
  t.Add("WlaczonyLaser", &LotPtaka::WlaczonyLaser);
  t.Add("WYLLaser", &LotPtaka::WYLLaser);
}

void LotPtaka::Awake() {
  if (!Rig) Rig = gameObject().GetComponent<eng::Rigidbody2D>();
}

void LotPtaka::OnEnable() {
  if (PartGround) PartGround->Stop();
  MySpeed = 0;
  IleMaPaliwa = Paliwo;
  // Vel and Vel2 hold the smoothing state between steps, so a reused drone must not inherit them.
  Vel = Vel2 = 0;
  ZaBliskoZiemi = false;
  trans = &transform();
  leci_ = false;
  Dragon* d = Dragon::instance.get();
  if (!d) {
    Target = nullptr;
    // With no dragon to chase the drone goes straight back, and leci_ stays false so that
    // FixedUpdate does nothing.
    OddajDoPuli::Oddaj(gameObject());
    return;
  }
  Target = &d->transform();
  CelPodrozy = Target->position();
  leci_ = true;
}

void LotPtaka::FixedUpdate() {
  if (!leci_) return;
  const float dt = eng::Time::deltaTime();
  IleMaPaliwa -= dt;
  const eng::Vec3 p = transform().position();
  // The goal read here was left by the previous step. Laserem may raise it after the reset below,
  // so taking the angle between the two would lose the climb. The angle points from the goal to
  // the drone: a goal straight to the right gives 180 degrees.
  Angle = std::atan2(p.y - CelPodrozy.y, p.x - CelPodrozy.x) * 57.29578f;
  SmothAngle = eng::mathf::SmoothDampAngle(SmothAngle, Angle, Vel, AngleSpeed, dt);
  if (Target) {
    const eng::Vec3 t = Target->position();
    CelPodrozy = t;
    if (p.x < t.x) {
      SpeedxTemp = SpeedX;
    } else {
      SpeedxTemp = 0.8f * SpeedX;
      // Once level with the dragon or past it, the drone slows from 12 to 9.6 at the default
      // SpeedX and heads down and ahead: a dragon at (100, 30) gives the goal (120, 10).
      CelPodrozy = {t.x + 20, t.y - 20, 0};
    }
  }
  MySpeed = eng::mathf::SmoothDamp(MySpeed, SpeedxTemp, Vel2, 1, dt);
  // Without fuel the drone flies on, but Laserem no longer runs, so nothing lifts it off the
  // ground.
  if (IleMaPaliwa > 0) {
    Laserem(p);
  } else {
    if (PartGround) PartGround->Stop();
    if (Laser) Laser->SetActive(false);
  }
  if (Rig) {
    Rig->SetRotation(SmothAngle);
    const float a = SmothAngle / 57.29578f;
    // The minus signs undo the reversed angle: at 180 degrees the cosine is -1 and the drone moves
    // right.
    Rig->SetVelocity({-std::cos(a) * MySpeed, -std::sin(a) * MySpeed});
  }
}

// The laser down to the ground: burn marks where it meets it, and a pull up when the
// ground comes too near.
void LotPtaka::Laserem(eng::Vec3 p) {
  // By default the climb starts below a height of 4. After that first time ZaBliskoZiemi widens
  // the margin to 6, until OnEnable clears it.
  MaxOdlDoZiemi = ZaBliskoZiemi ? MaxOdlZimieSet : MinOdlZimieSet;
  eng::RaycastHit2D hit = eng::Physics2D::Raycast({p.x, p.y}, {0, -1}, 200, MAskaZiemi);
  Ray = hit ? 1 : 0;
  if (!hit) {
    if (PartGround) PartGround->Stop();
    return;
  }
  const eng::Vec3 punkt{hit.point.x, hit.point.y, 0};
  if (PivotLaser) PivotLaser->SetPosition(punkt);
  timeDelta += eng::Time::deltaTime();
  // The timer limits the burn marks to about ten a second, whatever the physics step.
  if (timeDelta > kCoIleCzad) {
    timeDelta = 0;
    if (EffectService* e = EffectService::instance)
      e->SpamCzaf(punkt, eng::Random::Range(0.9f, 2.22f));
  }
  if (PartGround) {
    PartGround->transform().SetPosition(punkt);
    PartGround->Play();
  }
  if (Laser) Laser->SetActive(true);
  if (hit.distance < MaxOdlDoZiemi && Target) {
    // Ground at height 3 under the drone and a dragon at x 50 give the goal (60, 10), which the
    // next step steers by.
    CelPodrozy = {Target->position().x + 10, hit.point.y + 7, 0};
    ZaBliskoZiemi = true;
  }
}

void LotPtaka::OnCollisionEnter2D(eng::Collision2D&) {
  if (gameObject().activeInHierarchy()) Wylacz();
}

void LotPtaka::OnTriggerEnter2D(eng::Collider2D& other) {
  if (!gameObject().activeInHierarchy()) return;
  // A solid collision blows the drone up whatever it touched; a trigger does so only on these
  // layers.
  switch (other.gameObject().layer()) {
    case Layers::DragonSecond.number:
    case Layers::DragonBody.number:
    case Layers::Metal.number:
    case Layers::Debris.number:
    case Layers::LooseBodies.number:
      Wylacz();
      break;
    default:
      break;
  }
}

void LotPtaka::Wylacz() {
  const eng::Vec3 p = transform().position();
  EffectService* e = EffectService::instance;
  if (e) e->BubleSpam(p, 15);
  if (AudioBid) {
    if (eng::AudioSource* s = AudioLinks::Audio4Source()) AudioBid->Play(*s, 1);
  }
  if (e) {
    e->ExplodSpam(p);
    e->BombaSpam(p, 6, 1);
    e->SkrawkiSpam(p, 10, {0, 0, 0, 1});
    e->BubleSpam(p, 15);
  }
  eng::RunSummary::Add(RunCounters::DronesBlown, 1);
  // Flight is stopped before the drone is handed back, so a late FixedUpdate cannot move it.
  leci_ = false;
  OddajDoPuli::Oddaj(gameObject());
}
