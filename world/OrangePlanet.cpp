/*
 * Runs two beams on two clocks that share state. Update casts both rays, moves the end pivots and
 * records in JestDol and JestGora whether each landed; the endless sequence begun in Start reads
 * those flags and pivots to scorch the ground. A beam with an unset pivot is skipped by both.
 */
#include "world/OrangePlanet.h"

#include "core/EffectService.h"
#include "core/RunCounters.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Random.h"
#include "platform/core/RunSummary.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Physics2D.h"

REGISTER_COMPONENT(OrangePlanet);

namespace {
constexpr float kZasieg = 30;
}

void OrangePlanet::Fields(eng::FieldVisitor& v) {
  v("ZiemiaLayer", ZiemiaLayer);
  v("PivotBottomStart", PivotBottomStart);
  v("PivotBorromFinish", PivotBorromFinish);
  v("PivotUpStart", PivotUpStart);
  v("PivotUpFinish", PivotUpFinish);
}

bool OrangePlanet::Promien(eng::Transform& start, eng::Vec3 kierunek, eng::Transform& koniec,
                           float znak) {
  eng::Vec3 o = start.position();
  eng::RaycastHit2D hit =
      eng::Physics2D::Raycast({o.x, o.y}, {kierunek.x, kierunek.y}, kZasieg, ZiemiaLayer.bits);
  if (hit) {
    koniec.SetPosition({hit.point.x, hit.point.y, 0});
    return true;
  }
  // A miss is set in the end pivot's local space, so its parent's rotation and scale apply: znak
  // -1 gives (0, -30, 0).
  koniec.SetLocalPosition({0, kZasieg * znak, 0});
  return false;
}

void OrangePlanet::Update() {
  if (PivotBottomStart && PivotBorromFinish) {
    // The direction is the pivot's own up reversed, so the beam turns with the planet's pivot.
    JestDol = Promien(*PivotBottomStart, PivotBottomStart->up() * -1.0f, *PivotBorromFinish, -1);
  }
  if (PivotUpStart && PivotUpFinish) {
    JestGora = Promien(*PivotUpStart, PivotUpStart->up(), *PivotUpFinish, 1);
  }
}

void OrangePlanet::Start() { StartSequence(PrzypalanieE()); }

void OrangePlanet::Przypal(eng::Vec3 p) {
  EffectService* e = EffectService::instance;
  // Without the effect service the scorch is not counted either.
  if (!e) return;
  e->DymSpam(p, 1, eng::Random::Range(1.5f, 4.1f), {1, 0.92156863f, 0.015686275f, 1});
  e->SpamCzaf(p, eng::Random::Range(0.5f, 1.1f));
  e->ExplodSpamSmall(p);
  eng::RunSummary::Add(RunCounters::Scorches, 1);
}

eng::Sequence OrangePlanet::PrzypalanieE() {
  for (;;) {
    // The wait leads the loop, so no scorch comes before the first 0.1 s, and it is what lets the
    // endless loop yield. With both beams landing, each pass makes two scorches.
    co_await eng::WaitForSeconds(0.1);
    if (JestDol && PivotBorromFinish) Przypal(PivotBorromFinish->position());
    if (JestGora && PivotUpFinish) Przypal(PivotUpFinish->position());
  }
}
