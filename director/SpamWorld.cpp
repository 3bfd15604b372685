/*
 * A per-frame loop compares the world's end with the dragon's position and asks for one segment at
 * a time. A request is met by a parked segment switched on again, or else by a scene load, and the
 * segment's own start code does the placing. Wczytuje is the gate between the two sides: it goes
 * up with the request and holds back the next one until it is cleared. Removal works from the
 * front of ListaPozXStart and ListaLewSkr, which must stay in step, index for index. The menu and
 * boss castles have lists of their own and are unloaded by scene name.
 */
#include "director/SpamWorld.h"

#include <algorithm>

#include "core/RunCounters.h"
#include "director/DataCr.h"
#include "director/IntMenager.h"
#include "director/Lewel.h"
#include "director/LewelMenager.h"
#include "director/MyPrefLoad.h"
#include "director/SpamPoint.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Camera.h"
#include "player/Player.h"

REGISTER_COMPONENT(SpamWorld);

namespace {

// How long a requested segment may take to place itself before streaming goes on
// without it (a scene that never places itself must not stop the run's world).
constexpr int kKlatkiNaPostawienie = 30;

}  // namespace

void SpamWorld::Fields(eng::FieldVisitor& v) {
  v("Testey", Testey);
  v("DragonsName", DragonsName);
  v("LewelStringsTest", LewelStringsTest);
  v("LeweleNieZamki", LeweleNieZamki);
  v("LeweleZamki", LeweleZamki);
  v("PozStart", PozStart);
}

void SpamWorld::Methods(eng::MethodTable& t) {
  t.Add("KasujTest", &SpamWorld::KasujTest);
  t.Add("KasujWszystkieTereny", &SpamWorld::KasujWszystkieTereny);
  t.Add("Reset", &SpamWorld::Reset);
}

void SpamWorld::Awake() {
  instance = this;
  // The end starts at PozStart, by default x -50, so a dragon at x 0 is already short of world
  // (-50 < 100) and the first check asks for a segment.
  PozOfEnd = PozStart;
}

void SpamWorld::Start() {
  if (eng::Camera* cam = eng::Camera::main()) PozKamery = &cam->transform();
  eng::GameObject* r = eng::CreateGameObject("KrawedzObrzuR");
  eng::GameObject* l = eng::CreateGameObject("KrawedzObrzuL");
  KrawedzObrazuR = &r->transform();
  KrawedzObrazuL = &l->transform();
  // Places the new markers at once, since other components read them as soon as the pointers are
  // set.
  UstawKrawedzie();
  StartSequence(MojUpdateE());
}

void SpamWorld::OnDestroy() {
  // Clears the pointer only if it is still this object; a newer SpamWorld may have taken it over
  // in its Awake.
  if (instance.get() == this) instance = nullptr;
}

eng::Transform* SpamWorld::Gracz() {
  // Every dragon carries a body, whether it digs, walks or flies; a dead dragon's object
  // is switched off, and then there is no player to stream for.
  return Player::Gracz();
}

void SpamWorld::UstawKrawedzie() {
  eng::Camera* cam = eng::Camera::main();
  if (!cam || !KrawedzObrazuR || !KrawedzObrazuL) return;
  const float y = static_cast<float>(eng::Screen::height() / 2);
  KrawedzObrazuR->SetPosition(
      cam->ScreenToWorldPoint({static_cast<float>(eng::Screen::width()), y, 10}));
  KrawedzObrazuL->SetPosition(cam->ScreenToWorldPoint({0, y, 10}));
}

eng::Sequence SpamWorld::MojUpdateE() {
  for (;;) {
    // The markers are plain objects that don't follow the camera, so they are placed anew each
    // frame, which also takes in a change of screen size.
    UstawKrawedzie();
    if (eng::Transform* g = Gracz()) {
      const float x = g->position().x;
      // With the dragon at x 40, an end at 130 asks for a segment (130 < 140) and an end at 150
      // does not. Without the Wczytuje test, a load that takes many frames would be asked for
      // again in each of them.
      if (PozOfEnd.x < x + 100 && !Wczytuje && !Stop) WczytahLewelF();
      if (Gracz()) Dystans = Gracz()->position().x - StartPozX;
    }
    co_await eng::NextFrame();
  }
}

