/*
 * Switches a list of objects on each time this component is enabled, skipping empty entries.
 */
#include "frontend/WlaczWszystko.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(WlaczWszystko);

void WlaczWszystko::Fields(eng::FieldVisitor& v) { v("ObiektyDoWl", ObiektyDoWl); }

void WlaczWszystko::OnEnable() {
  for (const auto& o : ObiektyDoWl) {
    if (o) o->SetActive(true);
  }
}
