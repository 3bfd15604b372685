/*
 * Applies each role colour in the list to each sprite once, on Awake. Empty sprite entries are
 * skipped, and colours changed later are not reapplied.
 */
#include "player/KolorSmoka.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/VectorSprite.h"

REGISTER_COMPONENT(KolorSmoka);

void KolorSmoka::Rola::Fields(eng::FieldVisitor& v) {
  v("role", role);
  v("color", color);
}

void KolorSmoka::Fields(eng::FieldVisitor& v) {
  v("Sprajty", Sprajty);
  v("Role", Role);
}

void KolorSmoka::Awake() {
  for (auto& s : Sprajty) {
    if (!s) continue;
    for (const Rola& r : Role) s->SetRoleColor(r.role, r.color);
  }
}
