/*
 * Filters trigger contacts by the other object's layer, then calls Rekwizyt::Policz, asks for the
 * mark at the pane's position and switches the object off.
 */
#include "world/glass.h"

#include "core/EffectService.h"
#include "core/Layers.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider2D.h"
#include "world/Rekwizyt.h"

REGISTER_COMPONENT(glass);

void glass::OnTriggerEnter2D(eng::Collider2D& other) {
  // Further contacts can be reported for a pane that has just broken; they end here, so one pane
  // counts once.
  if (!gameObject().activeInHierarchy()) return;
  const int layer = other.gameObject().layer();
  if (layer != Layers::Neutral.number && layer != Layers::Debris.number &&
      layer != Layers::Vehicles.number && layer != Layers::DragonBody.number)
    return;
  Rekwizyt::Policz();
  if (EffectService::instance) EffectService::instance->SpamKasownik(transform().position());
  gameObject().SetActive(false);
}
