// The cost of a greedy moment: a magnet drawing 200 coins into the dragon's collector
// while 30 coin icons fly to the counter and 10 brain captions fly to the interface;
// and the same moment on the Tsunami dragon with its four small dragons, a homing rocket
// searching and a laser looking along 50 live enemies.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/FrameCosts.h"
#include "director/LewelMenager.h"
#include "director/Master.h"
#include "director/PlayerManager.h"
#include "opponents/EnemyLife.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "player/Coin.h"
#include "player/CoinAnim.h"
#include "player/ComboAnim.h"
#include "player/Dragon.h"
#include "player/Zbieracz.h"

namespace {

using bench::Ms;

// Builds a world of ground, managers, dragon and 200 coins once, then stages the same rush again
// for each iteration. Zmierz creates the engine first, because the constructor reaches it through
// Engine::Get(), lets the world run for 30 frames, then alternates Moment with sixty separately
// timed frames. The coins are reused from call to call, while the icons and captions are made anew
// each time.
struct Greedy {
  explicit Greedy(const char* smok = "Dragons/SmokCzerwony", bool bronie = false) {
    eng::GameObject* ground = eng::CreateGameObject("Ziemia");
    ground->SetLayer(13);
    ground->transform().SetPosition({0, -50, 0});
    // The box is 100 high and centred at y -50, so its top edge lies at y 0.
    ground->AddComponent<eng::BoxCollider2D>()->SetSize({4000, 100});
    eng::CreateGameObject("Master")->AddComponent<Master>();
    pm = eng::CreateGameObject("PlayerManager")->AddComponent<PlayerManager>();
    auto prefab = eng::Engine::Get().resources().LoadPrefab(smok);
    dragon =
        eng::Instantiate(*prefab, {0, 0.61f, 0}, eng::Quat::identity())->GetComponent<Dragon>();
    zb = dragon->gameObject().GetComponentInChildren<Zbieracz>();
    for (int i = 0; i < 200; ++i) {
      eng::GameObject* c = eng::CreateGameObject("Moneta");
      c->SetTag("C");
      c->SetLayer(20);
      c->AddComponent<eng::CircleCollider2D>()->SetIsTrigger(true);
      c->AddComponent<Coin>();
      coins.push_back(c);
    }
    if (bronie) Bronie();
  }
  // 50 standing enemies ahead, a rocket among them and a laser just behind them.
  void Bronie() {
    auto* lm = eng::CreateGameObject("LewelMenager")->AddComponent<LewelMenager>();
    for (int i = 0; i < 50; ++i) {
      eng::GameObject* o = eng::CreateGameObject("Wrog");
      o->SetLayer(15);
      // Neighbours stand 0.8 apart with a radius of 0.4, so their circles just touch: the row runs
      // from x 12 to 51.2 without gaps.
      o->transform().SetPosition({12.0f + 0.8f * static_cast<float>(i), 1, 0});
      o->AddComponent<eng::Rigidbody2D>()->SetBodyType(eng::RigidbodyType2D::Kinematic);
      o->AddComponent<eng::CircleCollider2D>()->SetRadius(0.4f);
      o->AddComponent<EnemyLife>();
      lm->ZombiWGrzee.push_back(&o->transform());
    }
    auto& res = eng::Engine::Get().resources();
    eng::Instantiate(*res.LoadPrefab("Rakieta"), {10, 4, 0}, eng::Quat::identity());
    eng::Instantiate(*res.LoadPrefab("LaserSmok"), {3, 6, 0}, eng::Quat::identity());
  }
  void Moment() {
    const eng::Vec3 d = dragon->transform().position();
    for (size_t i = 0; i < coins.size(); ++i) {
      const float a = static_cast<float>(i) * 0.7f;
      // Steps of 0.7 radians do not divide the circle evenly, so no two coins share a spot: coin 9
      // comes round at 6.3, about 0.017 past coin 0.
      coins[i]->transform().SetPosition({d.x + 5.5f * std::cos(a), d.y + 5.5f * std::sin(a), 0});
      // Switched on only after the move, so a coin left inactive by an earlier moment does not
      // reappear at its old place.
      coins[i]->SetActive(true);
    }
    zb->JakDlugo = Zbieracz::kTikiMagnesu;
    // A magnet still running from the previous call only gets its time refilled above; starting
    // MagnezE again would put a second sequence beside it.
    if (!zb->JestMagnez) {
      zb->JestMagnez = true;
      zb->StartSequence(zb->MagnezE());
    }
    for (int i = 0; i < 30; ++i) {
      eng::GameObject* o = eng::CreateGameObject("Ikona");
      o->transform().SetPosition({static_cast<float>(i % 6), static_cast<float>(i / 6), 0});
      o->AddComponent<CoinAnim>();
    }
    for (int i = 0; i < 10; ++i) {
      eng::GameObject* o = eng::CreateGameObject("Podpis");
      o->AddComponent<ComboAnim>();
    }
  }
  PlayerManager* pm = nullptr;
  Dragon* dragon = nullptr;
  Zbieracz* zb = nullptr;
  std::vector<eng::GameObject*> coins;
};

// One second of game time from the frame the coins come within the magnet's reach.
void Zmierz(benchmark::State& state, const char* smok, bool bronie) {
  eng::Engine engine;
  Greedy g(smok, bronie);
  engine.RunFrames(30);
  std::vector<double> all;
  for (auto _ : state) {
    g.Moment();
    for (int f = 0; f < 60; ++f) {
      auto t0 = std::chrono::steady_clock::now();
      engine.Frame(1.0 / 60.0);
      // The clock covers the frame alone, so Moment's own cost shows in the benchmark's time but
      // not in these samples.
      all.push_back(Ms(std::chrono::steady_clock::now() - t0));
    }
  }
  // Percentile sorts the samples in place, which is harmless as their order no longer matters.
  // Five iterations give 300 of them, so the median is index 150 and the worst index 299.
  state.counters["median_frame_ms"] = bench::Percentile(all, 50);
  state.counters["worst_frame_ms"] = bench::Percentile(all, 100);
  state.counters["coins"] = g.pm->CoinCollected();
}

void BM_MagnetDrawsTwoHundredCoins(benchmark::State& state) {
  Zmierz(state, "Dragons/SmokCzerwony", false);
}
// The fixed count keeps the sample size equal between runs and bounds the objects Moment adds, 40
// a call.
BENCHMARK(BM_MagnetDrawsTwoHundredCoins)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_TsunamiWithRocketAndLaserAmongFiftyEnemies(benchmark::State& state) {
  Zmierz(state, "Dragons/Tsunami", true);
}
BENCHMARK(BM_TsunamiWithRocketAndLaserAmongFiftyEnemies)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
