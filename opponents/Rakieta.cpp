/*
 * Flies a rocket from enabling to blast. Update burns fuel, smooths angle and speed and picks the
 * next goal; FixedUpdate only passes the result to the body. A collision leads to Wylacz, which
 * plays the blast and hands the rocket to OddajDoPuli. leci_ holds both updates back when no
 * dragon was found or the blast is over.
 */
#include "opponents/Rakieta.h"

#include <cmath>

#include "core/AudioEvent.h"
#include "core/AudioLinks.h"
#include "core/EffectService.h"
#include "core/HubLinks.h"
#include "core/RunCounters.h"
#include "opponents/OddajDoPuli.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/RunSummary.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "player/Dragon.h"

REGISTER_COMPONENT(Rakieta);

void Rakieta::Fields(eng::FieldVisitor& v) {
  v("Rig", Rig);
  v("SpeedX", SpeedX);
  v("AngleSpeed", AngleSpeed);
  v("MaxOdlZimieSet", MaxOdlZimieSet);
  v("MinOdlZimieSet", MinOdlZimieSet);
  v("MAskaZiemi", MAskaZiemi);
  v("Paliwo", Paliwo);
}

void Rakieta::Methods(eng::MethodTable& t) { t.Add("Wylacz", &Rakieta::Wylacz); }

void Rakieta::Awake() {
  if (!Rig) Rig = gameObject().GetComponent<eng::Rigidbody2D>();
}

void Rakieta::OnEnable() {
  MySpeed = 0;
  IleMaPaliwa = Paliwo;
  Vel = Vel2 = 0;
  ZaBliskoZiemi = false;
  trans = &transform();
  leci_ = false;
  Dragon* d = Dragon::instance.get();
  if (!d) {
    Target = nullptr;
    OddajDoPuli::Oddaj(gameObject());
    return;
  }
  Target = &d->transform();
  CelPodrozy = Target->position();
  leci_ = true;
  eng::RunSummary::Add(RunCounters::Rockets, 1);
}

void Rakieta::Update() {
  if (!leci_) return;
  const float dt = eng::Time::deltaTime();
  IleMaPaliwa -= dt;
  const eng::Vec3 p = transform().position();
  // The angle points from the goal to the rocket, and FixedUpdate negates it: a goal straight to
  // the right gives 180, and -cos(180) sends the rocket right.
  Angle = std::atan2(p.y - CelPodrozy.y, p.x - CelPodrozy.x) * 57.29578f;
  SmothAngle = eng::mathf::SmoothDampAngle(SmothAngle, Angle, Vel, AngleSpeed, dt);
  MySpeed = eng::mathf::SmoothDamp(MySpeed, SpeedX, Vel2, 1, dt);
  // Follows the angle step on purpose of order: the climb goal set below must last until the next
  // frame's angle, and refreshing earlier would wipe it out.
  if (Target) CelPodrozy = Target->position();
  // Without fuel the rocket flies on at the dragon but no longer dodges the ground.
  if (IleMaPaliwa <= 0) return;
  // With the defaults the first climb starts below 4, later ones below 6, as the flag holds for
  // the rest of the flight.
  MaxOdlDoZiemi = ZaBliskoZiemi ? MaxOdlZimieSet : MinOdlZimieSet;
  eng::RaycastHit2D hit = eng::Physics2D::Raycast({p.x, p.y}, {0, -1}, 200, MAskaZiemi);
  if (hit && hit.distance < MaxOdlDoZiemi) {
    // Ground at y = 2 and a dragon at x = 10 give the goal (60, 52).
    if (Target) CelPodrozy = {Target->position().x + 50, hit.point.y + 50, 0};
    ZaBliskoZiemi = true;
  }
}

void Rakieta::FixedUpdate() {
  if (!leci_ || !Rig) return;
  Rig->SetRotation(SmothAngle);
  const float a = SmothAngle / 57.29578f;
  Rig->SetVelocity({-std::cos(a) * MySpeed, -std::sin(a) * MySpeed});
}

void Rakieta::OnCollisionEnter2D(eng::Collision2D&) {
  // Stops a second collision from setting off another blast once the rocket is switched off.
  if (gameObject().activeInHierarchy()) Wylacz();
}

void Rakieta::Wylacz() {
  const eng::Vec3 p = transform().position();
  EffectService* e = EffectService::instance;
  if (e) e->BubleSpam(p, 15);
  if (AudioEvent* boom = HubLinks::ExploAudio()) {
    if (eng::AudioSource* s = AudioLinks::Audio4Source()) boom->Play(*s, 1);
  }
  if (e) {
    e->ExplodSpam(p);
    e->BombaSpam(p, 6, 1);
    e->SkrawkiSpam(p, 10, {1, 0, 0, 1});
    e->BubleSpam(p, 15);
  }
  eng::RunSummary::Add(RunCounters::RocketBlasts, 1);
  leci_ = false;
  OddajDoPuli::Oddaj(gameObject());
}
