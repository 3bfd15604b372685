// The run hub's effects: shared particle systems moved and emitted, the rings used in
// turn, pooled effects that read their hand-off fields while they are spawned, the
// interface's captions and fly-ins, the enemy sound pickers and the volume by distance.
#include <gtest/gtest.h>
#include "platform/core/JsonText.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "director/AudioManager.h"
#include "director/Master.h"
#include "director/PlayerManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/PoolManager.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/FollowCamera2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/sdl/SdlOffscreen.h"
#include "platform/ui/UILabel.h"
#include "player/ComboAnim.h"
#include "player/ComboEfekt.h"
#include "player/ComboHit.h"
#include "player/Dragon.h"
#include "world/BomaSet.h"
#include "world/SkokeKonst.h"

namespace {

using eng::Vec3;

// The hub with the main scene's effect objects, a game camera over the origin, the
// interface camera, the sound banks and a dragon standing at the origin.
class Effects : public ::testing::Test {
 protected:
  // The order matters: cameras, sounds, counters, dragon and the world pool come first, then the
  // effect objects, and the hub last. The hub gets its cameras by hand because the scene that
  // would link them is not loaded.
  void SetUp() override {
    // A fixed seed makes the random draws in these tests repeat from run to run.
    eng::Random::Seed(7);
    eng::GameObject* cam = eng::CreateGameObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    camera = cam->AddComponent<eng::Camera>();
    camera->orthographicSize = 7;
    follow = cam->AddComponent<eng::FollowCamera2D>();
    gui = eng::CreateGameObject("GuiKamera")->AddComponent<eng::Camera>();
    gui->isInterface = true;
    gui->cullingMask = 0;
    gui->depth = 10;
    gui->clearFlags = eng::CameraClearFlags::DepthOnly;
    audio = eng::CreateGameObject("AudioManager")->AddComponent<AudioManager>();
    stats = eng::CreateGameObject("PlayerManager")->AddComponent<PlayerManager>();
    dragon = eng::CreateGameObject("Dragon");
    dragon->AddComponent<Dragon>();
    eng::Pools().Create("P");  // the run's world pool
    // The effect objects come before the hub, which finds them by name when created.
    auto efekty = engine.resources().LoadPrefab("Pref/Efekty");
    // Without the effect objects nearly every test below would fail for the same reason, so it
    // stops here.
    ASSERT_TRUE(efekty);
    eng::Instantiate(*efekty);
    hub = eng::CreateGameObject("Master")->AddComponent<Master>();
    hub->WorldKameraREal = camera;
    hub->GuiKamera = gui;
    hub->ProKam = follow;
  }
  // The pool is created in SetUp; Gui() relies on the one that comes with the effect objects.
  eng::SpawnPool& World() { return *eng::Pools().Get("P"); }
  eng::SpawnPool& Gui() { return *eng::Pools().Get("GUI"); }
  // What the pool has out of this template now.
  std::vector<eng::GameObject*> Out(eng::SpawnPool& pool, const std::string& name) {
    std::vector<eng::GameObject*> out;
    for (eng::GameObject* g : pool.spawned()) {
      if (g->name() == name) out.push_back(g);
    }
    return out;
  }
  // The bank-2 source that played last.
  eng::AudioSource& LastOfBank2() { return *audio->Audio2[static_cast<size_t>(audio->a2)]; }

