/*
 * Stores the sprite's starting colour in Awake and stays in KolorTilledSetLista while enabled.
 */
#include "world/PodajTiledKolorSet.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Renderer.h"
#include "world/GradientBackground.h"

REGISTER_COMPONENT(PodajTiledKolorSet);

void PodajTiledKolorSet::Fields(eng::FieldVisitor& v) {
  v("MojSprajt", MojSprajt);
  v("MojKolor", MojKolor);
}

void PodajTiledKolorSet::Awake() {
  // Awake does not run again on re-enabling, so a tint painted later is never mistaken for the
  // sprite's own colour.
  if (MojSprajt) MojKolor = MojSprajt->color;
}

void PodajTiledKolorSet::OnEnable() {
  GradientBackground* g = GradientBackground::instance;
  if (!g) return;
  GradientBackground::Dolacz(g->KolorTilledSetLista, this);
}

void PodajTiledKolorSet::OnDisable() {
  if (GradientBackground* g = GradientBackground::instance)
    GradientBackground::Odlacz(g->KolorTilledSetLista, this);
}
