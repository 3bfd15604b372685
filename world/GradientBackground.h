#pragma once
// The world's colour theme: the sky, the far planes, clouds and sun, the walls and
// windows of buildings, glows, glints and the terrain all take their colours from the
// selected world's sets, one set per time of day, changing every 20 s.
//
// Each of the 24 colour properties stores its colour and repaints, whole, the lists of
// renderers and registrants attached to it. Registrants (BudKolor, Kolorowanka,
// KolorPlan1, TereinKolor, the Podaj... family) join those lists while their object is in
// the world and leave when it goes. Painting happens only while a change runs: a tween
// calls the setters once per frame for the change's length, and nothing between.
#include <memory>
#include <string>
#include <vector>

#include "core/KoloryBgClass.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"
#include "platform/tween/TweenHandle.h"

namespace eng {
class Camera;
class MeshRenderer2D;
class Renderer;
class SkeletonAnimation;
}  // namespace eng

class Kolorowanka;
class PodajKolorSet;
class PodajKolorSVG;
class PodajTiledKolorSet;
class PodajSpineKolor;

class GradientBackground : public eng::Component {
 public:
  inline static eng::Ref<GradientBackground> instance;

  // A list of renderers painted by one rule; elements may repeat, gone ones are skipped.
  using Lista = std::vector<eng::Ref<eng::Renderer>>;
  using KolorTab = std::vector<eng::Color>;
  using ZestawRef = std::vector<eng::AssetRef<KoloryBgClass>>;

  float TimeToChange = 20;
  eng::Ref<eng::Camera> KameraGrad;           // the sky camera: clears with the sky's bottom
  eng::Ref<eng::MeshRenderer2D> MaterialTla;  // the sky quad: "_ColorBot/Mid/Top"
  // A four-vertex gradient plane handed over at run time (top-left, top-right,
  // bottom-left, bottom-right); empty until something hands one over.
  eng::Ref<eng::MeshRenderer2D> MeshGradient;
  ZestawRef KolorySwiata0, KolorySwiata1, KolorySwiata2, KolorySwiata3;
  std::vector<ZestawRef> KolorySwLista;  // the four worlds' sets, built at creation
  eng::AssetRef<KoloryBgClass> KolorGrzmotBlysk;
  eng::AssetRef<KoloryBgClass> KolorGrzmotNoc;
  std::vector<std::shared_ptr<KoloryBgClass>> Zestaw;  // the cycle: the world's sets
  int KtoreTloX = 0;
  std::shared_ptr<KoloryBgClass> WybranaKlasaTla;
  bool Grzmot = false;
  bool WylaczGlow = false;
  eng::TweenHandle MyTween;   // the sky tween of the change in progress
  eng::TweenHandle myTween2;  // the terrain tween of the change in progress

  // Seven old colour groups, kept for BudKolor.ResetKolorow; nothing else reads them.
  KolorTab NieboGrad_0, NieboGrad_1, NieboGrad_2, NieboGrad_3, NieboGrad_4, NieboGrad_5,
      NieboGrad_6;
  KolorTab NieboGlow_0, NieboGlow_1, NieboGlow_2, NieboGlow_3, NieboGlow_4, NieboGlow_5,
      NieboGlow_6;
  KolorTab KolorPlanow_0, KolorPlanow_1, KolorPlanow_2, KolorPlanow_3, KolorPlanow_4, KolorPlanow_5,
      KolorPlanow_6;
  KolorTab KolorChmur_0, KolorChmur_1, KolorChmur_2, KolorChmur_3, KolorChmur_4, KolorChmur_5,
      KolorChmur_6;
  KolorTab Glow_0, Glow_1, Glow_2, Glow_3, Glow_4, Glow_5, Glow_6;
  KolorTab KolorMurow_0, KolorMurow_1, KolorMurow_2, KolorMurow_3, KolorMurow_4, KolorMurow_5,
      KolorMurow_6;
  KolorTab BlikLightAndShadow_0, BlikLightAndShadow_1, BlikLightAndShadow_2, BlikLightAndShadow_3,
      BlikLightAndShadow_4, BlikLightAndShadow_5, BlikLightAndShadow_6;
  KolorTab OknoWhiteAndGlow_0, OknoWhiteAndGlow_1, OknoWhiteAndGlow_2, OknoWhiteAndGlow_3,
      OknoWhiteAndGlow_4, OknoWhiteAndGlow_5, OknoWhiteAndGlow_6;
  KolorTab OknaWtle_0, OknaWtle_1, OknaWtle_2, OknaWtle_3, OknaWtle_4, OknaWtle_5, OknaWtle_6;
  KolorTab TerenKolor_0, TerenKolor_1, TerenKolor_2, TerenKolor_3, TerenKolor_4, TerenKolor_5,
      TerenKolor_6;
  std::vector<KolorTab> NiebaLista, NiebaGlowLista, KolorPlanowLista, KolorChmurLista, GlowList,
      KolorMurowLista, BlikLightAndShadowLista, OknoWhiteAndGlowLista, OknaWtleLista,
      TerenKolorLista;

