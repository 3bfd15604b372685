/*
 * Loads and unloads level scenes beside the main one. Loads and unloads run as sequences that wait
 * for the scene manager, while KasujWszystkieTereny starts its clean-up and returns at once. The
 * castle lists hold handles to levels, which are turned into scene names before anything is
 * unloaded.
 */
#include "core/SpamWorld.h"

#include "core/Lewel.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(SpamWorld);

void SpamWorld::Fields(eng::FieldVisitor& v) {
  v("Testey", Testey);
  v("LewelStringsTest", LewelStringsTest);
  v("LeweleNieZamki", LeweleNieZamki);
  v("LeweleZamki", LeweleZamki);
  v("PozStart", PozStart);
}

void SpamWorld::Awake() {
  instance = this;
  PozOfEnd = PozStart;
}

void SpamWorld::OnDestroy() {
  // A newer instance may already have taken the place in its Awake; it must not be cleared by the
  // old one going away.
  if (instance.get() == this) instance = nullptr;
}

// The flags are set before the load is requested, because the segment already arrives and places
// itself while the load is running.
eng::Sequence SpamWorld::WczytajLewelZamekwMenu(std::string Nazwa) {
  WczytujZlewej = false;
  TrybMenu = true;
  Wczytuje = true;
  auto request = eng::Engine::Get().scenes().LoadSceneAsync(Nazwa, true);
  co_await eng::WaitAsync(request);
  if (request->failed) eng::Log::Error("SpamWorld: the menu castle '", Nazwa, "' did not load");
  co_await eng::WaitFrames(3);
}

// The old castles go first: UsunLeweleZamekMenu empties the whole list, so a level pushed before
// it would be unloaded with them.
eng::Sequence SpamWorld::DodajLewelZamek(eng::Ref<Lewel> LewelSkr) {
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
  // Names are copied while the levels still exist, and the list is emptied before the wait, so a
  // level added during the unload stays listed.
  std::vector<std::string> names = ScenNames(LewelZamekMenu);
  LewelZamekMenu.clear();
  co_await UsunSceny(std::move(names));
}

eng::Sequence SpamWorld::UsunLeweleZamekBosa() {
  std::vector<std::string> names = ScenNames(LewelZamekBossa);
  LewelZamekBossa.clear();
  co_await UsunSceny(std::move(names));
}

// Empty handles are skipped, so the result can be shorter than the list.
std::vector<std::string> SpamWorld::ScenNames(const std::vector<eng::Ref<Lewel>>& list) {
  std::vector<std::string> names;
  for (const auto& l : list) {
    if (l) names.push_back(l->ScenName);
  }
  return names;
}

void SpamWorld::KasujWszystkieTereny() {
  eng::Log::Info("KasujWszystkieTereny");
  for (auto& l : ListaLewSkr) {
    if (l && l->Kontener) l->Kontener->SetActive(false);
  }
  ListaLeweli.clear();
  ListaPozXStart.clear();
  ListaLewSkr.clear();
  // These three run side by side: the 2 s in WczyscPamiec count from here, not from the end of the
  // unloads.
  StartSequence(UsunLeweleZamekMenu());
  StartSequence(UsunLeweleZamekBosa());
  StartSequence(WczyscPamiec());
}

// Unloads are requested without waiting. The list is emptied even of names that were not loaded,
// so a second call does nothing.
void SpamWorld::UnloadListed(std::vector<std::string>& names, const char* logLine) {
  auto& scenes = eng::Engine::Get().scenes();
  for (const std::string& n : names) {
    if (!scenes.IsLoaded(n)) continue;
    scenes.UnloadSceneAsync(n);
    eng::Log::Info(logLine);
  }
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
