/*
 * Drives a table of named colour properties from one colour set at a time through tweens.
 * ZestawKolorow loads a world's sets into Zestaw, WorldThemeCycle walks them, and ZmianaTla turns
 * one set into tweens whose setters store the colour and paint the attached lists. ThunderFlash
 * takes the same path and holds the cycle off through Grzmot. Awake has to run before
 * ZestawKolorow, since it fills KolorySwLista, and it also empties the lists, so registrants must
 * join after it.
 */
#include "world/GradientBackground.h"

#include <array>
#include <utility>

#include "core/RunCounters.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/RunSummary.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer2D.h"
#include "platform/render/Renderer.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenProperties.h"
#include "platform/tween/Tweens.h"
#include "world/Kolorowanka.h"
#include "world/PodajKolorSVG.h"
#include "world/PodajKolorSet.h"
#include "world/PodajSpineKolor.h"
#include "world/PodajTiledKolorSet.h"

REGISTER_COMPONENT(GradientBackground);

using GB = GradientBackground;
using eng::Color;

namespace {

// ---- paint rules ----

template <class L>
void Plain(L& lista, Color c) {
  // Alpha is overwritten along with the hue, unlike in TylkoAlfa below.
  for (auto& e : lista) {
    if (eng::Renderer* r = e.get()) r->color = c;
  }
}
// Lit windows of buildings glow a little brighter than the walls, past 1 where it goes.
void Jasniej(GB::Lista& lista, Color c) {
  // For example, 0.5 becomes 0.8 and 0.9 becomes 1.2, with no clamp here; alpha passes through.
  Plain(lista, Color{c.r + 0.3f, c.g + 0.3f, c.b + 0.3f, c.a});
}
// Keeps the element's own hue and takes the property's alpha.
void TylkoAlfa(GB::Lista& lista, float a) {
  for (auto& e : lista) {
    if (eng::Renderer* r = e.get()) r->color.a = a;
  }
}
// Fixes alpha at 0.5, so the set's own alpha never reaches what is painted through this.
Color Cien(Color c) { return {c.r, c.g, c.b, 0.5f}; }

template <class L>
int Rozmiar(const L& l) {
  return static_cast<int>(l.size());
}

// ---- the properties in the order a change starts their tweens ----

struct Wlasciwosc {
  const char* nazwa;
  // Read by the registered getter and written by the setter, so a new tween can pick up where a
  // killed one stopped.
  Color GB::*pole;
  void (GB::*ustaw)(Color);
  // Picks the target colour out of a set. The rows index without a size check, so ZestawPelny must
  // have passed first.
  Color (*zrodlo)(const KoloryBgClass&);
  bool (*warunek)(const GB&);  // null: always tweened
  int (*elementy)(const GB&);  // how many list elements it paints
};

// Rows from index 6 on need a real function, because ZmianaTla calls their condition without a
// null test; null is fine only in the first six rows.
bool Zawsze(const GB&) { return true; }

const std::array<Wlasciwosc, 24>& Tabela() {
  // Row position matters: ZmianaTla takes rows 0 to 3 as the sky tween, 4 and 5 as the terrain
  // tween, and loops over the rest. Being local to the function, the table is built on first use,
  // which lets kTweenables read it during static initialisation.
  static const std::array<Wlasciwosc, 24> t{{
      {"ColoTlaKam", &GB::ColoTlaKamT, &GB::SetColoTlaKam,
       [](const KoloryBgClass& k) { return k.NieboGradient[0]; }, nullptr,
       [](const GB&) { return 0; }},
      {"ColoTlaKam1", &GB::ColoTlaKamT1, &GB::SetColoTlaKam1,
       [](const KoloryBgClass& k) { return k.NieboGradient[1]; }, nullptr,
       [](const GB&) { return 0; }},
      {"ColoTlaKam2", &GB::ColoTlaKamT2, &GB::SetColoTlaKam2,
       [](const KoloryBgClass& k) { return k.NieboGradient[2]; }, nullptr,
       [](const GB&) { return 0; }},
      {"ColoTlaKam3", &GB::ColoTlaKamT3, &GB::SetColoTlaKam3,
       [](const KoloryBgClass& k) { return k.NieboGradient[3]; }, nullptr,
       [](const GB&) { return 0; }},
      {"MatFillKolor", &GB::MatFillKolorT, &GB::SetMatFillKolor,
       [](const KoloryBgClass& k) { return k.TerenKolor[1]; }, nullptr,
       [](const GB& g) {
         // The sum has to mirror the lists SetMatFillKolor paints, spine skeletons included, or
         // the reported count drifts.
         return Rozmiar(g.MatFillList) + Rozmiar(g.SVGTeren) + Rozmiar(g.SVGTerenCien) +
                Rozmiar(g.Tk2TerenCien) + Rozmiar(g.spineTerenCien);
       }},
      {"MatEdgeKolor", &GB::MatEdgeKolorT, &GB::SetMatEdgeKolor,
       [](const KoloryBgClass& k) { return k.TerenKolor[0]; }, nullptr,
       [](const GB& g) { return Rozmiar(g.MatEdgerList) + Rozmiar(g.SVGTerenLight); }},
      {"ColorSlonca", &GB::ColorSloncaT, &GB::SetColorSlonca,
       [](const KoloryBgClass& k) { return k.NieboGlow; }, &Zawsze,
       [](const GB& g) { return Rozmiar(g.Slonce); }},
      {"ColorGlowNiebo", &GB::ColorGlowNieboTemp, &GB::SetColorGlowNiebo,
       [](const KoloryBgClass& k) { return k.Glow; },
       [](const GB& g) { return !g.NiebGlowSpriteLis.empty(); },
       [](const GB& g) { return Rozmiar(g.NiebGlowSpriteLis); }},
      {"KolorChmurP1", &GB::KolorChmurP1T, &GB::SetKolorChmurP1,
       [](const KoloryBgClass& k) { return k.KolorChmur[0]; },
       [](const GB& g) { return !g.ChmuraTk2_P1.empty(); },
       [](const GB& g) { return Rozmiar(g.ChmuraTk2_P1); }},
      {"KolorChmurP2", &GB::KolorChmurP2T, &GB::SetKolorChmurP2,
       [](const KoloryBgClass& k) { return k.KolorChmur[2]; },
       [](const GB& g) { return !g.ChmuraTk2_P2.empty(); },
       [](const GB& g) { return Rozmiar(g.ChmuraTk2_P2); }},
      {"KolorChmurDolP1", &GB::KolorChmurDolP1T, &GB::SetKolorChmurDolP1,
       [](const KoloryBgClass& k) { return k.KolorChmur[1]; }, &Zawsze,
       [](const GB& g) { return Rozmiar(g.ChmuraTk2Dol_P1) + Rozmiar(g.BlikiPlanet_P1); }},
      {"KolorChmurDolP2", &GB::KolorChmurDolP2T, &GB::SetKolorChmurDolP2,
       [](const KoloryBgClass& k) { return k.KolorChmur[3]; }, &Zawsze,
       [](const GB& g) { return Rozmiar(g.ChmuraTk2Dol_P2) + Rozmiar(g.BlikiPlanet_P2); }},
      {"KolorOkienP4", &GB::KolorOkienP4T, &GB::SetKolorOkienP4,
       [](const KoloryBgClass& k) { return k.OknaWtle[0]; }, &Zawsze,
       [](const GB& g) { return Rozmiar(g.OknaPlan4); }},
      {"KolorOkienP5", &GB::KolorOkienP5T, &GB::SetKolorOkienP5,
       [](const KoloryBgClass& k) { return k.OknaWtle[1]; }, &Zawsze,
       [](const GB& g) { return Rozmiar(g.OknaPlan5); }},
      {"KolorCityP2", &GB::KolorCityP2T, &GB::SetKolorCityP2,
       [](const KoloryBgClass& k) { return k.KolorPlanow[0]; }, &Zawsze,
       [](const GB& g) { return Rozmiar(g.CityP2); }},
      {"KolorCityP4", &GB::KolorCityP4T, &GB::SetKolorCityP4,
       [](const KoloryBgClass& k) { return k.KolorPlanow[2]; }, &Zawsze,
       [](const GB& g) { return Rozmiar(g.CityP4); }},
      {"KolorCityP5", &GB::KolorCityP5T, &GB::SetKolorCityP5,
       [](const KoloryBgClass& k) { return k.KolorPlanow[3]; }, &Zawsze,
       [](const GB& g) { return Rozmiar(g.CityP5); }},
      {"ColorBlik", &GB::ColorBlikTemp, &GB::SetColorBlik,
       [](const KoloryBgClass& k) { return k.BlikLightAndShadow[0]; },
       [](const GB& g) { return !g.BlikLight.empty(); },
       [](const GB& g) { return Rozmiar(g.BlikLight); }},
      {"CBlikShad", &GB::CBlikShadTemp, &GB::SetCBlikShad,
       [](const KoloryBgClass& k) { return k.BlikLightAndShadow[1]; },
       [](const GB& g) { return !g.BlikShadow.empty(); },
       [](const GB& g) { return Rozmiar(g.BlikShadow); }},
      // The wall does not look at the own-tint registrants' lists: they follow it only
      // when walls are on show too.
      {"ColMur", &GB::ColMurTemp, &GB::SetColMur,
       [](const KoloryBgClass& k) { return k.KolorMurow; },
       [](const GB& g) {
         return !g.Mur.empty() || !g.MurTk2.empty() || !g.SkeletonList.empty() ||
                !g.MurSVG.empty() || !g.KolorowankaLista.empty();
       },
       [](const GB& g) {
         // Counts all eight painted lists, including the three that cannot start the tween by
         // themselves.
         return Rozmiar(g.Mur) + Rozmiar(g.MurTk2) + Rozmiar(g.MurSVG) + Rozmiar(g.KolorSetLista) +
                Rozmiar(g.KolorowankaLista) + Rozmiar(g.KolorSVGSetLista) +
                Rozmiar(g.KolorTilledSetLista) + Rozmiar(g.SkeletonList);
       }},
      {"ColOkno", &GB::ColOknoTemp, &GB::SetColOkno,
       [](const KoloryBgClass& k) { return k.KolorMurow; },
       [](const GB& g) { return !g.OknaTk2.empty(); },
       [](const GB& g) { return Rozmiar(g.OknaTk2); }},
      {"ColOknoWhite", &GB::ColOknoWhiteTemp, &GB::SetColOknoWhite,
       [](const KoloryBgClass& k) { return k.OknoWhiteAndGlow[0]; },
       [](const GB& g) { return !g.OknaWhiteTk2.empty() || !g.OknaSVG.empty(); },
       [](const GB& g) {
         return Rozmiar(g.OknaWhiteTk2) + Rozmiar(g.OknaWhiteKolTk2) + Rozmiar(g.OknaSVG);
       }},
      {"ColorGlow", &GB::ColorGlowTemp, &GB::SetColorGlow,
       [](const KoloryBgClass& k) { return k.OknoWhiteAndGlow[1]; },
       [](const GB& g) { return !g.GlowTk2.empty(); },
       [](const GB& g) { return Rozmiar(g.GlowTk2) + Rozmiar(g.GlowKolTk2); }},
      {"KolorNieba1", &GB::KolorNieba1T, &GB::SetKolorNieba1,
       [](const KoloryBgClass& k) { return k.KolorPlanow[1]; },
       [](const GB& g) { return !g.KolNiebo1Lista.empty(); },
       [](const GB& g) { return Rozmiar(g.KolNiebo1Lista); }},
  }};
  return t;
}

// The tween facility reaches every property by its name.
const bool kTweenables = [] {
  for (const Wlasciwosc& w : Tabela()) {
    auto pole = w.pole;
    auto ustaw = w.ustaw;
    // Writing through the setter rather than the field is what makes a tween step repaint the
    // lists.
    eng::TweenProperties::Register<GB>(
        w.nazwa, [pole](GB& g) { return g.*pole; }, [ustaw](GB& g, Color c) { (g.*ustaw)(c); });
  }
  return true;
}();

}  // namespace

