/*
 * Starts the cut-in when a matching collider enters, then switches its own object off, which
 * limits it to once per activation.
 */
#include "opponents/bossFightWykrywacz.h"

#include "core/RunLinks.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider2D.h"

REGISTER_COMPONENT(bossFightWykrywacz);

// Layers 19 and 18 are the dragon's colliders.
void bossFightWykrywacz::OnTriggerEnter2D(eng::Collider2D& other) {
  int layer = other.gameObject().layer();
  // The active check stops a second dragon collider in the same physics step from starting it
  // again.
  if ((layer != 19 && layer != 18) || !gameObject().activeInHierarchy()) return;
  RunLinks::BossFightEfektt();
  gameObject().SetActive(false);
}
