/*
 * Flies the bomb by writing its body's velocity every frame along a chain of legs. OnEnable resets
 * the weave count and starts Lot, which picks the legs and waits for Leg to finish each one.
 * NewSpeed carries the steered velocity and is read back from the body between legs, so a change
 * made by physics is taken over.
 */
#include "opponents/RobakBomb.h"

#include <algorithm>
#include <cmath>

#include "core/RunCounters.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/RunSummary.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"

REGISTER_COMPONENT(RobakBomb);

void RobakBomb::Fields(eng::FieldVisitor& v) {
  v("Rig", Rig);
  v("Trails", Trails);
  v("SmokeTrail", SmokeTrail);
}

void RobakBomb::Awake() {
  if (!Rig) Rig = gameObject().GetComponent<eng::Rigidbody2D>();
}

void RobakBomb::OnEnable() {
  Powtorzenia = 5;
  for (auto& t : Trails) {
    if (t) t->Clear();
  }
  eng::RunSummary::Add(RunCounters::Bombs, 1);
  StartSequence(Lot());
}

eng::Sequence RobakBomb::Lot() {
  faza_ = 0;
  NewSpeed = kWylot;
  if (Rig) Rig->SetVelocity(kWylot);
  co_await eng::NextFrame();
  // Cleared a frame after the launch, so smoke emitted in the enabling frame goes too.
  if (SmokeTrail) SmokeTrail->Clear();
  co_await Leg(kStart);
  while (true) {
    faza_ = 1;
    if (Rig) NewSpeed = Rig->velocity();
    co_await Leg(kGora);
    faza_ = 2;
    --Powtorzenia;
    DolSpeed = static_cast<float>(eng::Random::Range(-14, -9));
    if (Rig) NewSpeed = Rig->velocity();
    co_await Leg({kGora.tempo, kGora.koniec, 1, {10, DolSpeed}});
    // The count runs 4, 3, 2, 1 and loops back, then reaches 0 on the fifth weave and lets the
    // drift follow. From there it stays negative, so every later weave is followed by a drift.
    if (Powtorzenia > 0) continue;
    faza_ = 3;
    --Powtorzenia;
    if (Rig) NewSpeed = Rig->velocity();
    co_await Leg(kKoniec);
  }
}

// One frame at a time: face the flight, steer a share of the way, fly.
eng::Sequence RobakBomb::Leg(Faza f) {
  float ilosc = 0;
  // A leg lasts koniec / tempo seconds: about 0.67 for kStart, 0.33 for kGora and 10 for kKoniec.
  // Progress grows even without a body, so the loop still ends.
  while (ilosc < f.koniec) {
    ilosc += eng::Time::deltaTime() * f.tempo;
    if (Rig) {
      const eng::Vec2 v = Rig->velocity();
      // A body at rest has no direction, so it keeps its last angle.
      if (v.x != 0 || v.y != 0) Rig->SetRotation(std::atan2(v.y, v.x) * 57.29578f);
      // The share grows with progress, so steering starts gently: in kStart at progress 0.6 a
      // frame closes 0.3 of the remaining difference.
      const float t = std::min(ilosc * f.udzial, 1.0f);
      NewSpeed = NewSpeed + (f.cel - NewSpeed) * t;
      Rig->SetVelocity(NewSpeed);
    }
    co_await eng::NextFrame();
  }
}