void GB::Fields(eng::FieldVisitor& v) {
  // MeshGradient and the attached lists are not visited, because they are filled at run time.
  v("TimeToChange", TimeToChange);
  v("KameraGrad", KameraGrad);
  v("MaterialTla", MaterialTla);
  v("KolorySwiata0", KolorySwiata0);
  v("KolorySwiata1", KolorySwiata1);
  v("KolorySwiata2", KolorySwiata2);
  v("KolorySwiata3", KolorySwiata3);
  v("KolorGrzmotBlysk", KolorGrzmotBlysk);
  v("KolorGrzmotNoc", KolorGrzmotNoc);
}

void GB::Awake() {
  (void)kTweenables;
  Grzmot = false;
  instance = this;
  ZbudujStareListy();
  WyczyscListy();
  // Copies the sets by world index, so the four fields must hold their values by now; later edits
  // to them do not reach ZestawKolorow.
  KolorySwLista = {KolorySwiata0, KolorySwiata1, KolorySwiata2, KolorySwiata3};
}

// The cycle idles while Zestaw is empty, so it can start before a world is chosen.
void GB::Start() { StartSequence(WorldThemeCycle()); }

void GB::OnDestroy() {
  // Another instance may have taken the slot since; clearing it unconditionally would drop that
  // one.
  if (instance.get() == this) instance = nullptr;
}

