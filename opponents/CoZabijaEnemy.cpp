/*
 * Calls Dostal on the linked EnemyLife when this trigger meets the ground layer, passing the
 * ground object's own position rather than the contact point; without a link nothing happens.
 */
#include "opponents/CoZabijaEnemy.h"

#include "core/Layers.h"
#include "opponents/EnemyLife.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider2D.h"

REGISTER_COMPONENT(CoZabijaEnemy);

void CoZabijaEnemy::Fields(eng::FieldVisitor& v) { v("EnemyLife", EnemyLife_); }

void CoZabijaEnemy::OnTriggerEnter2D(eng::Collider2D& other) {
  if (other.gameObject().layer() != Layers::Ground.number || !EnemyLife_) return;
  EnemyLife_->Dostal(other.transform().position(), 1);
}
