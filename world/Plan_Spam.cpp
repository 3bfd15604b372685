/*
 * Builds an endless background layer out of pooled planes. Awake loads the current world's
 * templates and makes the pool; Update then watches where the newest plane ends and calls SpamPlan
 * when that point enters the view, which spawns the next template in rotation and retires the
 * oldest planes. ListaObiektow, id and IloscZesp carry the state between placements, and Reset
 * clears them for a new run.
 */
#include "world/Plan_Spam.h"

#include <algorithm>

#include "core/FlowLinks.h"
#include "core/HubLinks.h"
#include "core/PlayerData.h"
#include "core/ProfileLinks.h"
#include "core/RunCounters.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/PoolManager.h"
#include "platform/core/Resources.h"
#include "platform/core/RunSummary.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Camera.h"
#include "world/Plan.h"

REGISTER_COMPONENT(Plan_Spam);

namespace {
int SwiatProfilu() {
  PlayerData* pd = ProfileLinks::InstDataKlas();
  // Without a profile the world counts as 0.
  return pd ? pd->WybranySwiat : 0;
}
// Slow devices leave the marked layers out.
bool ZaWolno(bool sprawdzaj) { return sprawdzaj && !(HubLinks::AvrFps() > 35); }
}  // namespace

void Plan_Spam::Fields(eng::FieldVisitor& v) {
  v("PrefabPool_", PrefabPool_);
  v("MyCam", MyCam);
  v("SciezkaWorld0", SciezkaWorld0);
  v("SciezkaWorld1", SciezkaWorld1);
  v("SciezkaWorld2", SciezkaWorld2);
  v("SciezkaWorld3", SciezkaWorld3);
  v("PoolName", PoolName);
  v("StartPozP", StartPozP);
  v("YPointSpamowanie", YPointSpamowanie);
  v("YPointSpamowanieTabl", YPointSpamowanieTabl);
  v("MaxLiczba", MaxLiczba);
  v("Stop", Stop);
  v("SprawdzajAvrFps", SprawdzajAvrFps);
  v("StartPoz", StartPoz);
  v("Dlugosc", Dlugosc);
}

const std::vector<std::string>& Plan_Spam::Sciezki(int world) const {
  switch (world) {
    case 1:
      return SciezkaWorld1;
    case 2:
      return SciezkaWorld2;
    case 3:
      return SciezkaWorld3;
    default:
      // Any number outside 1 to 3 gets world 0's list.
      return SciezkaWorld0;
  }
}

float Plan_Spam::YZTablicy(int world) const {
  if (world >= 0 && world < static_cast<int>(YPointSpamowanieTabl.size())) {
    return YPointSpamowanieTabl[static_cast<size_t>(world)];
  }
  // The callers store the result back into YPointSpamowanie, so a world with no table entry keeps
  // the height used before.
  return YPointSpamowanie;
}

void Plan_Spam::WczytajPrefaby(int world) {
  PlanPrefabList.clear();
  YPointSpamowanie = YZTablicy(world);
  // Only world 3 may go without a list of its own.
  if (world == 3 && SciezkaWorld3.empty()) return;
  // An average of exactly 35 still counts as slow, because the test asks for more than 35. The
  // list is already empty here, and Wczytuj off stops Update as well.
  if (ZaWolno(SprawdzajAvrFps)) {
    Wczytuj = false;
    return;
  }
  Wczytuj = true;
  auto& res = eng::Engine::Get().resources();
  std::string folder = "Plany/World" + std::to_string(world) + "/";
  for (const std::string& name : Sciezki(world)) {
    std::shared_ptr<eng::Prefab> p =
        res.Exists(folder + name) ? res.LoadPrefab(folder + name) : nullptr;
    // A missing template is logged and left out, so the rotation runs over loaded templates only
    // and SpamPlan needs no null check.
    if (!p) {
      eng::Log::Debug("Nie ma takiego planu/prefaba w resources!!!! ----    ", folder, name);
      continue;
    }
    PlanPrefabList.push_back(std::move(p));
  }
}

void Plan_Spam::Awake() {
  WczytajPrefaby(SwiatProfilu());
  ZrobPule();
  // Remembers which world the templates belong to, so that Reset reloads them only after a change.
  SwiatGdyStart = SwiatProfilu();
}

void Plan_Spam::ZrobPule() {
  eng::GameObject* holder = nullptr;
  if (PrefabPool_) {
    holder = eng::Instantiate(PrefabPool_->gameObject(), &transform());
    holder->SetActive(true);
  } else {
    // Either way the holder is a child of the streamer, so the planes spawned under it move with
    // the streamer.
    holder = eng::CreateGameObject(PoolName, &transform());
  }
  eng::SpawnPool* pool = holder->GetComponent<eng::SpawnPool>();
  if (!pool) pool = holder->AddComponent<eng::SpawnPool>();
  // This name is the key by which Pula and Reset find the pool.
  pool->SetPoolName(PoolName);
}

eng::SpawnPool* Plan_Spam::Pula() const { return eng::Pools().Get(PoolName); }

