/*
 * Lists the component itself in KolorSVGSetLista, which puts both the sprite and MojKolor within
 * reach of the list's user.
 */
#include "world/PodajKolorSVG.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Renderer.h"
#include "world/GradientBackground.h"

REGISTER_COMPONENT(PodajKolorSVG);

void PodajKolorSVG::Fields(eng::FieldVisitor& v) {
  v("MojSprajt", MojSprajt);
  v("MojKolor", MojKolor);
}

void PodajKolorSVG::OnEnable() {
  GradientBackground* g = GradientBackground::instance;
  if (!g) return;
  GradientBackground::Dolacz(g->KolorSVGSetLista, this);
  // Starts from MojKolor, not the sprite's present colour, so enabling again never multiplies the
  // tint twice.
  if (MojSprajt) MojSprajt->color = g->ColMurTemp * MojKolor;
}

void PodajKolorSVG::OnDisable() {
  if (GradientBackground* g = GradientBackground::instance)
    GradientBackground::Odlacz(g->KolorSVGSetLista, this);
}
