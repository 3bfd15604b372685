/*
 * Links span and holder both ways in Awake if the direct parent has a MostKont; MostKont::Awake
 * can make the same link, so either may wake first.
 */
#include "world/Most.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "world/MostKont.h"

REGISTER_COMPONENT(Most);

void Most::Fields(eng::FieldVisitor& v) { v("mostKontSkr", mostKontSkr); }

void Most::Awake() {
  eng::Transform* rodzic = transform().parent();
  if (!rodzic) return;
  auto* k = rodzic->gameObject().GetComponent<MostKont>();
  if (!k) return;
  mostKontSkr = k;
  k->Most = &transform();
}
