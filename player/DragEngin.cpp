/*
 * Drives a dragon that dives through the ground and leaps out of it, by forces and speed changes
 * on its body at each physics step. Cykl first turns and limits the body, then probes the
 * surroundings, then applies running, flight and either digging or the leap. SetNurkuj brings in
 * the player's input. TimeG gathers the time spent in the ground and gives the leap its strength.
 */
#include "player/DragEngin.h"

#include <algorithm>
#include <cmath>

#include "core/EffectService.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"

REGISTER_COMPONENT(DragEngin);

namespace {
eng::Vec2 V2(eng::Vec3 p) { return {p.x, p.y}; }
void Graj(eng::ParticleSystem* p, bool on) {
  if (!p) return;
  if (on) {
    p->Play();
  } else {
    p->Stop();
  }
}
}  // namespace

void DragEngin::Fields(eng::FieldVisitor& v) {
  v("Kierunek", Kierunek);
  v("Speed", Speed);
  v("MaxSpeedY", MaxSpeedY);
  v("MaxSpeedX", MaxSpeedX);
  v("MinSpeedX", MinSpeedX);
  v("Force_PodZiemia_Nurkuj_False", Force_PodZiemia_Nurkuj_False);
  v("Force_PodZiemia_Nurkuj_True", Force_PodZiemia_Nurkuj_True);
  v("Force_WGorze_Nurkuj_False", Force_WGorze_Nurkuj_False);
  v("Force_WGorze_Nurkuj_True", Force_WGorze_Nurkuj_True);
  v("MinSpeedXPodZiem", MinSpeedXPodZiem);
  v("ExtraSpeedUnderGr", ExtraSpeedUnderGr);
  v("Skocznosc", Skocznosc);
  v("ZiemiaLayer", ZiemiaLayer);
  v("RigidLayer", RigidLayer);
  v("myKol", myKol);
  v("myKol2", myKol2);
  v("PartikleGround", PartikleGround);
  v("Audio", Audio);
}

void DragEngin::Awake() {
  Rig = gameObject().GetComponent<eng::Rigidbody2D>();
  if (Rig) Rig->SetVelocity(kStart);
}

void DragEngin::Start() {
  if (Rig) Rig->SetVelocity(kStart);
}

// A dive turns the main collider off, but letting go does not turn it on again: Wyskok does that
// once the body is out of the ground, so it is not made solid inside it.
void DragEngin::SetNurkuj(bool v) {
  NurkujT = v;
  if (v && myKol) myKol->SetEnabled(false);
  if (myKol2) {
    myKol2->gameObject().SetLayer(v ? Layers::DragonDive.number : Layers::DragonSecond.number);
  }
}

void DragEngin::SetUnderGround(bool v) {
  UnderGroundT = v;
  if (Audio) Audio->SetMute(!v);
}

void DragEngin::FixedUpdate() {
  // The steps below use both without testing them.
  if (!Rig || !myKol) return;
  Cykl();
}

// The order matters: Sonda and Powierzchnia set the contact flags that Bieg, Lot and the final
// choice read in the same step.
void DragEngin::Cykl() {
  PredkoscIObrot();
  Limity();
  Sonda();
  Powierzchnia();
  LuzneCiala();
  Bieg();
  Lot();
  if (ZZiemiaKol) {
    Kopanie();
  } else {
    Wyskok();
  }
}

void DragEngin::PredkoscIObrot() {
  const eng::Vec2 v = Rig->velocity();
  VelX = v.x;
  Vel = v.magnitude();
  // At a speed of 2 or less the body lies level, since the direction of so slow a motion is
  // unsteady.
  Rig->MoveRotation(Vel > 2 ? eng::mathf::Atan2Deg(v.y, v.x) : 0);
}

