/*
 * Sorts what enters by layer, sets off a blast for vehicles and walls, and then switches its own
 * collider off for the rest period.
 */
#include "world/ExploOnTrig.h"

#include "core/EffectService.h"
#include "core/Layers.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider2D.h"

REGISTER_COMPONENT(ExploOnTrig);

void ExploOnTrig::Fields(eng::FieldVisitor& v) { v("Kol", Kol); }

void ExploOnTrig::Awake() {
  if (!Kol) Kol = gameObject().GetComponent<eng::Collider2D>();
}

void ExploOnTrig::OnTriggerEnter2D(eng::Collider2D& other) {
  // The collider's enabled state is the only lock, so a contact reported during the rest is
  // dropped here.
  if (!Kol || !Kol->enabled()) return;
  EffectService* m = EffectService::instance;
  eng::Vec3 tu = transform().position();
  int layer = other.gameObject().layer();
  if (layer == Layers::Metal.number || layer == Layers::Vehicles.number) {
    eng::Vec3 tam = other.gameObject().transform().position();
    // Halfway between the two: a trigger at x 2 and a vehicle at x 4 blast at 3.
    if (m) m->BombaSpam((tu + tam) * 0.5f, 6, 0.6f);
  } else if (layer == Layers::Buildings.number || layer == Layers::Bricks.number) {
    if (m) m->BombaSpam(tu, 9, 0.6f);
  } else {
    // Other layers leave before the rest starts, so they do not disarm the trigger.
    return;
  }
  StartSequence(Odpoczynek());
}

eng::Sequence ExploOnTrig::Odpoczynek() {
  Kol->SetEnabled(false);
  co_await eng::WaitForSeconds(0.4);
  // Checked again because the collider may have gone during the wait.
  if (Kol) Kol->SetEnabled(true);
}
