/*
 * Lends a building's renderers to the shared GradientBackground for as long as the building is
 * enabled. OnEnable adds each list to its counterpart there and OnDisable takes the same renderers
 * out again. ResetKolorow works the other way: it reads colours from the background and paints
 * this building's own renderers directly. Without a background instance, all three do nothing.
 */
#include "world/BudKolor.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Renderer.h"
#include "world/GradientBackground.h"

REGISTER_COMPONENT(BudKolor);

void BudKolor::Fields(eng::FieldVisitor& v) {
  v("BlikLight", BlikLight);
  v("BlikShadow", BlikShadow);
  v("Mur", Mur);
  v("MurTk2", MurTk2);
  v("MurSVG", MurSVG);
  v("OknaTk2", OknaTk2);
  v("OknaWhiteTk2", OknaWhiteTk2);
  v("GlowTk2", GlowTk2);
}

namespace {
void DolaczWszystkie(GradientBackground::Lista& cel, const BudKolor::Lista& moje) {
  for (const auto& r : moje) GradientBackground::Dolacz(cel, r.get());
}
void OdlaczWszystkie(GradientBackground::Lista& cel, const BudKolor::Lista& moje) {
  for (const auto& r : moje) GradientBackground::Odlacz(cel, r.get());
}
// References that are empty by now are skipped.
void Maluj(const BudKolor::Lista& l, eng::Color c) {
  for (const auto& r : l) {
    if (r) r->color = c;
  }
}
}  // namespace

void BudKolor::OnEnable() {
  GradientBackground* g = GradientBackground::instance;
  if (!g) return;
  DolaczWszystkie(g->BlikLight, BlikLight);
  DolaczWszystkie(g->BlikShadow, BlikShadow);
  DolaczWszystkie(g->Mur, Mur);
  DolaczWszystkie(g->MurTk2, MurTk2);
  DolaczWszystkie(g->MurSVG, MurSVG);
  DolaczWszystkie(g->OknaTk2, OknaTk2);
  DolaczWszystkie(g->OknaWhiteTk2, OknaWhiteTk2);
  // A glow is its own renderer: it is both painted and switched.
  DolaczWszystkie(g->GlowTk2, GlowTk2);
  // The glows sit in two lists of the background, so OnDisable has to take them out of both.
  DolaczWszystkie(g->GlowTk2Rend, GlowTk2);
}

// Must mirror OnEnable list by list: one left out here would keep a disabled building's renderers
// in the background's lists.
void BudKolor::OnDisable() {
  GradientBackground* g = GradientBackground::instance;
  if (!g) return;
  OdlaczWszystkie(g->BlikLight, BlikLight);
  OdlaczWszystkie(g->BlikShadow, BlikShadow);
  OdlaczWszystkie(g->Mur, Mur);
  OdlaczWszystkie(g->MurTk2, MurTk2);
  OdlaczWszystkie(g->MurSVG, MurSVG);
  OdlaczWszystkie(g->OknaTk2, OknaTk2);
  OdlaczWszystkie(g->OknaWhiteTk2, OknaWhiteTk2);
  OdlaczWszystkie(g->GlowTk2, GlowTk2);
  OdlaczWszystkie(g->GlowTk2Rend, GlowTk2);
}

void BudKolor::ResetKolorow() {
  GradientBackground* g = GradientBackground::instance;
  if (!g) return;
  // Checked before anything is painted, so the reset is done whole or not at all. Group 0 needs
  // two colours because blik[0] and blik[1] are read below, and the wall group needs one.
  if (g->BlikLightAndShadowLista.empty() || g->BlikLightAndShadowLista[0].size() < 2 ||
      g->KolorMurowLista.empty() || g->KolorMurowLista[0].empty()) {
    eng::Log::Debug("BudKolor: no old colour group to reset ", gameObject().name(), " from");
    return;
  }
  const auto& blik = g->BlikLightAndShadowLista[0];
  eng::Color mur = g->KolorMurowLista[0][0];
  // The first colour goes to the lights and the second to the shadows, while one wall colour
  // serves all three wall lists. Windows and glows keep the colours they have.
  Maluj(BlikLight, blik[0]);
  Maluj(BlikShadow, blik[1]);
  Maluj(Mur, mur);
  Maluj(MurTk2, mur);
  Maluj(MurSVG, mur);
}
