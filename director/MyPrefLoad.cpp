/*
 * Runs the warm-up as a chain: an entry method fills PoolaLeweliNaStart, SprawdzStartPoole turns
 * those names into distinct template paths with their pools, SpamujElementy starts a load for each
 * path, and a loaded template goes on to SpamObiekt. The loads run side by side and share
 * LiczbaDoZesp, from which each takes one off when it ends, with or without a template. Ready is
 * set when that count reaches zero, or at once when there is nothing to load.
 */
#include "director/MyPrefLoad.h"

#include <algorithm>

#include "director/IntMenager.h"
#include "director/LewelMenager.h"
#include "director/SpamWorld.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/PoolManager.h"
#include "platform/core/Resources.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(MyPrefLoad);

namespace {

bool WGrze() { return IntMenager::instance && IntMenager::instance->Is(IntMenager::State::Gra); }

}  // namespace

void MyPrefLoad::Fields(eng::FieldVisitor& v) { v("ScenInfo", ScenInfo); }

void MyPrefLoad::Awake() { instance = this; }

void MyPrefLoad::OnDestroy() {
  if (instance.get() == this) instance = nullptr;
}

void MyPrefLoad::SpamujStartPooleLeweleTEst() {
  SpamPooleLeweli = true;
  PoolaLeweliNaStart.clear();
  if (SpamWorld* sw = SpamWorld::instance; sw && !sw->LewelStringsTest.empty()) {
    const auto& test = sw->LewelStringsTest;
    // Cycles through the test names until there are 20: with 3 names the indexes run 0, 1, 2, 0
    // and so on, ending at 1. The repeats drop out again in SprawdzStartPoole. The emptiness test
    // above also keeps the modulo from dividing by zero.
    for (size_t i = 0; i < 20; ++i) PoolaLeweliNaStart.push_back(test[i % test.size()]);
  }
  SprawdzStartPoole();
}

void MyPrefLoad::SpamujStartPooleLeweli() {
  LiczbaDoZesp = 0;
  SpamPooleLeweli = true;
  PoolaLeweliNaStart.clear();
  if (LewelMenager::instance) PoolaLeweliNaStart = LewelMenager::instance->PorcjaPoczatkowa;
  SprawdzStartPoole();
}

void MyPrefLoad::SprawdzStartPoole() {
  std::vector<std::string> nazwy;
  for (const std::string& n : PoolaLeweliNaStart) {
    if (std::find(nazwy.begin(), nazwy.end(), n) == nazwy.end()) nazwy.push_back(n);
  }
  PoolaLeweliNaStart = nazwy;
  std::vector<std::string> sciezki, nazwyPref, poole;
  MyScenClaas* info = ScenInfo.get();
  for (const std::string& n : nazwy) {
    // Without info the iterator is a blank that must not be compared, so the test below asks for
    // info first.
    auto it = info ? std::find(info->ListaScenName.begin(), info->ListaScenName.end(), n)
                   : std::vector<std::string>::iterator();
    if (!info || it == info->ListaScenName.end()) {
      eng::Log::Debug("MyPrefLoad: scene missing from the scene list: ", n);
      continue;
    }
    // The two lists run in parallel: the name's index is also the index of its record.
    const size_t idx = static_cast<size_t>(it - info->ListaScenName.begin());
    if (idx >= info->MyScenInfList.size()) {
      eng::Log::Warning("MyPrefLoad: no template record for scene ", n);
      continue;
    }
    const MyScenInf& rec = info->MyScenInfList[idx];
    for (size_t k = 0; k < rec.ListaPrefSciez.size(); ++k) {
      const std::string& path = rec.ListaPrefSciez[k];
      // A template shared by several segments is taken once, into the pool given by the first
      // segment that lists it.
      if (std::find(sciezki.begin(), sciezki.end(), path) != sciezki.end()) continue;
      sciezki.push_back(path);
      // The three lists grow together so that one index serves them all; a missing pool name falls
      // back to "P".
      nazwyPref.push_back(k < rec.ListaPrefName.size() ? rec.ListaPrefName[k] : "");
      poole.push_back(k < rec.ListaPrefPool.size() ? rec.ListaPrefPool[k] : "P");
    }
  }
  if (sciezki.empty()) {
    Ready = true;
    eng::Log::Debug("NIE MA CZEGO SPAMOWAC!!!!!!!!!!!!!!!!!");
    return;
  }
  StartSequence(SpamujElementy(std::move(sciezki), std::move(nazwyPref), std::move(poole)));
}

eng::Sequence MyPrefLoad::SpamujElementy(std::vector<std::string> Sciezki,
                                         std::vector<std::string> /*Nazwy*/,
                                         std::vector<std::string> Poole) {
  // The full count stands before any load starts, since each load, or the spawn it leads to, takes
  // exactly one off.
  LiczbaDoZesp = static_cast<int>(Sciezki.size());
  for (size_t i = 0; i < Sciezki.size(); ++i) {
    if (!WGrze()) continue;
    if (!eng::Pools().Exists(Poole[i])) eng::Pools().Create(Poole[i]);
    StartSequence(Wczytywanie(Sciezki[i], Poole[i]));
  }
  co_await eng::WaitUntil([this] { return LiczbaDoZesp <= 0; });
  Ready = true;
}

// The strings are taken by value because a sequence can outlive the arguments of the call that
// started it.
eng::Sequence MyPrefLoad::Wczytywanie(std::string Sciezka, std::string PoolName) {
  auto req = eng::Engine::Get().resources().LoadPrefabAsync(Sciezka);
  // Leaving the run ends the wait too; a template that has not arrived by then is counted off
  // below.
  co_await eng::WaitUntil([&req] { return req->done || !WGrze(); });
  if (req->asset) {
    StartSequence(SpamObiekt(req->asset, PoolName));
  } else {
    --LiczbaDoZesp;
    eng::Log::Debug("MyPrefLoad: the used template is null: ", Sciezka);
  }
}

eng::Sequence MyPrefLoad::SpamObiekt(std::shared_ptr<eng::Prefab> Obiekt, std::string PoolName) {
  eng::SpawnPool* pool = eng::Pools().Get(PoolName);
  eng::Ref<eng::GameObject> o;
  if (pool) o = pool->Spawn(Obiekt, {0, -50000, 0}, eng::Quat::identity());
  co_await eng::NextFrame();
  // The pool is looked up again, as it may have gone during the frame; the count drops either way.
  pool = eng::Pools().Get(PoolName);
  if (pool && o) pool->Despawn(o);
  --LiczbaDoZesp;
}