void GB::ZbudujStareListy() {
  // The index in each combined list equals the group's suffix, so entry 3 is NieboGrad_3. These
  // are copies: later edits to a single group do not show here.
  NiebaLista = {NieboGrad_0, NieboGrad_1, NieboGrad_2, NieboGrad_3,
                NieboGrad_4, NieboGrad_5, NieboGrad_6};
  NiebaGlowLista = {NieboGlow_0, NieboGlow_1, NieboGlow_2, NieboGlow_3,
                    NieboGlow_4, NieboGlow_5, NieboGlow_6};
  KolorPlanowLista = {KolorPlanow_0, KolorPlanow_1, KolorPlanow_2, KolorPlanow_3,
                      KolorPlanow_4, KolorPlanow_5, KolorPlanow_6};
  KolorChmurLista = {KolorChmur_0, KolorChmur_1, KolorChmur_2, KolorChmur_3,
                     KolorChmur_4, KolorChmur_5, KolorChmur_6};
  GlowList = {Glow_0, Glow_1, Glow_2, Glow_3, Glow_4, Glow_5, Glow_6};
  KolorMurowLista = {KolorMurow_0, KolorMurow_1, KolorMurow_2, KolorMurow_3,
                     KolorMurow_4, KolorMurow_5, KolorMurow_6};
  BlikLightAndShadowLista = {BlikLightAndShadow_0, BlikLightAndShadow_1, BlikLightAndShadow_2,
                             BlikLightAndShadow_3, BlikLightAndShadow_4, BlikLightAndShadow_5,
                             BlikLightAndShadow_6};
  OknoWhiteAndGlowLista = {OknoWhiteAndGlow_0, OknoWhiteAndGlow_1, OknoWhiteAndGlow_2,
                           OknoWhiteAndGlow_3, OknoWhiteAndGlow_4, OknoWhiteAndGlow_5,
                           OknoWhiteAndGlow_6};
  OknaWtleLista = {OknaWtle_0, OknaWtle_1, OknaWtle_2, OknaWtle_3,
                   OknaWtle_4, OknaWtle_5, OknaWtle_6};
  TerenKolorLista = {TerenKolor_0, TerenKolor_1, TerenKolor_2, TerenKolor_3,
                     TerenKolor_4, TerenKolor_5, TerenKolor_6};
}

