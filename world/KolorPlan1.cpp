/*
 * Ties the sprites of one background plane to the shared theme, so they take its colours. Role
 * maps the plane number to rows that pair the plane's own sprites with a theme list and a stored
 * colour. Awake walks the rows to join the lists and OnDestroy walks the same rows to leave them,
 * so KtoryPlan must not change in between.
 */
#include "world/KolorPlan1.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Renderer.h"
#include "world/GradientBackground.h"

REGISTER_COMPONENT(KolorPlan1);

void KolorPlan1::Fields(eng::FieldVisitor& v) {
  v("KtoryPlan", KtoryPlan);
  v("Okna", Okna);
  v("Plan_", Plan_);
  v("City", City);
  v("BlikiPlanet", BlikiPlanet);
  v("Chmury", Chmury);
  v("ChmurTk2s", ChmurTk2s);
  v("ChmurTk2sWarst2", ChmurTk2sWarst2);
  v("Glow_", Glow_);
  v("Slonce", Slonce);
}

namespace {
// Holds bare pointers into the plane and the theme, so a row is good only while both exist; the
// rows are built afresh for each use.
struct Rola {
  KolorPlan1::Lista* moje;
  GradientBackground::Lista* lista;
  const eng::Color* kolor;
};

// Own array, theme list and stored colour for plane `n`; null lists are not themed.
std::vector<Rola> Role(KolorPlan1& p, GradientBackground& g, int n) {
  std::vector<Rola> r;
  // Windows exist for planes 4 and 5 and city sprites for 2, 4 and 5, while the rows further down
  // apply to every plane. Plane 4 thus gets six rows and plane 1 gets four.
  if (n == 4) r.push_back({&p.Okna, &g.OknaPlan4, &g.KolorOkienP4T});
  if (n == 5) r.push_back({&p.Okna, &g.OknaPlan5, &g.KolorOkienP5T});
  if (n == 2) r.push_back({&p.City, &g.CityP2, &g.KolorCityP2T});
  if (n == 4) r.push_back({&p.City, &g.CityP4, &g.KolorCityP4T});
  if (n == 5) r.push_back({&p.City, &g.CityP5, &g.KolorCityP5T});
  // Plane 1 has its own cloud and glint lists; every other number shares the P2 ones.
  bool niebo = n == 1;
  r.push_back({&p.ChmurTk2s, niebo ? &g.ChmuraTk2_P1 : &g.ChmuraTk2_P2,
               niebo ? &g.KolorChmurP1T : &g.KolorChmurP2T});
  r.push_back({&p.ChmurTk2sWarst2, niebo ? &g.ChmuraTk2Dol_P1 : &g.ChmuraTk2Dol_P2,
               niebo ? &g.KolorChmurDolP1T : &g.KolorChmurDolP2T});
  // Glints take the lower cloud colour rather than one of their own.
  r.push_back({&p.BlikiPlanet, niebo ? &g.BlikiPlanet_P1 : &g.BlikiPlanet_P2,
               niebo ? &g.KolorChmurDolP1T : &g.KolorChmurDolP2T});
  r.push_back({&p.Slonce, &g.Slonce, &g.ColorSloncaT});
  return r;
}
}  // namespace

// Planes are made only while the theme exists; one made without it stays untouched
// rather than reaching for a service that is not there.
void KolorPlan1::Awake() {
  GradientBackground* g = GradientBackground::instance;
  if (!g) return;
  dolaczony_ = true;
  for (const Rola& r : Role(*this, *g, KtoryPlan)) {
    for (const auto& e : *r.moje) {
      if (!e) continue;
      GradientBackground::Dolacz(*r.lista, e.get());
      // The stored colour is applied at once, so a plane made in mid-run matches the theme from
      // the start.
      e->color = *r.kolor;
    }
  }
  if (Glow_) {
    GradientBackground::Dolacz(g->NiebGlowSpriteLis, Glow_.get());
    Glow_->color = g->ColorGlowNieboTemp;
  }
}

void KolorPlan1::OnDestroy() {
  GradientBackground* g = GradientBackground::instance;
  // A plane that never joined has nothing to remove, even if a theme has appeared since.
  if (!g || !dolaczony_) return;
  for (const Rola& r : Role(*this, *g, KtoryPlan)) {
    for (const auto& e : *r.moje) GradientBackground::Odlacz(*r.lista, e.get());
  }
  GradientBackground::Odlacz(g->NiebGlowSpriteLis, Glow_.get());
}
