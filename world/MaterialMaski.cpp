/*
 * Writes a list of named colours to a renderer, "_Color" to its color field and other names
 * through SetColor.
 */
#include "world/MaterialMaski.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/TypeRegistry.h"

REGISTER_DATA_ASSET(MaterialMaski);

void MaterialMaski::Fields(eng::FieldVisitor& v) { v("Kolory", Kolory); }

void MaterialMaski::Naloz(eng::Renderer& r) const {
  // Entries apply in list order, so of two "_Color" entries the later one wins.
  for (const eng::NamedColor& k : Kolory) {
    if (k.name == "_Color") {
      r.color = k.color;
    } else {
      r.SetColor(k.name, k.color);
    }
  }
}
