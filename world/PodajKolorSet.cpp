/*
 * Remembers the sprite's own colour in Awake, then joins KolorSetLista and paints on every enable.
 */
#include "world/PodajKolorSet.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Renderer.h"
#include "world/GradientBackground.h"

REGISTER_COMPONENT(PodajKolorSet);

void PodajKolorSet::Fields(eng::FieldVisitor& v) {
  v("MojSprajt", MojSprajt);
  v("MojKolor", MojKolor);
}

void PodajKolorSet::Awake() {
  // Must run before OnEnable paints the sprite; read afterwards, MojKolor would already contain
  // the wall's tint. Without a sprite, MojKolor keeps its field value.
  if (MojSprajt) MojKolor = MojSprajt->color;
}

void PodajKolorSet::OnEnable() {
  GradientBackground* g = GradientBackground::instance;
  if (!g) return;
  GradientBackground::Dolacz(g->KolorSetLista, this);
  if (MojSprajt) MojSprajt->color = g->ColMurTemp * MojKolor;
}

void PodajKolorSet::OnDisable() {
  if (GradientBackground* g = GradientBackground::instance)
    GradientBackground::Odlacz(g->KolorSetLista, this);
}
