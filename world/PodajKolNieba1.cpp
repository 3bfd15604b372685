/*
 * Lists its sprite in KolNiebo1Lista while enabled, and does nothing when there is no background.
 */
#include "world/PodajKolNieba1.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Renderer.h"
#include "world/GradientBackground.h"

REGISTER_COMPONENT(PodajKolNieba1);

void PodajKolNieba1::Fields(eng::FieldVisitor& v) { v("MojSprajt", MojSprajt); }

void PodajKolNieba1::OnEnable() {
  GradientBackground* gb = GradientBackground::instance;
  if (!gb) return;
  GradientBackground& g = *gb;
  // Joining sets no colour here, so the sprite keeps its present one until the background next
  // updates the list.
  GradientBackground::Dolacz(g.KolNiebo1Lista, MojSprajt.get());
}

void PodajKolNieba1::OnDisable() {
  GradientBackground* g = GradientBackground::instance;
  if (!g) return;
  GradientBackground::Odlacz(g->KolNiebo1Lista, MojSprajt.get());
}
