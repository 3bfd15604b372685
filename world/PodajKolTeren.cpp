/*
 * Joins the terrain shadow list while enabled and colours its sprite straight away from the
 * background's current fill.
 */
#include "world/PodajKolTeren.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Renderer.h"
#include "world/GradientBackground.h"

REGISTER_COMPONENT(PodajKolTeren);

void PodajKolTeren::Fields(eng::FieldVisitor& v) { v("Sprajkt", Sprajkt); }

void PodajKolTeren::OnEnable() {
  GradientBackground* gb = GradientBackground::instance;
  if (!gb) return;
  GradientBackground& g = *gb;
  GradientBackground::Dolacz(g.Tk2TerenCien, Sprajkt.get());
  // Only red, green and blue are taken over; alpha is fixed, so a fill of (0.2, 0.4, 0.6, 1) gives
  // (0.2, 0.4, 0.6, 0.5).
  if (Sprajkt)
    Sprajkt->color = eng::Color{g.MatFillKolorT.r, g.MatFillKolorT.g, g.MatFillKolorT.b, 0.5f};
}

void PodajKolTeren::OnDisable() {
  GradientBackground* g = GradientBackground::instance;
  if (!g) return;
  GradientBackground::Odlacz(g->Tk2TerenCien, Sprajkt.get());
}