  eng::Engine engine;
  eng::Camera* camera = nullptr;
  eng::Camera* gui = nullptr;
  eng::FollowCamera2D* follow = nullptr;
  AudioManager* audio = nullptr;
  PlayerManager* stats = nullptr;
  eng::GameObject* dragon = nullptr;
  Master* hub = nullptr;
};

TEST_F(Effects, TheHubFindsEveryEffectObjectOfTheScene) {
  for (auto* ps :
       {&hub->PartikleIskry, &hub->PartikleSkrawki, &hub->PartikleDym, &hub->PartikleLiscie,
        &hub->FireEnemyPart, &hub->BombPart, &hub->BubblePart, &hub->FireSmokePart,
        &hub->PartRadioAktiv, &hub->KamieniePart, &hub->KamienieCeglaP}) {
    EXPECT_TRUE(*ps);
  }
  EXPECT_EQ(hub->PartikleDrewno.size(), 3u);
  EXPECT_EQ(hub->PartikleIskryDir.size(), 3u);
  ASSERT_TRUE(hub->BombDragonSkr);
  EXPECT_FALSE(hub->BombDragonSkr->activeSelf()) << "the dragon's bomb waits switched off";
  EXPECT_TRUE(eng::Pools().Get("GUI")) << "the interface pool comes with the effects";
}

// ---- a hit: sparks, smoke and a sound that falls with distance ----

TEST_F(Effects, AHitGivesSparksAndSmokeWhereItHappensAndASoundQuieterFarAway) {
  eng::ParticleSystem& iskry = *hub->PartikleIskry;
  eng::ParticleSystem& dym = *hub->PartikleDym;
  struct Case {
    Vec3 at;
    float volume;
  };
  // The volume is 5 divided by the distance to the dragon, at most 1: (3, 1) is about 3.2 away and
  // gives 1, 10 away gives 0.5, 20 away gives 0.25.
  for (Case c : {Case{{3, 1, 0}, 1.0f}, Case{{10, 0, 0}, 0.5f}, Case{{0, -20, 0}, 0.25f}}) {
    int sparks = iskry.particleCount(), puffs = dym.particleCount();
    hub->IskrySpam(c.at, 20);
    hub->DymSpam(c.at, 3, 2, {0.5f, 0.5f, 0.5f, 1});
    hub->AudioFryyPlay(c.at);
    EXPECT_EQ(iskry.particleCount(), sparks + 20);
    EXPECT_EQ(dym.particleCount(), puffs + 3);
    // New particles are added at the end, so the last one belongs to this hit.
    const eng::Particle& spark = iskry.particles().back();
    EXPECT_NEAR(iskry.WorldPosition(spark).x, c.at.x, 1e-4);
    EXPECT_NEAR(iskry.WorldPosition(spark).y, c.at.y, 1e-4);
    EXPECT_FLOAT_EQ(iskry.transform().position().z, -1) << "in front of the world";
    EXPECT_FLOAT_EQ(dym.particles().back().startSize, 2);
    EXPECT_TRUE(LastOfBank2().isPlaying());
    EXPECT_NEAR(LastOfBank2().volume(), c.volume, 1e-5) << "at " << c.at.x << "," << c.at.y;
    // Lets a frame pass between hits, so the system really moves on while older sparks are in
    // flight.
    engine.RunFrames(1);
  }
  // Sparks thrown earlier stay where they flew when the system moves on.
  engine.RunFrames(10);
  float minX = 1e9f, maxX = -1e9f;
  for (const eng::Particle& p : iskry.particles()) {
    minX = std::min(minX, iskry.WorldPosition(p).x);
    maxX = std::max(maxX, iskry.WorldPosition(p).x);
  }
  // The hits were at x = 3, 10 and 0, and the system now stands at 0. If its particles moved with
  // it they would all be near 0, and none would be beyond 7.
  EXPECT_LT(minX, 6);
  EXPECT_GT(maxX, 7);
}

// ---- the volume by distance ----

TEST_F(Effects, VolumeByDistanceIsFullUpCloseAndNeverAbove) {
  struct Case {
    Vec3 at;
    float want;
  };
  // A tiny distance must not blow the quotient up, and (3, 4) is exactly 5 away, the edge of full
  // volume. (6, 8) is 10 away, and the last case shows that depth counts too.
  for (Case c : {Case{{0, 0, 0}, 1}, Case{{1e-6f, 0, 0}, 1}, Case{{2.5f, 0, 0}, 1},
                 Case{{3, 4, 0}, 1}, Case{{6, 8, 0}, 0.5f}, Case{{0, 0, 20}, 0.25f}}) {
    float v = hub->OdlVel(c.at);
    EXPECT_FLOAT_EQ(v, c.want) << c.at.x << "," << c.at.y << "," << c.at.z;
  }
  // Points up to about 11.3 away, so both the capped and the falling part are tried.
  for (int i = 0; i < 500; ++i) {
    Vec3 p{eng::Random::Range(-8.0f, 8.0f), eng::Random::Range(-8.0f, 8.0f), 0};
    float v = hub->OdlVel(p);
    ASSERT_TRUE(v > 0 && v <= 1) << v << " at " << p.x << "," << p.y;
  }
  // At the dragon the distance factor is 1, so the 0.5 is the sound's own.
  hub->AudioMetalImpPlay({0, 0, 0});
  EXPECT_FLOAT_EQ(LastOfBank2().volume(), 0.5f) << "metal is half as loud, even at the dragon";
}

TEST_F(Effects, WithoutADragonTheCameraListensAndWithoutEitherEverythingIsFull) {
  // An inactive dragon counts as none, even though its object still exists.
  dragon->SetActive(false);
  follow->transform().SetPosition({100, 0, -10});
  EXPECT_FLOAT_EQ(hub->OdlVel({100, 0, 0}), 0.5f) << "the camera stands 10 units behind";
  // The same point as the camera: distance 0 gives full volume, not a division by zero.
  EXPECT_FLOAT_EQ(hub->OdlVel({100, 0, -10}), 1);
  hub->ProKam = nullptr;
  EXPECT_FLOAT_EQ(hub->OdlVel({1000, 0, 0}), 1);
}

// ---- the rings ----

TEST_F(Effects, RingsAreUsedInTurnStartingWithTheSecondEntry) {
  struct Ring {
    std::vector<eng::Ref<eng::ParticleSystem>>* ring;
    void (*request)(Master&);
  };
  // Neither lambda captures anything, so both fit the plain function pointer in Ring.
  auto wood = [](Master& m) { m.WoodSpam({0, 0, 0}, {1, 1, 0}, 4, eng::Color::white()); };
  auto sparks = [](Master& m) { m.IskryDirSpam({0, 0, 0}, {1, 1, 0}, 4); };
  for (Ring r : {Ring{&hub->PartikleDrewno, wood}, Ring{&hub->PartikleIskryDir, sparks}}) {
    std::vector<int> used;
    for (int call = 0; call < 6; ++call) {
      std::vector<int> before;
      for (auto& ps : *r.ring) before.push_back(ps->particleCount());
      r.request(*hub);
      for (size_t i = 0; i < r.ring->size(); ++i) {
        // No frame runs between the calls, so no particle dies and a changed count marks the
        // system that emitted.
        if ((*r.ring)[i]->particleCount() != before[i]) used.push_back(static_cast<int>(i));
      }
    }
    // The index moves on before it is used, hence the start at 1 and the wrap to 0 after 2.
    EXPECT_EQ(used, (std::vector<int>{1, 2, 0, 1, 2, 0}));
  }
}

TEST_F(Effects, AShortOrEmptyRingStillWorks) {
  hub->PartikleDrewno.resize(1);
  for (int i = 0; i < 3; ++i) hub->WoodSpam({0, 0, 0}, {1, 0, 0}, 2, eng::Color::white());
  // Three requests of two particles all land in the only entry; index 1 would be outside the ring.
  EXPECT_EQ(hub->PartikleDrewno[0]->particleCount(), 6) << "a ring of one is always that one";
  hub->PartikleIskryDir.clear();
  hub->IskryDirSpam({0, 0, 0}, {1, 0, 0}, 2);  // nothing to emit from, nothing breaks
  // The index stays at 0 when there is nothing to step through.
  EXPECT_EQ(hub->PartIskryId, 0);
}

TEST_F(Effects, DirectedDebrisFacesAwayFromItsSource) {
  hub->WoodSpam({0, 0, 0}, {0, 5, 0}, 3, eng::Color::white());  // splinters fly from the end
  eng::ParticleSystem& ring1 = *hub->PartikleDrewno[1];
  // Up is 90 degrees; wood is turned by a further 180 and gives 270. The system stands at the
  // second point, here y = 5.
  EXPECT_NEAR(ring1.transform().eulerAngles().z, 270, 1e-3);
  EXPECT_FLOAT_EQ(ring1.transform().position().y, 5);
  hub->LiscieSpam({0, 0, 0}, {0, 5, 0}, 3, eng::Color::white());  // leaves the other way
  // Leaves take the direction as it is, so the same two points give 90.
  EXPECT_NEAR(hub->PartikleLiscie->transform().eulerAngles().z, 90, 1e-3);
  hub->KamienieSpam({0, 0, 0}, {-2, 0, 0}, 3, eng::Color::white());
  // Stones are turned like wood: left is 180, plus 180 comes round to 0.
  EXPECT_NEAR(hub->KamieniePart->transform().eulerAngles().z, 0, 1e-3);
}

// ---- thinning at low frame rates ----

TEST_F(Effects, LowFrameRatesLeaveTheHeaviestEffectsOut) {
  struct Case {
    float fps;
    int sparks, blastGlow, leaves, explosions;
  };
  // The cases sit on the limits. Sparks and blast glow need more than 20 frames a second, leaves
  // drop from 5 to 2 below 20, and explosions still come at 19 but not at 15.
  for (Case c :
       {Case{21, 1, 1, 5, 1}, Case{20, 0, 0, 5, 1}, Case{19, 0, 0, 2, 1}, Case{15, 0, 0, 2, 0}}) {
    hub->AvrFps = c.fps;
    // Counts are compared before and after, because what earlier cases emitted is still there.
    int s = hub->PartikleIskry->particleCount(), b = hub->BombPart->particleCount();
    int l = hub->PartikleLiscie->particleCount();
    size_t e = Out(World(), "ExploPartikle").size();
    hub->IskrySpam({0, 0, 0}, 1);
    hub->BombPartSpam({0, 0, 0}, 2, 0.5f);
    hub->LiscieSpam({0, 0, 0}, {1, 0, 0}, 5, eng::Color::white());
    hub->ExplodSpam({0, 0, 0});
    EXPECT_EQ(hub->PartikleIskry->particleCount() - s, c.sparks) << c.fps;
    EXPECT_EQ(hub->BombPart->particleCount() - b, c.blastGlow) << c.fps;
    EXPECT_EQ(hub->PartikleLiscie->particleCount() - l, c.leaves) << c.fps;
    EXPECT_EQ(Out(World(), "ExploPartikle").size() - e, static_cast<size_t>(c.explosions)) << c.fps;
  }
}

// ---- pooled effects ----

TEST_F(Effects, ExplosionsGoBackToThePoolByTime) {
  hub->ExplodSpam({4, 2, 0});
  hub->ExplodSpamSmall({4, 2, 0});
  hub->SpamCartoonSmoke({4, 2, 0});
  ASSERT_EQ(Out(World(), "ExploPartikle").size(), 1u);
  EXPECT_EQ(Out(World(), "ExploPartikle")[0]->transform().position().z, -1);
  // At 60 frames a second this is about 2.08 s, past the 2 s of the two small effects. The large
  // explosion stays longer and is gone after 185 frames, about 3.08 s.
  engine.RunFrames(125);  // a little over 2 s
  EXPECT_TRUE(Out(World(), "ExplodSpamSmallObj").empty());
  EXPECT_TRUE(Out(World(), "CartoonSmoke").empty());
  EXPECT_EQ(Out(World(), "ExploPartikle").size(), 1u);
  engine.RunFrames(60);
  EXPECT_TRUE(Out(World(), "ExploPartikle").empty());
}

// Hand-off fields are read while the object is spawned: each of several requests in one
// frame keeps its own values, whatever the next request writes.
TEST_F(Effects, EachBlastOfAFrameGrowsToItsOwnSizeInItsOwnTime) {
  // Both requests write the same hand-off fields on the hub. If the blasts read them a frame
  // later, both would have size 3 and time 0.2.
  hub->BombaSpam({0, 0, 0}, 15, 1);
  hub->BombaSpam({5, 0, 0}, 3, 0.2f);
  auto blasts = Out(World(), "NewBomb");
  ASSERT_EQ(blasts.size(), 2u);
  BomaSet* big = blasts[0]->GetComponent<BomaSet>();
  BomaSet* small = blasts[1]->GetComponent<BomaSet>();
  EXPECT_FLOAT_EQ(big->EndSize, 15);
  EXPECT_FLOAT_EQ(big->time, 1);
  EXPECT_FLOAT_EQ(small->EndSize, 3);
  EXPECT_FLOAT_EQ(small->time, 0.2f);
  // Half a second: longer than the 0.2 s of the small blast, shorter than the 1 s of the big one.
  engine.RunFrames(30);
  EXPECT_FALSE(World().IsSpawned(blasts[1])) << "the short blast is over";
  EXPECT_GT(blasts[0]->transform().localScale().x, 10) << "the big one is still growing";
}

TEST_F(Effects, EachCaptionOfAFrameStartsFromItsOwnPlace) {
  hub->SpamComboGui({-3, 0, 0});
  hub->SpamComboGui({3, 0, 0});
  hub->SpamComboPickUpefekt(nullptr, {1, 2, 0}, "Magnes");
  hub->SpamComboPickUpefekt(nullptr, {-1, -2, 0}, "ExtraLife");
  hub->SpamComboGuiHitF(nullptr, 2.5f, {0, 1, 0});
  hub->SpamComboGuiHitF(nullptr, 7, {0, -1, 0});
  auto kills = Out(Gui(), "ComboGuiPref");
  ASSERT_EQ(kills.size(), 2u);
  EXPECT_FLOAT_EQ(kills[0]->GetComponent<ComboAnim>()->Poz.x, -3);
  EXPECT_FLOAT_EQ(kills[1]->GetComponent<ComboAnim>()->Poz.x, 3);
  EXPECT_LT(kills[0]->transform().position().x, kills[1]->transform().position().x)
      << "placed over their own points";
  // Each kill caption also counts one in MozgiCollected, so leaving out a caption leaves out its
  // count.
  EXPECT_EQ(stats->MozgiCollected, 2);

  auto pickups = Out(Gui(), "ComboPickupEfekt");
  ASSERT_EQ(pickups.size(), 2u);
  const auto& first = pickups[0]->GetComponent<ComboEfekt>()->RodzajeObj;
  const auto& second = pickups[1]->GetComponent<ComboEfekt>()->RodzajeObj;
  // The name passed in picks the object shown: entry 1 for "Magnes", entry 0 for "ExtraLife". The
  // other must be off, or two pictures would overlap.
  EXPECT_TRUE(first[1]->activeSelf() && !first[0]->activeSelf()) << "the magnet";
  EXPECT_TRUE(second[0]->activeSelf() && !second[1]->activeSelf()) << "the extra life";

  auto hits = Out(Gui(), "ComboGuiPrefHit");
  ASSERT_EQ(hits.size(), 2u);
  // The amount is shown with a minus sign, and a whole number without a decimal part.
  EXPECT_EQ(hits[0]->GetComponent<ComboHit>()->Label->text(), "-2.5");
  EXPECT_EQ(hits[1]->GetComponent<ComboHit>()->Label->text(), "-7");
}

TEST_F(Effects, EachFireSmokeFollowsItsOwnTargetForItsOwnTime) {
  eng::GameObject* car = eng::CreateGameObject("car");
  eng::GameObject* house = eng::CreateGameObject("house");
  house->transform().SetPosition({10, 0, 0});
  hub->SpamFireSmoke({1, 1, 0}, &car->transform(), 0.5f);
  hub->SpamFireSmoke({11, 2, 0}, &house->transform(), 2);
  auto smokes = Out(World(), "FireSmokePart");
  ASSERT_EQ(smokes.size(), 2u);
  SkokeKonst* a = smokes[0]->GetComponent<SkokeKonst>();
  SkokeKonst* b = smokes[1]->GetComponent<SkokeKonst>();
  EXPECT_EQ(a->Target.get(), &car->transform());
  EXPECT_EQ(b->Target.get(), &house->transform());
  EXPECT_FLOAT_EQ(a->jakDlugo, 0.5f);
  EXPECT_FLOAT_EQ(b->jakDlugo, 2);
  car->transform().SetPosition({-5, 0, 0});
  // 40 frames are about 0.67 s, past the first smoke's 0.5 s but well inside the second's 2 s.
  engine.RunFrames(40);
  // The smoke began at x = 1 with the car at 0 and keeps that offset: -5 + 1 = -4.
  EXPECT_NEAR(smokes[0]->transform().position().x, -4, 1e-4) << "it went with the car";
  // It stops emitting when its time is up, while the object is still out so that the last smoke
  // can fade.
  EXPECT_FALSE(a->Parti->isEmitting());
  EXPECT_TRUE(b->Parti->isEmitting());
  EXPECT_NE(a->Parti.get(), hub->FireSmokePart.get()) << "a copy, not the scene's smoke";
}

TEST_F(Effects, AReusedSplashTakesItsNewSizeAndTheTemplateKeepsItsOwn) {
  hub->SplashPlamaSpam({0, 0, 0}, 3);
  eng::GameObject* first = Out(World(), "SplashPlama").at(0);
  // Returned by hand, so that the next request gets this object with the size 3 still on it.
  World().Despawn(first);
  hub->SplashPlamaSpam({2, 0, 0}, 0.5f);
  eng::GameObject* again = Out(World(), "SplashPlama").at(0);
  ASSERT_EQ(again, first) << "the pool hands the same splash out";
  // The size goes on the first child, not on the root, and has to be set on each spawn, not
  // multiplied onto the old value.
  EXPECT_FLOAT_EQ(again->child(0)->transform().localScale().x, 0.5f);
  const eng::GameObject* tpl = hub->SplashPlama.root();
  EXPECT_FLOAT_EQ(tpl->child(0)->transform().localScale().x, 1) << "the template is untouched";
  EXPECT_FLOAT_EQ(again->transform().position().z, -1);

  hub->SpamCzaf({1, 1, 0}, 5);
  EXPECT_FLOAT_EQ(Out(World(), "Czad").at(0)->child(0)->transform().localScale().x, 5);
  hub->SpamPekniecie({1, 1, 0}, 1.4f);
  eng::GameObject* crack = Out(World(), "Pekniecie").at(0);
  // A crack is scaled at its root, unlike the splash and Czad, and stands nearer to the camera at
  // z = -2.
  EXPECT_FLOAT_EQ(crack->transform().localScale().x, 1.4f);
  EXPECT_FLOAT_EQ(crack->transform().position().z, -2);
}

TEST_F(Effects, TheDragonsBombIsOnForATenthOfASecond) {
  hub->SpamBombDragon({3, -1, 0}, 40);
  EXPECT_FLOAT_EQ(hub->MocBonbDrag, 40);
  EXPECT_TRUE(hub->BombDragonSkr->activeSelf());
  EXPECT_FLOAT_EQ(hub->BombDragonSkr->transform().position().x, 3);
  // A tenth of a second is 6 frames. The second burst comes at frame 4, so at frame 8 the first
  // one's time is over and only a restarted timer keeps the bomb on. At frame 11 it is past 4 + 6.
  engine.RunFrames(4);
  hub->SpamBombDragon({6, -1, 0}, 10);  // a second burst soon after
  engine.RunFrames(4);
  EXPECT_TRUE(hub->BombDragonSkr->activeSelf()) << "the second burst gets its own tenth";
  engine.RunFrames(3);
  EXPECT_FALSE(hub->BombDragonSkr->activeSelf());
}

TEST_F(Effects, TheWallEraserPlaysTheBrickSoundAndGoesBack) {
  hub->SpamKasownik({2, 2, 0});
  ASSERT_EQ(Out(World(), "Kasownik").size(), 1u);
  // The place is less than 5 from the dragon, so distance takes nothing off and 0.7 is the sound's
  // own volume.
  EXPECT_FLOAT_EQ(LastOfBank2().volume(), 0.7f);
  EXPECT_TRUE(LastOfBank2().isPlaying());
  // About 0.22 s, by which time the eraser has returned.
  engine.RunFrames(13);
  EXPECT_TRUE(Out(World(), "Kasownik").empty());
}

// ---- the interface layer ----

TEST_F(Effects, CoinsPlayTheirClipsInTurnAndTheFlyInStandsOverTheCoin) {
  std::vector<std::string> played;
  for (int i = 0; i < 4; ++i) {
    hub->CoinColekterd({0, 0, 0});
    played.push_back(LastOfBank2().clip()->Name());
  }
  // Like the rings, the clip index moves on before use, so the second clip comes first and the
  // list wraps after the third.
  EXPECT_EQ(played, (std::vector<std::string>{"coin_2", "coin_3", "coin_1", "coin_2"}));
  auto flyIns = Out(Gui(), "CoinAnim");
  ASSERT_EQ(flyIns.size(), 4u);
  // The camera looks at the origin: the fly-in stands in the middle of the interface.
  EXPECT_NEAR(flyIns[0]->transform().position().x, 0, 1e-3);
  EXPECT_NEAR(flyIns[0]->transform().position().y, 0, 1e-3);
  hub->CoinColekterd({7, 0, 0});  // to the right
  eng::GameObject* right = Out(Gui(), "CoinAnim").back();
  // Seven world units are half the picture's height at orthographicSize 7, so the fly-in has to
  // land well to the right in interface units.
  EXPECT_GT(right->transform().position().x, 200);
  hub->CoinBlueAnim({0, 0, 0});
  EXPECT_EQ(Out(Gui(), "CoinAnimBlue").size(), 1u);
}

TEST_F(Effects, JumpCaptionsCloseTogetherGiveOnlyTheFirst) {
  // Each request is 2 from the one before. The last is 6 from the first, so it would give a
  // caption if only shown captions moved the reference.
  for (float x : {10.0f, 12.0f, 14.0f, 16.0f}) hub->SpamCombJump({x, 0, 0});
  EXPECT_EQ(Out(Gui(), "CombJumpPref").size(), 1u) << "each request moves the reference on";
  // The gap has to be greater than 3, so exactly 3 is still refused.
  hub->SpamCombJump({19, 0, 0});  // exactly 3 from the last
  EXPECT_EQ(Out(Gui(), "CombJumpPref").size(), 1u);
  // 3.5 from the refused request at 19, which moved the reference too.
  hub->SpamCombJump({22.5f, 0, 0});
  EXPECT_EQ(Out(Gui(), "CombJumpPref").size(), 2u);
}

TEST_F(Effects, NoKillCaptionDuringAStoryOrWithoutADragon) {
  hub->intro = true;
  hub->SpamComboGui({0, 0, 0});
  // Switched back before the dragon goes, so that each condition is tested alone.
  hub->intro = false;
  dragon->SetActive(false);
  hub->SpamComboGui({0, 0, 0});
  EXPECT_TRUE(Out(Gui(), "ComboGuiPref").empty());
  EXPECT_EQ(stats->MozgiCollected, 0);
}

TEST_F(Effects, ScoreAndExclamationMarkReadWhatTheirRequestWrote) {
  hub->AddScore(50, {1, 0, 0});
  hub->AddScore(20, {2, 0, 0});
  // The total adds up both requests, while each caption shows only its own amount.
  EXPECT_EQ(hub->ScoreT, 70);
  auto scores = Out(Gui(), "ScoreObj");
  ASSERT_EQ(scores.size(), 2u);
  EXPECT_EQ(scores[0]->child(0)->GetComponent<eng::UILabel>()->text(), "+50");
  EXPECT_EQ(scores[1]->child(0)->GetComponent<eng::UILabel>()->text(), "+20");
  // One frame more than the 180 that make up 3 s.
  engine.RunFrames(181);
  EXPECT_TRUE(Out(Gui(), "ScoreObj").empty()) << "gone after 3 s";

  hub->PokazWykrzyknik(&dragon->transform());
  EXPECT_EQ(hub->TransDoWykrz.get(), &dragon->transform());
  EXPECT_EQ(Out(Gui(), "Wykrzyknik").size(), 1u);
  // A null target adds no second badge, and the first one stays.
  hub->PokazWykrzyknik(nullptr);
  EXPECT_EQ(Out(Gui(), "Wykrzyknik").size(), 1u);
}

// ---- enemy sounds ----

TEST_F(Effects, EnemySoundsNeverRepeatBackToBack) {
  for (auto* clips : {&hub->EnemyAtak, &hub->EnemyDeth}) {
    // Copied before the hub's list is overwritten below. It reads two entries, so the list must
    // have at least two.
    const std::vector<std::string> three{(*clips)[0], (*clips)[1], "enemy_roar_1"};
    // The braces copy both vectors, so assigning to the hub's list inside the loop does not change
    // what is iterated.
    for (const auto& list : {*clips, three}) {
      *clips = list;
      // 0 counts as the clip played last, which is why the first pick can't be clip 0.
      hub->EnemyAtLast = hub->EnemyDethLast = 0;
      std::string last;
      std::set<std::string> seen;
      for (int i = 0; i < 200; ++i) {
        auto clip = clips == &hub->EnemyAtak ? hub->AtakEnemySound() : hub->DethEnemySound();
        ASSERT_TRUE(clip);
        if (i == 0) {
          EXPECT_NE(clip->Name(), list[0]) << "the first pick is never clip 0";
        }
        // With two clips this forces them to alternate; with three it leaves a choice of two.
        EXPECT_NE(clip->Name(), last) << "pick " << i;
        last = clip->Name();
        seen.insert(last);
      }
      // Never repeating is not enough: with three clips, switching between two would pass the
      // check above and leave one unheard.
      EXPECT_EQ(seen.size(), list.size()) << "every clip comes up";
    }
  }
}

TEST_F(Effects, ALoneEnemySoundIsGivenEveryTimeAndNoneGivesNothing) {
  hub->EnemyAtak = {"enemy_attack_2"};
  // With one clip the rule against repeats must give way, or the search for another would find
  // nothing.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(hub->AtakEnemySound()->Name(), "enemy_attack_2");
  hub->EnemyDeth.clear();
  // An empty list gives a null clip, so a caller has to be ready for silence.
  EXPECT_FALSE(hub->DethEnemySound());
  hub->Coins.clear();
  hub->CoinColekterd({0, 0, 0});  // the fly-in still comes, without a sound
  EXPECT_EQ(Out(Gui(), "CoinAnim").size(), 1u);
}

// ---- what a hit looks like ----

// Drawn headless as the screenshot draws it; with BURROW_SHOTS=DIR the picture is also
// written there.
TEST_F(Effects, AHitLooksLikeSparksFireAndSmokeOverTheDarkWorld) {
  // The background's channels add up to 0.31, below the 0.5 that the corner is checked against at
  // the end.
  camera->backgroundColor = {0.08f, 0.09f, 0.14f, 1};
  Vec3 hit{0, 0, 0};
  hub->ExplodSpam(hit);
  hub->IskrySpam(hit, 40);
  // One unit above the hit, so that the smoke does not cover the pixel where fire is expected.
  hub->DymSpam({hit.x, hit.y + 1, 0}, 6, 2, {0.55f, 0.55f, 0.6f, 1});
  hub->SkrawkiSpam(hit, 16, {0.9f, 0.9f, 0.8f, 1});
  hub->SplashPlamaSpam({-3, -2, 0}, 2);
  hub->SpamPekniecie({3, -2, 0}, 2);
  hub->SpamComboGui({2, 3, 0});
  // Lets the effects spread and draw, but stays early enough for the fire to be bright.
  engine.RunFrames(8);
  eng::SdlOffscreen shot;
  ASSERT_TRUE(shot.ok());
  shot.Render(eng::RenderQueue::Get().Build());
  if (const char* dir = std::getenv("BURROW_SHOTS")) {
    EXPECT_TRUE(shot.SavePng(std::string(dir) + "/effect_hit.png"));
  }
  // Goes through the game camera, so the test reads the pixel where a world point was drawn,
  // whatever the size of the picture.
  auto at = [&](Vec3 w) {
    Vec3 s = camera->WorldToScreenPoint(w);
    return shot.PixelAt(static_cast<int>(s.x), static_cast<int>(s.y));
  };
  eng::Color centre = at(hit);
  EXPECT_GT(centre.r, 0.5f) << "fire at the hit";
  // More red than blue tells fire from plain white or grey smoke, which could also pass the
  // brightness check.
  EXPECT_GT(centre.r, centre.b);
  eng::Color splash = at({-3, -2, 0});
  EXPECT_GT(splash.r, 0.5f);
  EXPECT_LT(splash.g, 0.2f) << "a red splash";
  eng::Color corner = shot.PixelAt(10, 10);
  EXPECT_LT(corner.r + corner.g + corner.b, 0.5f) << "far from the hit the world is untouched";
}

}  // namespace