void DragEngin::Limity() {
  eng::Vec2 v = Rig->velocity();
  // The excess bleeds off by 1% a step, 30 becoming 29.7, instead of being cut. The local v is
  // updated too, so the next test sees the new speed.
  if (std::fabs(v.x) > MaxSpeedX) Rig->SetVelocity(v = {v.x * 0.99f, v.y});
  if (std::fabs(v.y) < MaxSpeedY) Rig->SetVelocity(v = {v.x, v.y * 0.99f});
  if (v.x < MinSpeedX) {
    Rig->SetVelocity({v.x * 0.99f, v.y});
    Rig->AddForce({50, 0});
  }
}

// The centre in the ground (in a building it cuts through it), and in or out of it.
void DragEngin::Sonda() {
  eng::Transform& t = transform();
  // Half the scaled radius, so touching the surface with the rim does not count as being in it:
  // radius 1 at scale 2 probes 1 unit around the centre.
  const float r = myKol->radius() * 0.5f * t.localScale().x;
  ZZiemiaKol =
      eng::Physics2D::OverlapCircleNonAlloc(V2(t.position()), r, KoliTemp, ZiemiaLayer) > 0;
  if (ZZiemiaKol && KoliTemp[0]) {
    const int l = KoliTemp[0]->gameObject().layer();
    if (l == Layers::Ground.number) Graj(PartikleGround.get(), true);
    if (l == Layers::Buildings.number) {
      eng::Vec3 pos = t.position();
      eng::Vec3 p{pos.x + myKol->radius() * 0.5f, pos.y, pos.z};
      // Marks are spaced by distance travelled, so a slow passage does not pile them up.
      if ((p - LastPlamaPoz).magnitude() > kOdstepSladow) {
        if (EffectService* e = EffectService::instance) e->SpamKasownik(p);
        LastPlamaPoz = p;
      }
      const eng::Vec2 v = Rig->velocity();
      if (v.y > 0) Rig->SetVelocity({v.x, v.y * 0.99f});
    }
  }
  // The setter is called only when the state changes, not at every step.
  if (!ZZiemiaKol && UnderGroundT) {
    SetUnderGround(false);
  } else if (ZZiemiaKol && !UnderGroundT) {
    BylPodZiemia = true;
    SetUnderGround(true);
  }
}

void DragEngin::Powierzchnia() {
  const eng::Vec3 p = transform().position();
  // The ray reaches a tenth of the radius past the rim, so a body resting on the surface is still
  // found to touch it.
  ZZiemiaKrawedz =
      eng::Physics2D::Raycast(V2(p), {0, -1}, myKol->radius() * 1.1f, ZiemiaLayer).collider !=
      nullptr;
}

void DragEngin::LuzneCiala() {
  const eng::Vec2 at = V2(transform().position());
  const float r = myKol->radius() * 0.5f * transform().localScale().x;
  ZRigidBody = eng::Physics2D::OverlapCircleNonAlloc(at, r, KoliTemp3, RigidLayer) > 0;
  if (!ZRigidBody) return;
  // Only the first body found is pushed, at the dragon's centre, so an off-centre hit also makes
  // it spin.
  if (eng::Rigidbody2D* other = KoliTemp3[0] ? KoliTemp3[0]->attachedRigidbody() : nullptr) {
    other->AddForceAtPosition(Rig->velocity() * 40.0f, at);
  }
}

void DragEngin::Bieg() {
  if (ZZiemiaKrawedz && !ZZiemiaKol && !UnderGroundT && myKol->enabled()) {
    const eng::Vec2 v = Rig->velocity();
    if ((Kierunek == -1 && v.x > -MinSpeedX) || (Kierunek == 1 && v.x < MinSpeedX)) {
      Rig->AddForce({Speed * static_cast<float>(Kierunek), 0});
    }
    // Landing is noted once, on the first surface contact after a flight.
    if (!NaKrawedzi && JestemWLocie) {
      NaKrawedzi = true;
      JestemWLocie = false;
    }
  }
  if (NaKrawedzi && (!ZZiemiaKrawedz || UnderGroundT)) NaKrawedzi = false;
}

