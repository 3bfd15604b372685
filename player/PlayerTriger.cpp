/*
 * Turns a contact with an object on the Enemies layer into one hit on its EnemyLife, one more
 * rammed enemy in the run summary and a flag on the achievements. An enemy without EnemyLife is
 * logged and not counted.
 */
#include "player/PlayerTriger.h"

#include "core/Layers.h"
#include "core/RunCounters.h"
#include "opponents/EnemyLife.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider2D.h"
#include "player/Dragon.h"
#include "services/Achivments.h"

REGISTER_COMPONENT(PlayerTriger);

void PlayerTriger::OnTriggerEnter2D(eng::Collider2D& other) {
  eng::GameObject& o = other.gameObject();
  if (o.layer() != Layers::Enemies) return;
  EnemyLife* wrog = o.GetComponent<EnemyLife>();
  if (!wrog) {
    eng::Log::Warning("PlayerTriger: enemy '", o.name(), "' has no EnemyLife");
    return;
  }
  // The hit is placed at the dragon's position, or at this trigger's own when there is no Dragon
  // instance.
  eng::Vec3 smok =
      Dragon::instance ? Dragon::instance->transform().position() : transform().position();
  eng::RunSummary::Add(RunCounters::RammedEnemies, 1);
  wrog->Dostal(smok, 1);  // any power kills
  if (Achivments::instance) Achivments::instance->DotykalZombi = true;
}