eng::Vec3 Plan_Spam::PunktStartuLokalny() const {
  int w = SwiatProfilu();
  if (w >= 0 && w < static_cast<int>(StartPozP.size())) return StartPozP[static_cast<size_t>(w)];
  // StartPoz serves as the start for worlds that StartPozP does not cover.
  return StartPoz;
}

eng::Vec3 Plan_Spam::PunktStartu() const {
  return transform().TransformPoint(PunktStartuLokalny());
}

void Plan_Spam::Update() {
  if (Stop || !Wczytuj) return;
  if (!MyCam) return;
  Plan* ostatni = ListaObiektow.empty() ? nullptr : ListaObiektow.back().get();
  // With no plane yet, or one without an end marker, the layer's start point stands in for its
  // end.
  eng::Vec3 koniec =
      ostatni && ostatni->KoniecPlanu ? ostatni->KoniecPlanu->position() : PunktStartu();
  point = MyCam->WorldToViewportPoint(koniec);
  // Viewport x 1 is the right edge: an end at 0.8 calls for a plane, one at 1.2 waits. At most one
  // is placed per frame, so a wide gap fills over several frames.
  if (point.x < 1) SpamPlan();
}

void Plan_Spam::SpamPlan() {
  // The intro forces world 0 for the height only; the templates stay those already loaded.
  int w = HubLinks::Intro() ? 0 : SwiatProfilu();
  YPointSpamowanie = YZTablicy(w);
  if (PlanPrefabList.empty()) return;
  eng::SpawnPool* pool = Pula();
  if (!pool) return;
  bool animuje = FlowLinks::AnimujeKamere();
  Plan* ostatni = ListaObiektow.empty() ? nullptr : ListaObiektow.back().get();
  eng::Vec3 start = PunktStartu();
  float x = ostatni && ostatni->KoniecPlanu ? ostatni->KoniecPlanu->position().x : start.x;
  // The modulo keeps the index in range even if a reload has made the list shorter since id was
  // set.
  const auto& szablon = PlanPrefabList[static_cast<size_t>(id) % PlanPrefabList.size()];
  eng::GameObject* o = nullptr;
  // IloscZesp picks the placement: counts 0 to 3, and any count while the camera is animated, use
  // the start point's height; 4 places nothing; from 5 on the height follows the camera's view.
  if (!animuje && IloscZesp >= 5) {
    // YPointSpamowanie is a fraction of the view's height, 0.5 being the middle, and point.z from
    // Update supplies the depth.
    float y = MyCam ? MyCam->ViewportToWorldPoint({0.5f, YPointSpamowanie, point.z}).y : start.y;
    o = pool->Spawn(szablon, {x, y, 1}, eng::Quat::identity(), &pool->transform());
  } else if (!animuje && IloscZesp == 4) {
    // This placement only moves the rotation on: one template is passed over.
  } else {
    o = pool->Spawn(szablon, {x, start.y, 1}, eng::Quat::identity(), &pool->transform());
    if (o) {
      eng::Transform& t = o->transform();
      eng::Vec3 lokalny = pool->transform().InverseTransformPoint(start);
      eng::Vec3 l = t.localPosition();
      // The start's height is applied in the pool's space. The first plane takes its x from there
      // too, while later ones keep the x where the previous plane ended.
      t.SetLocalPosition({ostatni ? l.x : lokalny.x, lokalny.y, l.z});
    }
  }
  if (o) {
    if (Plan* p = o->GetComponent<Plan>()) ListaObiektow.emplace_back(p);
    eng::RunSummary::Add(RunCounters::Planes, 1);
  }
  // The rotation advances even when nothing was spawned. With three templates, counts 0 to 3 use
  // 0, 1, 2, 0, count 4 passes over 1 and count 5 takes 2.
  id = (id + 1) % static_cast<int>(PlanPrefabList.size());
  // The oldest go first: with MaxLiczba 5, a sixth plane sends the first back to the pool. An
  // entry whose plane no longer exists is just dropped.
  while (static_cast<int>(ListaObiektow.size()) > MaxLiczba) {
    if (Plan* p = ListaObiektow.front().get()) pool->Despawn(&p->gameObject());
    ListaObiektow.erase(ListaObiektow.begin());
  }
  int alive = static_cast<int>(ListaObiektow.size());
  // Keeps a running maximum, so a smaller count never lowers it.
  if (alive > eng::RunSummary::Get(RunCounters::PlanesMax)) {
    eng::RunSummary::Set(RunCounters::PlanesMax, alive);
  }
  ++IloscZesp;
}

void Plan_Spam::Reset() {
  Wczytuj = !ZaWolno(SprawdzajAvrFps);
  // The references are dropped before the pool that holds their planes is destroyed.
  ListaObiektow.clear();
  IloscZesp = 0;
  if (SwiatProfilu() != SwiatGdyStart) {
    WczytajPrefaby(SwiatProfilu());
    SwiatGdyStart = SwiatProfilu();
  }
  if (eng::Pools().Exists(PoolName)) eng::Pools().DestroyPool(PoolName);
  StartSequence(NowaPulaE());
}

eng::Sequence Plan_Spam::NowaPulaE() {
  // Until the new pool exists SpamPlan leaves at its pool check, before it changes id or
  // IloscZesp.
  co_await eng::NextFrame();
  id = 0;
  ZrobPule();
}