namespace {
template <class L>
void BezMartwych(L& l) {
  std::erase_if(l, [](const auto& e) { return !e; });
}
}  // namespace

std::vector<GB::Lista*> GB::ListyRenderow() {
  // Clearing, pruning and counting all walk this catalogue, so a renderer list left out would keep
  // dead handles and escape the total. GlowTk2Rend belongs here although SetColorGlow switches its
  // elements instead of painting them. The pointers lead into this component and must not outlive
  // it.
  return {&BlikLight,
          &BlikShadow,
          &Mur,
          &MurTk2,
          &MurSVG,
          &OknaTk2,
          &OknaWhiteTk2,
          &OknaWhiteKolTk2,
          &OknaSVG,
          &GlowTk2Rend,
          &GlowTk2,
          &GlowKolTk2,
          &NiebGlowSpriteLis,
          &MatFillList,
          &SVGTeren,
          &SVGTerenCien,
          &Tk2TerenCien,
          &MatEdgerList,
          &SVGTerenLight,
          &KolNiebo1Lista,
          &OknaPlan4,
          &OknaPlan5,
          &CityP2,
          &CityP4,
          &CityP5,
          &ChmuraTk2_P1,
          &ChmuraTk2_P2,
          &ChmuraTk2Dol_P1,
          &BlikiPlanet_P1,
          &ChmuraTk2Dol_P2,
          &BlikiPlanet_P2,
          &Slonce};
}

