// The run hub's frame cost: the look-ahead ray and camera offset every frame, the
// frame-rate estimate, slow motion tweening the time factor (and with it the pitch of
// fifteen sources), and the 3-second loop walking the off-screen clean-up list.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "director/AudioManager.h"
#include "director/DataCr.h"
#include "director/IntMenager.h"
#include "director/Inventory.h"
#include "director/Master.h"
#include "director/PlayerManager.h"
#include "platform/core/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/PoolManager.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Transform.h"
#include "platform/io/DataFolder.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/FollowCamera2D.h"
#include "player/Dragon.h"

namespace {

// A camera, ground under a moving dragon and `listed` pooled objects on screen.
struct HubWorld {
  explicit HubWorld(int listed, bool withHub) {
    eng::GameObject* cam = eng::CreateGameObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<eng::Camera>()->orthographicSize = 12;
    auto* follow = cam->AddComponent<eng::FollowCamera2D>();
    eng::GameObject* ground = eng::CreateGameObject("Ground");
    ground->SetLayer(13);
    ground->transform().SetPosition({0, -6, 0});
    ground->AddComponent<eng::BoxCollider2D>()->SetSize({100000, 2});
    eng::GameObject* dragon = eng::CreateGameObject("Dragon");
    auto* body = dragon->AddComponent<eng::Rigidbody2D>();
    body->SetBodyType(eng::RigidbodyType2D::Kinematic);
    body->SetVelocity({12, 0});
    dragon->AddComponent<Dragon>();
    eng::GameObject* helper = eng::CreateGameObject("PomocnikPlayera");
    eng::SpawnPool* pool = eng::Pools().Create("P");
    kloc = std::make_shared<eng::Prefab>("Bench/Kloc", std::make_unique<eng::GameObject>("Kloc"));
    std::vector<eng::GameObject*> spawned;
    for (int i = 0; i < listed; ++i) {
      spawned.push_back(
          pool->Spawn(kloc, {static_cast<float>(i % 40) - 20, static_cast<float>(i / 40) - 5, 0},
                      eng::Quat::identity()));
    }
    // The sound owner is in both: its mixer renders every frame headless, hub or not.
    eng::CreateGameObject("AudioManager")->AddComponent<AudioManager>();
    if (!withHub) return;
    hub = eng::CreateGameObject("Master")->AddComponent<Master>();
    hub->ProKam = follow;
    hub->PomocnikPlayera = &helper->transform();
    for (eng::GameObject* g : spawned) hub->ZapiszObiektPooli(g->transform());
  }
  // Slow motion in and out, as hits and cut-ins ask for it.
  void Frame(eng::Engine& engine, int f) {
    if (hub && f % 120 == 0) hub->SlowMooo(0.3f, 0.3f);
    if (hub && f % 120 == 60) hub->SlowMooo(1, 0.3f);
    engine.Frame(1.0 / 60.0);
  }
  Master* hub = nullptr;
  std::shared_ptr<eng::Prefab> kloc;
};

void BM_FrameWithoutHub(benchmark::State& state) {
  eng::Engine engine;
  HubWorld world(static_cast<int>(state.range(0)), false);
  int f = 0;
  for (auto _ : state) world.Frame(engine, f++);
  state.SetLabel("the same world and sound owner, no hub: the baseline");
}
BENCHMARK(BM_FrameWithoutHub)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_FrameWithHub(benchmark::State& state) {
  eng::Engine engine;
  HubWorld world(static_cast<int>(state.range(0)), true);
  int f = 0;
  for (auto _ : state) world.Frame(engine, f++);
  if (world.hub->MojaPoolaObj_.size() != static_cast<size_t>(state.range(0))) {
    state.SkipWithError("the clean-up list lost objects that stayed on screen");
  }
  state.SetLabel("look-ahead, slow motion, 3 s loop over the listed objects");
}
BENCHMARK(BM_FrameWithHub)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

// The whole game in a run, both loops active: the hub's share is the difference to the
// figures above.
void BM_MainSceneInARun(benchmark::State& state) {
  auto dir = std::filesystem::temp_directory_path() / "burrowdragon-bench-hub";
  std::filesystem::remove_all(dir);
  eng::DataFolder::Init(dir);
  eng::Engine engine;
  engine.scenes().LoadScene("Main");
  DataCr::instance->InstDataKlas->Intro = true;
  engine.RunFrames(300);
  eng::CreateGameObject("PlayerManager")->AddComponent<PlayerManager>();
  eng::CreateGameObject("Inventory")->AddComponent<Inventory>();
  IntMenager::instance->SetMyState(IntMenager::State::Gra);
  IntMenager::instance->StartSequence(Master::instance->SprawdzaCzySpZombi());
  engine.RunFrames(120);
  int f = 0;
  for (auto _ : state) {
    if (f % 120 == 0) Master::instance->SlowMooo(0.3f, 0.3f);
    if (f % 120 == 60) Master::instance->SlowMooo(1, 0.3f);
    engine.Frame(1.0 / 60.0);
    ++f;
  }
  state.SetLabel("menu castle, run mode, no dragon yet");
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_MainSceneInARun)->Unit(benchmark::kMicrosecond);

}  // namespace
