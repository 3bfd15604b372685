/*
 * Turns an entry into its trigger into a hit on the EnemyLife of an object on the Enemies layer.
 */
#include "opponents/KilerEnemy.h"

#include "core/HubLinks.h"
#include "core/Layers.h"
#include "opponents/EnemyLife.h"
#include "opponents/HitDispatch.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider2D.h"

REGISTER_COMPONENT(KilerEnemy);

void KilerEnemy::OnTriggerEnter2D(eng::Collider2D& other) {
  eng::GameObject& o = other.gameObject();
  if (o.layer() != Layers::Enemies.number || HubLinks::Intro()) return;
  // The hit carries the zone's own position, and an enemy without EnemyLife is only logged.
  if (EnemyLife* life = HitDispatch::Odbiorca<EnemyLife>(o, "KilerEnemy", "EnemyLife"))
    life->Dostal(transform().position(), 1);
}