int GB::ZarejestrowaneElementy() {
  int n = 0;
  for (Lista* l : ListyRenderow()) n += Rozmiar(*l);
  // Lists with other element types cannot join the Lista walk and are added by hand, as in
  // UsunMartwe and WyczyscListy; a new one has to go into all three.
  return n + Rozmiar(KolorSetLista) + Rozmiar(KolorowankaLista) + Rozmiar(KolorSVGSetLista) +
         Rozmiar(KolorTilledSetLista) + Rozmiar(SkeletonList) + Rozmiar(spineTerenCien);
}

// Handles of objects gone since (a destroyed plane pool, an unloaded segment) leave the
// lists; painting skips them in any case.
void GB::UsunMartwe() {
  for (Lista* l : ListyRenderow()) BezMartwych(*l);
  BezMartwych(KolorSetLista);
  BezMartwych(KolorowankaLista);
  BezMartwych(KolorSVGSetLista);
  BezMartwych(KolorTilledSetLista);
  BezMartwych(SkeletonList);
  BezMartwych(spineTerenCien);
}

void GB::WyczyscListy() {
  for (Lista* l : ListyRenderow()) l->clear();
  KolorSetLista.clear();
  KolorowankaLista.clear();
  KolorSVGSetLista.clear();
  KolorTilledSetLista.clear();
  SkeletonList.clear();
  spineTerenCien.clear();
}

// ---- setters ----