  // The stored colours, one per property; white until the first change.
  eng::Color ColoTlaKamT, ColoTlaKamT1, ColoTlaKamT2, ColoTlaKamT3;
  eng::Color MatFillKolorT, MatEdgeKolorT, ColorSloncaT, ColorGlowNieboTemp;
  eng::Color KolorChmurP1T, KolorChmurP2T, KolorChmurDolP1T, KolorChmurDolP2T;
  eng::Color KolorOkienP4T, KolorOkienP5T, KolorCityP2T, KolorCityP4T, KolorCityP5T;
  eng::Color ColorBlikTemp, CBlikShadTemp;
  eng::Color ColMurTemp;  // the wall colour; debris, leaves and bricks are tinted by it
  eng::Color ColOknoTemp, ColOknoWhiteTemp, ColorGlowTemp, KolorNieba1T;

  // The lists the properties paint.
  Lista BlikLight, BlikShadow, Mur, MurTk2, MurSVG;
  std::vector<eng::Ref<PodajKolorSet>> KolorSetLista;
  std::vector<eng::Ref<Kolorowanka>> KolorowankaLista;
  std::vector<eng::Ref<PodajKolorSVG>> KolorSVGSetLista;
  std::vector<eng::Ref<PodajTiledKolorSet>> KolorTilledSetLista;
  std::vector<eng::Ref<PodajSpineKolor>> SkeletonList;
  Lista OknaTk2, OknaWhiteTk2, OknaWhiteKolTk2, OknaSVG;
  Lista GlowTk2Rend, GlowTk2, GlowKolTk2, NiebGlowSpriteLis;
  Lista MatFillList, SVGTeren, SVGTerenCien, Tk2TerenCien;
  std::vector<eng::Ref<eng::SkeletonAnimation>> spineTerenCien;
  Lista MatEdgerList, SVGTerenLight, KolNiebo1Lista;
  Lista OknaPlan4, OknaPlan5, CityP2, CityP4, CityP5;
  Lista ChmuraTk2_P1, ChmuraTk2_P2, ChmuraTk2Dol_P1, BlikiPlanet_P1, ChmuraTk2Dol_P2,
      BlikiPlanet_P2, Slonce;

  // ---- the properties: reading is the stored colour, writing stores and repaints ----
  void SetColoTlaKam(eng::Color c);
  void SetColoTlaKam1(eng::Color c);
  void SetColoTlaKam2(eng::Color c);
  void SetColoTlaKam3(eng::Color c) { ColoTlaKamT3 = c; }
  void SetMatFillKolor(eng::Color c);
  void SetMatEdgeKolor(eng::Color c);
  void SetColorSlonca(eng::Color c);
  void SetColorGlowNiebo(eng::Color c);
  void SetKolorChmurP1(eng::Color c);
  void SetKolorChmurP2(eng::Color c);
  void SetKolorChmurDolP1(eng::Color c);
  void SetKolorChmurDolP2(eng::Color c);
  void SetKolorOkienP4(eng::Color c);
  void SetKolorOkienP5(eng::Color c);
  void SetKolorCityP2(eng::Color c);
  void SetKolorCityP4(eng::Color c);
  void SetKolorCityP5(eng::Color c);
  void SetColorBlik(eng::Color c);
  void SetCBlikShad(eng::Color c);
  void SetColMur(eng::Color c);
  void SetColOkno(eng::Color c);
  void SetColOknoWhite(eng::Color c);
  void SetColorGlow(eng::Color c);
  void SetKolorNieba1(eng::Color c);

  // Selects world `KtorySwiat` and shows its first set at once; all castles of a world
  // share its sets, so `KtoryZamek` is not used. The running cycle carries on.
  void ZestawKolorow(int KtoryZamek, int KtorySwiat);
  // Applies one set over `time` seconds of game time.
  void ZmianaTla(std::shared_ptr<KoloryBgClass> KolorClass, float time);
  // Re-applies the set on show, so that renderers registered since take its colours.
  void UpdateTloF();
  // A lightning flash over the sky, unless one is running.
  void EfektBlyskuNaNiebie();

  // A set carries every colour a change reads; false (with a log line) otherwise.
  static bool ZestawPelny(const KoloryBgClass& k, const std::string& nazwa);
  // The list elements the last change painted (summed over its tweened properties).
  int MalowaneOstatnio() const { return malowane_; }
  // Everything registered in all lists, repeats included.
  int ZarejestrowaneElementy();
  // Drops handles whose objects are gone.
  void UsunMartwe();
  // The lists of renderers (every list but the registrants' own).
  std::vector<Lista*> ListyRenderow();

  template <class L, class T>
  static void Dolacz(L& lista, T* e) {
    if (e) lista.emplace_back(e);
  }
  // Takes out the first occurrence only: an element joined twice leaves twice.
  template <class L, class T>
  static void Odlacz(L& lista, T* e) {
    if (!e) return;
    for (auto it = lista.begin(); it != lista.end(); ++it) {
      if (it->get() == e) {
        lista.erase(it);
        return;
      }
    }
  }

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  eng::Sequence WorldThemeCycle();
  eng::Sequence ThunderFlash();
  void ZbudujStareListy();
  void WyczyscListy();
  int malowane_ = 0;
};
