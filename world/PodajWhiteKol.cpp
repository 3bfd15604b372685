/*
 * Keeps its sprite in OknaWhiteKolTk2, a separate list from plain window lights, from enable to
 * disable. Neither step touches the sprite's colour, so it stays as it was on joining.
 */
#include "world/PodajWhiteKol.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Renderer.h"
#include "world/GradientBackground.h"

REGISTER_COMPONENT(PodajWhiteKol);

void PodajWhiteKol::Fields(eng::FieldVisitor& v) { v("MojSprajt", MojSprajt); }

void PodajWhiteKol::OnEnable() {
  GradientBackground* gb = GradientBackground::instance;
  if (!gb) return;
  GradientBackground& g = *gb;
  GradientBackground::Dolacz(g.OknaWhiteKolTk2, MojSprajt.get());
}

void PodajWhiteKol::OnDisable() {
  GradientBackground* g = GradientBackground::instance;
  if (!g) return;
  GradientBackground::Odlacz(g->OknaWhiteKolTk2, MojSprajt.get());
}