void GB::SetColoTlaKam(Color c) {
  ColoTlaKamT = c;
  if (KameraGrad) KameraGrad->backgroundColor = c;
  if (MaterialTla) MaterialTla->SetColor("_ColorBot", c);
  // The plane is written here alone: the setters for ColoTlaKamT1 and ColoTlaKamT3 do not touch
  // it, and their values show at the next call of this one. All these colours share one tween, so
  // that call comes along with theirs.
  if (eng::MeshRenderer2D* m = MeshGradient.get()) {
    // Top-left, top-right, bottom-left, bottom-right.
    m->colors = {ColoTlaKamT3, ColoTlaKamT1, c, c};
  }
}
void GB::SetColoTlaKam1(Color c) {
  ColoTlaKamT1 = c;
  if (MaterialTla) MaterialTla->SetColor("_ColorMid", c);
}
void GB::SetColoTlaKam2(Color c) {
  ColoTlaKamT2 = c;
  if (MaterialTla) MaterialTla->SetColor("_ColorTop", c);
}
void GB::SetMatFillKolor(Color c) {
  MatFillKolorT = c;
  Plain(MatFillList, c);
  Plain(SVGTeren, c);
  Plain(SVGTerenCien, c);
  // These shadows and the spine ones get alpha 0.5, while SVGTerenCien above takes the set's own
  // alpha.
  Plain(Tk2TerenCien, Cien(c));
  for (auto& s : spineTerenCien) {
    // A live component may still have no skeleton, so both are tested before the write.
    if (eng::SkeletonAnimation* a = s.get(); a && a->skeleton()) a->skeleton()->color = Cien(c);
  }
}
void GB::SetMatEdgeKolor(Color c) {
  MatEdgeKolorT = c;
  Plain(MatEdgerList, c);
  Plain(SVGTerenLight, c);
}
void GB::SetColorSlonca(Color c) {
  ColorSloncaT = c;
  Plain(Slonce, c);
}
void GB::SetColorGlowNiebo(Color c) {
  ColorGlowNieboTemp = c;
  Plain(NiebGlowSpriteLis, c);
}
void GB::SetKolorChmurP1(Color c) {
  KolorChmurP1T = c;
  Plain(ChmuraTk2_P1, c);
}
void GB::SetKolorChmurP2(Color c) {
  KolorChmurP2T = c;
  Plain(ChmuraTk2_P2, c);
}
void GB::SetKolorChmurDolP1(Color c) {
  KolorChmurDolP1T = c;
  Plain(ChmuraTk2Dol_P1, c);
  // BlikiPlanet_P1 has no property of its own and shares this colour.
  Plain(BlikiPlanet_P1, c);
}
void GB::SetKolorChmurDolP2(Color c) {
  KolorChmurDolP2T = c;
  Plain(ChmuraTk2Dol_P2, c);
  Plain(BlikiPlanet_P2, c);
}
void GB::SetKolorOkienP4(Color c) {
  KolorOkienP4T = c;
  Plain(OknaPlan4, c);
}
void GB::SetKolorOkienP5(Color c) {
  KolorOkienP5T = c;
  Plain(OknaPlan5, c);
}
void GB::SetKolorCityP2(Color c) {
  KolorCityP2T = c;
  Plain(CityP2, c);
}
void GB::SetKolorCityP4(Color c) {
  KolorCityP4T = c;
  Plain(CityP4, c);
}
void GB::SetKolorCityP5(Color c) {
  KolorCityP5T = c;
  Plain(CityP5, c);
}
void GB::SetColorBlik(Color c) {
  ColorBlikTemp = c;
  Plain(BlikLight, c);
}
void GB::SetCBlikShad(Color c) {
  CBlikShadTemp = c;
  Plain(BlikShadow, c);
}
void GB::SetColMur(Color c) {
  ColMurTemp = c;
  Plain(Mur, c);
  Plain(MurTk2, c);
  Plain(MurSVG, c);
  for (auto& e : KolorSetLista) {
    // The product starts from c and the stored tint, not from the sprite's present colour, so
    // repaints on successive frames do not compound.
    if (PodajKolorSet* p = e.get(); p && p->MojSprajt) p->MojSprajt->color = c * p->MojKolor;
  }
  for (auto& e : KolorowankaLista) {
    // Kolorowanka, like PodajSpineKolor below, receives the plain wall colour and does its own
    // painting.
    if (Kolorowanka* k = e.get()) k->MalujMur(c);
  }
  for (auto& e : KolorSVGSetLista) {
    if (PodajKolorSVG* p = e.get(); p && p->MojSprajt) p->MojSprajt->color = c * p->MojKolor;
  }
  for (auto& e : KolorTilledSetLista) {
    if (PodajTiledKolorSet* p = e.get(); p && p->MojSprajt) p->MojSprajt->color = c * p->MojKolor;
  }
  for (auto& e : SkeletonList) {
    if (PodajSpineKolor* p = e.get()) p->Maluj(c);
  }
}
void GB::SetColOkno(Color c) {
  ColOknoTemp = c;
  // The table gives this property the same source as the wall, so the lift is what sets these
  // windows apart. The stored colour stays unlifted; otherwise a tween starting from it would add
  // 0.3 a second time.
  Jasniej(OknaTk2, c);
}
void GB::SetColOknoWhite(Color c) {
  ColOknoWhiteTemp = c;
  Plain(OknaWhiteTk2, c);
  // OknaWhiteKolTk2 keeps its own hues and just fades together with the other windows.
  TylkoAlfa(OknaWhiteKolTk2, c.a);
  Plain(OknaSVG, c);
}
void GB::SetColorGlow(Color c) {
  // Glows go dark by day: their renderers switch off once as the alpha reaches 0 and on
  // once as it rises again.
  if (c.a <= 0 && !WylaczGlow) {
    // The flag remembers the last switch, so renderers are touched at a crossing and not on every
    // tween step. For alphas 0.2, 0, 0, 0.1 they go off at the second value, are left alone at the
    // third and come back at the fourth.
    WylaczGlow = true;
    for (auto& e : GlowTk2Rend) {
      if (eng::Renderer* r = e.get()) r->SetEnabled(false);
    }
  } else if (c.a > 0 && WylaczGlow) {
    WylaczGlow = false;
    for (auto& e : GlowTk2Rend) {
      if (eng::Renderer* r = e.get()) r->SetEnabled(true);
    }
  }
  ColorGlowTemp = c;
  Plain(GlowTk2, c);
  // Alpha 0.5 gives 0.6 here; above about 0.83 the result passes 1 and is not clamped.
  TylkoAlfa(GlowKolTk2, c.a * 1.2f);
}
void GB::SetKolorNieba1(Color c) {
  KolorNieba1T = c;
  Plain(KolNiebo1Lista, c);
}