void SpamWorld::WczytahLewelF() {
  if (!Testey) {
    LewelMenager* lm = LewelMenager::instance;
    const DataCr::PlayerData* pd = DataCr::instance && DataCr::instance->InstDataKlas
                                       ? DataCr::instance->InstDataKlas.get()
                                       : nullptr;
    if (!lm || !pd) {
      // Wczytuje is still down here, so the loop tries again next frame.
      eng::Log::Warning("SpamWorld: no level manager or profile, no segment to load");
      return;
    }
    StartSequence(WczytajLewel(lm->KtoryLewelF(pd->WybranySwiat, pd->Zamek, pd->LevelZdobyty)));
    return;
  }
  if (LewelStringsTest.empty()) return;
  if (MyPrefLoad::instance && !MyPrefLoad::instance->SpamPooleLeweli) {
    MyPrefLoad::instance->SpamujStartPooleLeweleTEst();
  }
  // An index set from outside may be out of range and then starts over. With three names, id 2
  // gives the last one and moves on to 0; id 7 gives the first and moves on to 1.
  if (id < 0 || id >= static_cast<int>(LewelStringsTest.size())) id = 0;
  std::string name = LewelStringsTest[static_cast<size_t>(id)];
  id = (id + 1) % static_cast<int>(LewelStringsTest.size());
  StartSequence(WczytajLewel(std::move(name)));
}

eng::Sequence SpamWorld::WczytajLewel(std::string Nazwa) {
  WczytujZlewej = false;
  Wczytuje = true;
  // A blank name is a castle request that was dropped: nothing to load.
  if (Nazwa.empty() || Nazwa == " ") {
    eng::Log::Debug("SpamWorld: no segment name, nothing loaded");
    Wczytuje = false;
    co_return;
  }
  if (!Testey) {
    // The library is keyed by scene name. A hit needs no load, only switching on and starting
    // StartF; Wczytuje stays up on return, so no other segment is requested until it is cleared
    // elsewhere.
    auto it = BiblLeweli.find(Nazwa);
    if (it != BiblLeweli.end() && it->second) {
      Lewel* l = it->second;
      l->gameObject().SetActive(true);
      l->StartSequence(l->StartF());
      ListaLeweli.push_back(Nazwa);
      co_await eng::NextFrame();
      co_return;
    }
    if (it != BiblLeweli.end()) BiblLeweli.erase(it);  // its scene went away
    eng::Log::Debug(" w bibliotece nie ma lewelu - ", Nazwa);
  } else {
    for (auto r = LewelSkrRecykl.begin(); r != LewelSkrRecykl.end(); ++r) {
      Lewel* l = *r;
      if (!l || l->ScenName != Nazwa) continue;
      l->gameObject().SetActive(true);
      l->StartSequence(l->StartF());
      // The erase makes r invalid, so the loop must be left right after it; l is a copy and can
      // still be used.
      LewelSkrRecykl.erase(r);
      co_await eng::NextFrame();
      co_return;
    }
    eng::Log::Debug("SpamWorld: test segment ", Nazwa, " not parked, loading it");
  }
  // Taken before the load, because the scene may place itself while it is still loading; a count
  // read afterwards would miss that.
  const int postawione = PostawioneSegmenty;
  auto request = eng::Engine::Get().scenes().LoadSceneAsync(Nazwa, true);
  co_await eng::WaitAsync(request);
  if (request->failed) {
    eng::Log::Error("SpamWorld: segment '", Nazwa, "' did not load; streaming goes on");
    Wczytuje = false;
    co_return;
  }
  // Two frames are given in any case, then up to 30 more, cut short as soon as the flag drops or
  // the count moves.
  co_await eng::WaitFrames(2);
  // A scene that placed nothing (not a castle, or already filed) would hold the flag
  // for the rest of the run.
  for (int i = 0; i < kKlatkiNaPostawienie && Wczytuje && PostawioneSegmenty == postawione; ++i) {
    co_await eng::NextFrame();
  }
  if (Wczytuje && PostawioneSegmenty == postawione) {
    eng::Log::Warning("SpamWorld: segment '", Nazwa, "' loaded but did not place itself");
    Wczytuje = false;
  }
}