void DragEngin::Lot() {
  // The tests below go by the vertical speed at entry, though the speed itself changes on the way.
  // In a dive a rise of 10 drops to 8.9 and is then still multiplied by Skocznosc.
  const float vy0 = Rig->velocity().y;
  if (!ZZiemiaKol && !ZZiemiaKrawedz) {
    JestemWLocie = true;
    if (NurkujT) {
      if (vy0 > 0) Rig->SetVelocity({Rig->velocity().x, vy0 * 0.89f});
      Rig->AddForce({0, Force_WGorze_Nurkuj_True});
    } else if (vy0 > 0) {
      Rig->AddForce({0, Force_WGorze_Nurkuj_False});
    }
    const eng::Vec2 v = Rig->velocity();
    if (vy0 > 2) Rig->SetVelocity({v.x, v.y * Skocznosc});
  }
  if (vy0 <= 0 && !ZZiemiaKol) BylPodZiemia = false;
}

void DragEngin::Kopanie() {
  const float dt = eng::Time::fixedDeltaTime();
  eng::Vec2 v = Rig->velocity();
  if (!NurkujT) {
    JestemWLocie = false;
    if (v.y < 0) Rig->SetVelocity(v = {v.x, v.y * 0.98f});
    Rig->AddForce({ExtraSpeedUnderGr, SilaWznoszenia(TimeG, v.x)});
  } else {
    if (v.y > 0) Rig->SetVelocity(v = {v.x, v.y * 0.89f});
    // A steep fall is braked hard: -20 becomes -14 in one step.
    if (v.y < -10) Rig->SetVelocity(v = {v.x, v.y * 0.7f});
    // The downward pull grows with horizontal speed: at 10 it is 30 times the field's value, at 0
    // there is none.
    Rig->AddForce({0, -Force_PodZiemia_Nurkuj_True * std::fabs(3 * v.x)});
  }
  v = Rig->velocity();
  const float k = static_cast<float>(Kierunek);
  // TimeG grows by 40 a second, so this help starts after a quarter of a second in the ground.
  if (v.x < MinSpeedXPodZiem && TimeG > 10) Rig->AddForce({MinSpeedXPodZiem * k, 0});
  // It is cleared only by Wyskok, so surfacing with the dive still held keeps the time gathered so
  // far.
  TimeG += dt * 40;
  // Digging may pass the running limit by 5, but with half the push.
  if ((Kierunek == -1 && v.x > -(MaxSpeedX + 5)) || (Kierunek == 1 && v.x < MaxSpeedX + 5)) {
    Rig->AddForce({Speed * 0.5f * k, 0});
  }
}

// Out of the ground with the finger up; a small dragon's jump also sets the power of
// the next dragon blast.
void DragEngin::Wyskok() {
  // The disabled collider doubles as the mark of a leap still owed; turning it on below makes the
  // leap happen once for each dive.
  if (NurkujT || myKol->enabled()) return;
  Graj(PartikleGround.get(), false);
  // Read before TimeG is cleared at the end: half a second in the ground gives 20, and so a power
  // of 10.
  if (EffectService* e = EffectService::instance) e->pola.MocBonbDrag = TimeG * 0.5f;
  myKol->SetEnabled(true);
  const eng::Vec2 v = Rig->velocity();
  if (float sila = SilaWyskoku(TimeG); sila > 0) {
    const float m = v.magnitude();
    // The leap follows the current motion: (3, 4) gives the direction (0.6, 0.8). A body at rest
    // has none, and the zero vector avoids dividing by zero.
    const eng::Vec2 kierunek = m > 0.00001f ? v / m : eng::Vec2{0, 0};
    Rig->AddForce(kierunek * sila, eng::ForceMode2D::Impulse);
  }
  TimeG = 0;
}