// ---- changes ----

bool GB::ZestawPelny(const KoloryBgClass& k, const std::string& nazwa) {
  // Each minimum is one more than the highest index Tabela reads: NieboGradient[3] needs 4,
  // TerenKolor[1] needs 2. A row that reads further needs its minimum raised here. NieboGlow, Glow
  // and KolorMurow are single colours and need no check.
  bool ok = k.NieboGradient.size() >= 4 && k.KolorPlanow.size() >= 4 && k.KolorChmur.size() >= 4 &&
            k.BlikLightAndShadow.size() >= 2 && k.OknoWhiteAndGlow.size() >= 2 &&
            k.OknaWtle.size() >= 2 && k.TerenKolor.size() >= 2;
  if (!ok) eng::Log::Debug("GradientBackground: set ", nazwa, " is missing colours; skipped");
  return ok;
}

void GB::ZmianaTla(std::shared_ptr<KoloryBgClass> KolorClass, float time) {
  // Rejecting before anything is killed or stored leaves the running change and WybranaKlasaTla as
  // they were.
  if (!KolorClass || !ZestawPelny(*KolorClass, KolorClass->assetPath())) return;
  // Bound before the move below, which empties KolorClass; the set itself stays alive through
  // WybranaKlasaTla, so k remains valid.
  const KoloryBgClass& k = *KolorClass;
  WybranaKlasaTla = std::move(KolorClass);
  // Nothing of the previous change keeps running.
  MyTween.Kill();
  myTween2.Kill();
  // The tweens from row 6 on keep no handle, so they are ended through their owner; left running,
  // an old one would fight the new one over the same property.
  eng::Tweens::KillAll(static_cast<const eng::Component&>(*this));

  // Has to come before the conditions and counts: a list holding nothing but dead handles would
  // otherwise pass as filled and start a tween that paints nothing.
  UsunMartwe();
  const auto& t = Tabela();
  // One tween for all four sky colours keeps the gradient moving in step.
  MyTween = eng::Tween::PropertyColors(*this,
                                       {{t[0].nazwa, t[0].zrodlo(k)},
                                        {t[1].nazwa, t[1].zrodlo(k)},
                                        {t[2].nazwa, t[2].zrodlo(k)},
                                        {t[3].nazwa, t[3].zrodlo(k)}},
                                       time)
                .SetEase(eng::Ease::QuadInOut);
  // Terrain is tweened even with empty lists, so its stored colours still follow the set.
  myTween2 = eng::Tween::PropertyColors(
                 *this, {{t[4].nazwa, t[4].zrodlo(k)}, {t[5].nazwa, t[5].zrodlo(k)}}, time)
                 .SetEase(eng::Ease::QuadInOut);
  // Assignment restarts the total. With 3 fill and 2 edge elements it begins at 5, and 4 elements
  // in Slonce then make it 9.
  malowane_ = t[4].elementy(*this) + t[5].elementy(*this);
  // The conditions are read once, now: a list that fills during the change is painted
  // by the running tween, one empty now waits for the next change.
  for (size_t i = 6; i < t.size(); ++i) {
    // A skipped property also keeps its earlier stored colour, not the new set's.
    if (!t[i].warunek(*this)) continue;
    eng::Tween::PropertyColors(*this, {{t[i].nazwa, t[i].zrodlo(k)}}, time)
        .SetEase(eng::Ease::QuadInOut);
    malowane_ += t[i].elementy(*this);
  }
  // Refreshes and flash steps pass through here too, so they count as changes: one flash adds up
  // to eight, seven steps and the return.
  eng::RunSummary::Add(RunCounters::ThemeChanges, 1);
  eng::RunSummary::Set(RunCounters::Themed, malowane_);
}

