/*
 * Draws an art name at random on every enable and hands it to the sprite, which is looked up
 * through GetComponent if none was assigned.
 */
#include "world/skrawek.h"

#include "core/ExtRandom.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/VectorSprite.h"

REGISTER_COMPONENT(skrawek);

void skrawek::Fields(eng::FieldVisitor& v) {
  v("SkrawekUI", SkrawekUI);
  v("TablicaIdSprajtow", TablicaIdSprajtow);
}

void skrawek::OnEnable() {
  if (!SkrawekUI) SkrawekUI = GetComponent<eng::VectorSprite>();
  if (SkrawekUI && !TablicaIdSprajtow.empty())
    SkrawekUI->SetArt(ExtRandom<std::string>::Choice(TablicaIdSprajtow));
}
