/*
 * Moves a spawned icon along an arc to its goal in the interface and books the coin there.
 * OnEnable rearms the state at each reuse, Update fixes start and goal once and then advances the
 * clock, and Zalicz credits the coin and gives the icon back.
 */
#include "player/CoinAnim.h"

#include <algorithm>
#include <cmath>

#include "core/HubLinks.h"
#include "core/RunLinks.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/PoolManager.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(CoinAnim);

void CoinAnim::Fields(eng::FieldVisitor& v) {
  v("EndPoz", EndPoz);
  v("trans", trans);
  v("Rodzaj", Rodzaj);
}

void CoinAnim::Awake() {
  if (!trans) trans = &transform();
}

void CoinAnim::OnEnable() {
  celUstawiony_ = false;
  zaliczony_ = false;
  czas_ = 0;
}

// Direction and length are blended apart: from (2,0,0) to (0,4,0) at t 0.5 the result is 3 long at
// 45 degrees. A vector near zero has no direction, so that case falls back to a straight line.
eng::Vec3 CoinAnim::Slerp(eng::Vec3 a, eng::Vec3 b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  const float ma = a.magnitude(), mb = b.magnitude();
  if (ma < 1e-5f || mb < 1e-5f) return eng::Vec3::Lerp(a, b, t);
  const eng::Vec3 na = a * (1 / ma), nb = b * (1 / mb);
  // Rounding can carry the dot product of two unit vectors just past 1, where acos gives NaN.
  const float kat = std::acos(std::clamp(eng::Vec3::Dot(na, nb), -1.0f, 1.0f));
  const float m = ma + (mb - ma) * t;
  // The sine of so small an angle would be a divisor near zero.
  if (kat < 1e-4f) return eng::Vec3::Lerp(na, nb, t).normalized() * m;
  const float s = std::sin(kat);
  return (na * (std::sin((1 - t) * kat) / s) + nb * (std::sin(t * kat) / s)) * m;
}

// The first frame finds the goal; each following frame measures the distance before it
// moves, so the credit comes on the frame after the icon has arrived.
void CoinAnim::Update() {
  eng::Transform& t = trans ? *trans : transform();
  if (!celUstawiony_) {
    eng::Transform* cel = Rodzaj == 0 ? HubLinks::CoinTopRight() : RunLinks::FillPozBost();
    // With no goal the icon aims at its own place, so the next frame credits it.
    EndPoz = cel ? cel->position() : t.position();
    start_ = t.position();
    celUstawiony_ = true;
    return;
  }
  const float q = (t.position() - EndPoz).sqrMagnitude();
  czas_ += static_cast<float>(eng::Time::unscaledDeltaTime());
  // After half a second the ratio passes 1 and Slerp clamps it, so the icon rests on the goal
  // until it is credited.
  t.SetPosition(Slerp(start_, EndPoz, czas_ / kCzasLotu));
  if (q <= kBlisko) Zalicz();
}

void CoinAnim::Zalicz() {
  if (zaliczony_) return;
  zaliczony_ = true;
  if (Rodzaj == 1) {
    RunLinks::DodajBlueCoin();
  } else {
    RunLinks::DodajMonety(1);
  }
  eng::SpawnPool* gui = eng::Pools().Get("GUI");
  if (gui && gui->IsSpawned(&gameObject())) {
    gui->Despawn(&gameObject());
  } else {
    gameObject().SetActive(false);
  }
}