void GB::ZestawKolorow(int, int KtorySwiat) {
  // A bad index leaves the current sets and colours alone. Before Awake the list is empty and
  // every index ends here.
  if (KtorySwiat < 0 || KtorySwiat >= static_cast<int>(KolorySwLista.size())) {
    eng::Log::Debug("GradientBackground: no colour sets for world ", KtorySwiat, "; skipped");
    return;
  }
  // Matches the set shown at once below. The cycle's own position is not reset, so its next step
  // may land on another index of the new sets.
  KtoreTloX = 0;
  Zestaw.clear();
  // Null entries are kept; the cycle and ZmianaTla both test for them.
  for (const auto& ref : KolorySwLista[static_cast<size_t>(KtorySwiat)])
    Zestaw.push_back(ref.shared());
  // Zestaw is already emptied at this point, so the cycle idles and the last colours stay on show.
  if (Zestaw.empty()) {
    eng::Log::Debug("GradientBackground: world ", KtorySwiat, " has no colour sets");
    return;
  }
  ZmianaTla(Zestaw[0], 0.1f);
}

void GB::UpdateTloF() {
  // This also covers an empty Zestaw: index 0 is not below size 0.
  if (KtoreTloX < 0 || KtoreTloX >= static_cast<int>(Zestaw.size())) {
    eng::Log::Debug("GradientBackground: no set on show to refresh; skipped");
    return;
  }
  // Going through a full change reads the conditions again, so a list that was empty last time
  // gets its tween now. A slower change in progress is cut short.
  ZmianaTla(Zestaw[static_cast<size_t>(KtoreTloX)], 0.01f);
}

void GB::EfektBlyskuNaNiebie() {
  // Without this test a second flash would remember a lightning set as the one to return to.
  if (Grzmot) return;
  StartSequence(ThunderFlash());
}

eng::Sequence GB::ThunderFlash() {
  // Taken before the loop, because each applied step overwrites WybranaKlasaTla.
  std::shared_ptr<KoloryBgClass> zapamietany = WybranaKlasaTla;
  Grzmot = true;
  std::shared_ptr<KoloryBgClass> blysk = KolorGrzmotBlysk.shared();
  std::shared_ptr<KoloryBgClass> noc = KolorGrzmotNoc.shared();
  // Even steps show blysk and odd ones noc, so the flash begins and ends on blysk; the holds add
  // up to 0.94 s.
  static constexpr std::array<double, 7> kCzekaj{0.24, 0.06, 0.14, 0.06, 0.14, 0.06, 0.24};
  for (size_t i = 0; i < kCzekaj.size(); ++i) {
    // The 0.05 s fade fits inside the shortest hold of 0.06 s, leaving a step room to finish
    // before the next one kills it.
    ZmianaTla(i % 2 == 0 ? blysk : noc, 0.05f);
    co_await eng::WaitForSeconds(kCzekaj[i]);
  }
  // Assigned by hand because ZmianaTla returns early on a null set and would leave the flash's set
  // selected.
  WybranaKlasaTla = zapamietany;
  ZmianaTla(zapamietany, 0.1f);
  Grzmot = false;
}

eng::Sequence GB::WorldThemeCycle() {
  co_await eng::WaitForSeconds(0.5);
  size_t x = 0;
  for (;;) {
    if (x < Zestaw.size()) {
      // Published for UpdateTloF; the cycle itself goes by x.
      KtoreTloX = static_cast<int>(x);
      // During a flash the cycle keeps its hold but applies nothing.
      if (!Grzmot && Zestaw[x]) ZmianaTla(Zestaw[x], 1);
      // Read afresh for each hold, which includes the 1 s fade: with 20 the colours rest for about
      // 19 s.
      co_await eng::WaitForSeconds(TimeToChange);
      ++x;
    } else {
      // Serves as the wrap after the last set and as the poll while Zestaw is empty; without a
      // wait the loop would spin and never yield. With three sets x runs 0, 1, 2, fails the test
      // at 3, and starts again from 0.
      co_await eng::WaitForSeconds(0.1);
      x = 0;
    }
  }
}