eng::Sequence SpamWorld::WczytajPuleLeweli(std::string NameScena) {
  if (BiblLeweli.count(NameScena)) co_return;
  if (NameScena.empty() || NameScena == " ") co_return;
  // Wczytuje is not touched in a preload, so streaming can go on beside it. The segment has to
  // file itself in BiblLeweli; this code only checks afterwards that it did.
  WczytywanyLewelName = NameScena;
  auto request = eng::Engine::Get().scenes().LoadSceneAsync(NameScena, true);
  co_await eng::WaitAsync(request);
  if (request->failed) {
    eng::Log::Error("SpamWorld: segment '", NameScena, "' did not preload");
  } else if (!BiblLeweli.count(NameScena) &&
             !(IntMenager::instance && IntMenager::instance->Testowanie)) {
    eng::Log::Warning("SpamWorld: segment '", NameScena, "' loaded without a Lewel to file");
  }
}

eng::Sequence SpamWorld::WczytajLewelZamekwMenu(std::string Nazwa) {
  WczytujZlewej = false;
  TrybMenu = true;
  Wczytuje = true;
  auto request = eng::Engine::Get().scenes().LoadSceneAsync(Nazwa, true);
  co_await eng::WaitAsync(request);
  if (request->failed) {
    eng::Log::Error("SpamWorld: the menu castle '", Nazwa, "' did not load");
    // Both flags are taken back on failure: otherwise a later castle would be taken for the menu
    // backdrop, and streaming would stay blocked. On success they stay up for the arriving castle.
    TrybMenu = false;
    Wczytuje = false;
  }
  co_await eng::WaitFrames(3);
}

eng::Sequence SpamWorld::DodajLewelZamek(eng::Ref<Lewel> LewelSkr) {
  // The old castle goes first. If the new one were listed before this, it would be unloaded along
  // with the old.
  if (!LewelZamekMenu.empty()) co_await UsunLeweleZamekMenu();
  if (LewelSkr) LewelZamekMenu.push_back(LewelSkr);
  co_await eng::NextFrame();
}

eng::Sequence SpamWorld::UsunSceny(std::vector<std::string> names) {
  for (const std::string& n : names) {
    auto request = eng::Engine::Get().scenes().UnloadSceneAsync(n);
    co_await eng::WaitAsync(request);
  }
}

eng::Sequence SpamWorld::UsunLeweleZamekMenu() {
  // Names are copied and the list emptied before the first wait, so a second call meanwhile finds
  // nothing to unload twice, and the names outlast the segments.
  std::vector<std::string> names = ScenNames(LewelZamekMenu);
  LewelZamekMenu.clear();
  co_await UsunSceny(std::move(names));
}

eng::Sequence SpamWorld::UsunLeweleZamekBosa() {
  std::vector<std::string> names = ScenNames(LewelZamekBossa);
  LewelZamekBossa.clear();
  co_await UsunSceny(std::move(names));
}

eng::Sequence SpamWorld::UsunLewell(std::string Nazwa) {
  auto request = eng::Engine::Get().scenes().UnloadSceneAsync(Nazwa);
  co_await eng::WaitAsync(request);
}

eng::Sequence SpamWorld::WczytajLewelZLewejMenu(std::string) {
  Wczytuje = true;
  WczytujZlewej = true;
  TrybMenu = true;
  co_await eng::NextFrame();
}

std::vector<std::string> SpamWorld::ScenNames(const std::vector<eng::Ref<Lewel>>& list) {
  std::vector<std::string> names;
  for (const auto& l : list) {
    // References to segments already gone are skipped, so the result can be shorter than the list.
    if (l) names.push_back(l->ScenName);
  }
  return names;
}

// Both lists must hold at least one entry; the callers make sure of more. The points give their
// objects back before the container is hidden, and the same index leaves both lists to keep them
// paired.
void SpamWorld::ZdejmijNajstarszy(bool doRecyklingu) {
  Lewel* l = ListaLewSkr.front();
  if (l) {
    for (auto& p : l->SpamPLista) {
      if (p) p->Usun();
    }
  }
  ListaPozXStart.erase(ListaPozXStart.begin());
  ListaLewSkr.erase(ListaLewSkr.begin());
  if (doRecyklingu) {
    if (l) LewelSkrRecykl.push_back(l);
  } else if (l) {
    auto it = std::find(ListaLeweli.begin(), ListaLeweli.end(), l->ScenName);
    if (it != ListaLeweli.end()) ListaLeweli.erase(it);
  }
  if (l && l->Kontener) l->Kontener->SetActive(false);
  ++UsunieteSegmenty;
  eng::RunSummary::Set(RunCounters::SegmentsRemoved, UsunieteSegmenty);
}

