/*
 * Enters a piece of world art into the lists of the shared GradientBackground on enable and takes
 * it out on disable, so both callbacks have to name the same pairs of lists. Joining also paints
 * many of the parts at once with the theme's current colours. Parts with a tint of their own take
 * another path: the component itself is listed, and MalujMur mixes the wall colour with the stored
 * tints. Without a GradientBackground instance both callbacks do nothing.
 */
#include "world/Kolorowanka.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Renderer.h"
#include "world/GradientBackground.h"

REGISTER_COMPONENT(Kolorowanka);

void Kolorowanka::Fields(eng::FieldVisitor& v) {
  v("SprajtTk2d", SprajtTk2d);
  v("SprajtTk2dDoKolorowania", SprajtTk2dDoKolorowania);
  v("KolorSTk2dDoKol", KolorSTk2dDoKol);
  v("TiledSprajty", TiledSprajty);
  v("TiledSprajtyKolorowania", TiledSprajtyKolorowania);
  v("Glow_", Glow_);
  v("KolorSRend", KolorSRend);
  v("SwiatloWoknie", SwiatloWoknie);
  v("TilingTk2dKolorowania", TilingTk2dKolorowania);
  v("KolorTilin", KolorTilin);
  v("BlikLight", BlikLight);
  v("BlikShadow", BlikShadow);
  v("SVGSprajty", SVGSprajty);
  v("SVG_Kolorowane", SVG_Kolorowane);
  v("KolorSVGDoKol", KolorSVGDoKol);
  v("SVGS_White_sprajty", SVGS_White_sprajty);
  v("SVGTerenyLight", SVGTerenyLight);
  v("SVGTereny", SVGTereny);
  v("SVGTerenyCien", SVGTerenyCien);
}

namespace {
using Lista = Kolorowanka::Lista;
// Element i := tints[i] × c; parts without a tint of their own keep the plain colour.
void MalujRazy(const Lista& l, const Kolorowanka::Kolory& tints, eng::Color c) {
  // The product is made from the stored tint, not from the colour already on the part, so repaints
  // do not add up: tint 0.5 under wall 0.8 gives 0.4 each time. An empty slot is skipped but keeps
  // its index, so later tints stay with their parts.
  for (size_t i = 0; i < l.size(); ++i) {
    if (l[i]) l[i]->color = (i < tints.size() ? tints[i] : eng::Color::white()) * c;
  }
}
// Joins every part, painting it `kolor` when given.
void Dolacz(GradientBackground::Lista& cel, const Lista& l, const eng::Color* kolor) {
  for (const auto& r : l) {
    if (!r) continue;
    GradientBackground::Dolacz(cel, r.get());
    if (kolor) r->color = *kolor;
  }
}
void Odlacz(GradientBackground::Lista& cel, const Lista& l) {
  for (const auto& r : l) GradientBackground::Odlacz(cel, r.get());
}
}  // namespace

// OnEnable and OnDisable both ask this to decide about KolorowankaLista, so the four lists should
// not turn from filled to empty in between, or the entry would stay behind.
bool Kolorowanka::MaKolorowane() const {
  return !SprajtTk2dDoKolorowania.empty() || !TiledSprajtyKolorowania.empty() ||
         !SVG_Kolorowane.empty() || !TilingTk2dKolorowania.empty();
}

void Kolorowanka::MalujMur(eng::Color mur) {
  MalujRazy(SprajtTk2dDoKolorowania, KolorSTk2dDoKol, mur);
  // KolorTilin also tints TilingTk2dKolorowania in OnEnable, index by index, so a change in its
  // order affects both lists.
  MalujRazy(TiledSprajtyKolorowania, KolorTilin, mur);
  MalujRazy(SVG_Kolorowane, KolorSVGDoKol, mur);
}

void Kolorowanka::OnEnable() {
  GradientBackground* g = GradientBackground::instance;
  if (!g) return;
  eng::Color mur = g->ColMurTemp;
  if (MaKolorowane()) {
    GradientBackground::Dolacz(g->KolorowankaLista, this);
    MalujMur(mur);
    // Tinted once here; the theme's changes leave it alone.
    MalujRazy(TilingTk2dKolorowania, KolorTilin, mur);
  }
  Dolacz(g->MurTk2, SprajtTk2d, &mur);
  Dolacz(g->GlowTk2, Glow_, &g->ColorGlowTemp);
  Dolacz(g->OknaWhiteTk2, SwiatloWoknie, &g->ColOknoWhiteTemp);
  // With nullptr the parts are listed but not painted, so they keep the colour they have.
  Dolacz(g->GlowTk2Rend, KolorSRend, nullptr);
  Dolacz(g->BlikLight, BlikLight, nullptr);
  Dolacz(g->BlikShadow, BlikShadow, nullptr);
  Dolacz(g->MurSVG, SVGSprajty, &mur);
  Dolacz(g->OknaSVG, SVGS_White_sprajty, &g->ColOknoWhiteTemp);
  Dolacz(g->SVGTerenLight, SVGTerenyLight, &g->MatEdgeKolorT);
  Dolacz(g->SVGTeren, SVGTereny, &g->MatFillKolorT);
  Dolacz(g->SVGTerenCien, SVGTerenyCien, nullptr);
}

void Kolorowanka::OnDisable() {
  GradientBackground* g = GradientBackground::instance;
  if (!g) return;
  if (MaKolorowane()) GradientBackground::Odlacz(g->KolorowankaLista, this);
  Odlacz(g->MurTk2, SprajtTk2d);
  Odlacz(g->GlowTk2, Glow_);
  Odlacz(g->OknaWhiteTk2, SwiatloWoknie);
  Odlacz(g->GlowTk2Rend, KolorSRend);
  Odlacz(g->BlikLight, BlikLight);
  Odlacz(g->BlikShadow, BlikShadow);
  Odlacz(g->MurSVG, SVGSprajty);
  Odlacz(g->OknaSVG, SVGS_White_sprajty);
  Odlacz(g->SVGTerenLight, SVGTerenyLight);
  Odlacz(g->SVGTeren, SVGTereny);
  Odlacz(g->SVGTerenCien, SVGTerenyCien);
}
