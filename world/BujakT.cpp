/*
 * A trigger contact on one of three layers picks the side and starts Animuj, which plays the
 * sound, turns the collider off and runs one tween. The wAnim flag and the collider change
 * together: both block a new knock until the wait is over, and OnEnable restores both if the swing
 * was cut short.
 */
#include "world/BujakT.h"

#include "core/Layers.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider2D.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "world/PomocnikEfektow.h"

REGISTER_COMPONENT(BujakT);

namespace {
constexpr float kCzasWahania = 2;  // seconds
constexpr float kPrzechyl = 90;    // degrees towards the knock's side
}  // namespace

void BujakT::Fields(eng::FieldVisitor& v) {
  v("trans", trans);
  v("Kierunek", Kierunek);
  v("wAnim", wAnim);
  v("Dzwiek", Dzwiek);
}

void BujakT::Awake() { trans = &transform(); }

// A swing cut short by hiding the sign must not leave it deaf to the next knock.
void BujakT::OnEnable() {
  if (!wAnim) return;
  // Completing the tween, not killing it, takes the sign to the end of its swing instead of
  // leaving it tilted.
  if (MojAnim.IsRunning()) MojAnim.Complete();
  wAnim = false;
  Kolider(true);
}

void BujakT::Kolider(bool on) {
  if (auto* k = GetComponent<eng::Collider2D>()) k->SetEnabled(on);
}

void BujakT::OnTriggerEnter2D(eng::Collider2D& other) {
  const int layer = other.gameObject().layer();
  if (wAnim) return;
  if (layer != Layers::DragonBody.number && layer != Layers::LooseBodies.number &&
      layer != Layers::Debris.number)
    return;
  // A knock from x 5 on a sign at x 3 gives 1 and a tilt towards +90; equal positions count as the
  // left.
  Kierunek = other.transform().position().x > transform().position().x ? 1 : -1;
  StartSequence(Animuj());
}

eng::Sequence BujakT::Animuj() {
  PomocnikEfektow::Graj(Dzwiek.get(), 3, 1);
  wAnim = true;
  Kolider(false);
  MojAnim.Kill();
  if (eng::Transform* t = trans.get()) {
    MojAnim =
        eng::Tween::RotateLocal(*t, {0, 0, kPrzechyl * static_cast<float>(Kierunek)}, kCzasWahania)
            .SetEase(eng::Ease::Punch);
  }
  // Must match the tween's length, or the sign could be knocked while still moving.
  co_await eng::WaitForSeconds(kCzasWahania);
  wAnim = false;
  Kolider(true);
}