eng::Sequence SpamWorld::KasujLewel() {
  // The newest segment always stays. With a first end at x 100, the left screen edge must be past
  // 125 and the dragon past 100. All of it is tested again after each wait, since the lists may
  // have been cleared meanwhile.
  while (ListaLewSkr.size() > 1 && ListaPozXStart.size() == ListaLewSkr.size()) {
    if (!KrawedzObrazuL || KrawedzObrazuL->position().x <= ListaPozXStart[0] + 25) break;
    eng::Transform* g = Gracz();
    if (!g || g->position().x <= ListaPozXStart[0]) break;
    ZdejmijNajstarszy(false);
    co_await eng::WaitForSeconds(1);
    if (!LewelZamekMenu.empty()) {
      // The dragon is looked up again because it may have died during the second's wait.
      eng::Transform* g2 = Gracz();
      if (g2 && g2->position().x > 30) co_await UsunLeweleZamekMenu();
    }
  }
}

eng::Sequence SpamWorld::KasujLewelTestMode() {
  while (ListaLewSkr.size() > 1 && ListaPozXStart.size() == ListaLewSkr.size()) {
    if (!KrawedzObrazuL || KrawedzObrazuL->position().x <= ListaPozXStart[0] + 25) break;
    eng::Transform* g = Gracz();
    if (!g || g->position().x <= ListaPozXStart[0]) break;
    // Parks the segment in LewelSkrRecykl, where WczytajLewel looks for it by name in test mode.
    ZdejmijNajstarszy(true);
    co_await eng::WaitForSeconds(1);
  }
}

void SpamWorld::KasujWszystkieTereny() {
  eng::Log::Debug("KasujWszystkieTereny");
  for (auto& l : ListaLewSkr) {
    if (!l) continue;
    for (auto& p : l->SpamPLista) {
      if (p) p->Usun();
    }
    if (l->Kontener) l->Kontener->SetActive(false);
  }
  // BiblLeweli is left alone, so the segments filed there can be placed again without a load.
  ListaLeweli.clear();
  ListaPozXStart.clear();
  ListaLewSkr.clear();
  StartSequence(UsunLeweleZamekMenu());
  StartSequence(UsunLeweleZamekBosa());
  StartSequence(WczyscPamiec());
}

void SpamWorld::UnloadListed(std::vector<std::string>& names, const char* logLine) {
  auto& scenes = eng::Engine::Get().scenes();
  for (const std::string& n : names) {
    if (!scenes.IsLoaded(n)) continue;
    scenes.UnloadSceneAsync(n);
    eng::Log::Debug(logLine);
  }
  // Emptied after the first pass, so later calls do nothing. The unloads are started but not
  // waited for.
  names.clear();
}

void SpamWorld::KasujBledneSceny() { UnloadListed(LeweleNieZamki, "SCENA USUSIETA!"); }

void SpamWorld::KasujBledneScenyZamki() {
  UnloadListed(LeweleZamki, "SCENA USUSIETA! LeweleZamki");
}

void SpamWorld::Reset() { Dystans = 0; }

eng::Sequence SpamWorld::WczyscPamiec() {
  co_await eng::WaitForSeconds(2);
  eng::Engine::Get().resources().UnloadUnusedAssets();
}

eng::Sequence SpamWorld::WczyscPamiecSzybko() {
  co_await eng::WaitForSeconds(0.2);
  eng::Engine::Get().resources().UnloadUnusedAssets();
}

eng::Sequence SpamWorld::TestE() {
  // Works on a copy, as the list may change during the waits and that would break the iteration.
  std::vector<std::string> names = LewelStringsTest;
  for (const std::string& n : names) co_await WczytajPuleLeweli(n);
}

void SpamWorld::KasujTest() {
  eng::Log::Debug("KasujTest");
  if (!LewelStringsTest.empty()) {
    eng::Engine::Get().scenes().UnloadSceneAsync(LewelStringsTest[0]);
  }
}
