/*
 * Switches brick-layer objects off, without destroying them, when they enter its trigger while its
 * own object is active.
 */
#include "world/BombaFinger.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider2D.h"
#include "world/BlastRules.h"

REGISTER_COMPONENT(BombaFinger);

void BombaFinger::OnTriggerEnter2D(eng::Collider2D& other) {
  if (!gameObject().activeInHierarchy()) return;
  if (BlastRules::Cegly(other.gameObject().layer())) other.gameObject().SetActive(false);
}
