/*
 * Turns a touch of the body trigger into a hit on EnemyLife_, judged by the other object's layer.
 */
#include "opponents/EnemyOnTrigger.h"

#include <cmath>

#include "core/Layers.h"
#include "opponents/EnemyLife.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

REGISTER_COMPONENT(EnemyOnTrigger);

void EnemyOnTrigger::Fields(eng::FieldVisitor& v) {
  v("EnemyLife", EnemyLife_);
  v("CzyZanijaZiemia", CzyZanijaZiemia);
}

void EnemyOnTrigger::OnTriggerEnter2D(eng::Collider2D& other) {
  if (!EnemyLife_) return;
  const int layer = other.gameObject().layer();
  if (layer == Layers::Ground.number && CzyZanijaZiemia) {
    // The hit point is the other object's position, not the point of contact; it steers the
    // corpse's throw.
    EnemyLife_->Dostal(other.transform().position(), 1);
  }
  if (layer == Layers::Debris.number) {
    eng::Rigidbody2D* rig = other.attachedRigidbody();
    // Debris without a rigidbody has no speed to measure, so it does no harm.
    if (!rig) return;
    eng::Vec2 v = rig->velocity();
    if (std::sqrt(v.x * v.x + v.y * v.y) > kPredkoscGruzu)
      EnemyLife_->Dostal(other.transform().position(), 1);
  }
}
