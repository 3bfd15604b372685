// The segment catalogue against the shipped scenes, the rosters, the enemy caps and
// spawn checks, and the boss table.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "director/IntMenager.h"
#include "core/MyScenClaas.h"
#include "director/SpamPoint.h"
#include "director/ZombieSpamer.h"
#include "platform/core/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/PoolManager.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Transform.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/render/MeshRenderer2D.h"
#include "tests/director/LevelFixture.h"
#include "tests/support/ParamName.h"

namespace level_test {
namespace {

using Names = std::vector<std::string>;

// One world's share of the catalogue, copied out so that the code's lists can be compared with the
// file's in one step per kind.
struct WorldLists {
  Names easy, hard, chase;
  std::string boss;
};

WorldLists CodeLists(int w) {
  LewelMenager& lm = Lm();
  return {lm.MyDictLeweleLatwe[w], lm.MyDictLeweleTrudne[w], lm.MyDictLewelePoscig[w],
          lm.MyLewelSpamBoss[static_cast<size_t>(w)]};
}

// Every name the catalogue and the castle table can hand out, once each.
Names AllSegmentNames() {
  Names out;
  // Keeps the first sight of each name and drops repeats, so a segment used by several lists is
  // loaded and counted once, and the order stays the same from run to run.
  auto add = [&out](const std::string& n) {
    if (std::find(out.begin(), out.end(), n) == out.end()) out.push_back(n);
  };
  for (int w = 0; w < 4; ++w) {
    WorldLists l = CodeLists(w);
    for (const Names* list : {&l.easy, &l.hard, &l.chase}) {
      for (const auto& n : *list) add(n);
    }
    add(l.boss);
  }
  for (const auto& castles : Lm().LeweleZamkowLista) {
    for (const auto& n : castles) add(n);
  }
  return out;
}

// Highest point of the collider's outline over root-local x (none: -inf).
float TopAt(const eng::PolygonCollider2D& c, const eng::Transform& root, float x) {
  // Stands for no outline at this x; it is low enough that taking the maximum over several
  // colliders ignores it.
  float best = -1e9f;
  for (int p = 0; p < c.pathCount(); ++p) {
    std::vector<eng::Vec2> path = c.GetPath(p);
    for (size_t i = 0; i < path.size(); ++i) {
      // Points go from the collider's space to the world and then to the root's space, so a moved
      // or scaled child is still measured against the segment's own origin.
      eng::Vec3 a3 =
          root.InverseTransformPoint(c.transform().TransformPoint({path[i].x, path[i].y, 0}));
      // The index wraps round, so the last point is joined to the first and the outline is closed.
      const eng::Vec2& nb = path[(i + 1) % path.size()];
      eng::Vec3 b3 = root.InverseTransformPoint(c.transform().TransformPoint({nb.x, nb.y, 0}));
      float lo = std::min(a3.x, b3.x), hi = std::max(a3.x, b3.x);
      // The small margin keeps an edge that ends exactly at x, as happens at both ends of a
      // segment, from being lost to rounding.
      if (x < lo - 1e-3f || x > hi + 1e-3f) continue;
      // An upright edge has no width to divide by, so its higher end counts. Otherwise the height
      // is read off the line: from (0, 0) to (10, 5), x = 4 gives 0 + 5 * 4 / 10 = 2.
      float y = (hi - lo < 1e-6f) ? std::max(a3.y, b3.y)
                                  : a3.y + (b3.y - a3.y) * (x - a3.x) / (b3.x - a3.x);
      best = std::max(best, y);
    }
  }
  return best;
}

// The camera frames at most this far below its centre in a run (zoom to fit).
constexpr float kPodSrodkiemWidoku = 20;

// The drawn ground covers its collider from end to end and reaches below its bottom by
// more than the camera shows under a dragon digging there: no sky under the ground.
void ExpectGroundDrawnBelowItsCollider(eng::GameObject& root) {
  eng::RenderBounds collider, drawn;
  // The true argument takes in inactive children, which is needed because a run segment switches
  // its container off once it is loaded.
  for (auto* c : root.GetComponentsInChildren<eng::PolygonCollider2D>(true)) {
    const int layer = c->gameObject().layer();
    // Other layers may carry colliders that are not ground, and they would falsely stretch the
    // box.
    if (layer != 13 && layer != 30) continue;
    for (int p = 0; p < c->pathCount(); ++p) {
      for (eng::Vec2 v : c->GetPath(p)) {
        collider.Encapsulate(c->transform().TransformPoint({v.x, v.y, 0}).xy());
      }
    }
  }
  for (auto* m : root.GetComponentsInChildren<eng::MeshRenderer2D>(true)) {
    if (m->sortingLayerName == "Ground") drawn.Encapsulate(m->bounds());
  }
  // Stops here if either box was never filled, since the comparisons below would then say nothing
  // about the ground.
  ASSERT_TRUE(collider.valid && drawn.valid);
  // With a collider bottom at -10, for example, the drawing must reach -30 or lower.
  EXPECT_LE(drawn.min.y, collider.min.y - kPodSrodkiemWidoku) << "drawn to " << drawn.min.y;
  EXPECT_LE(drawn.min.x, collider.min.x + 0.01f);
  EXPECT_GE(drawn.max.x, collider.max.x - 0.01f);
}

using LevelCatalogue = LevelFlow;

TEST_F(LevelCatalogue, CodeListsMatchTheGeneratorsNameList) {
  std::ifstream in(std::string(GAME_ASSETS_DIR) + "/../tools/segment_names.json");
  // The file is read from the source tree beside the assets folder, so a missing one has to end
  // the test before the parser meets an empty stream.
  ASSERT_TRUE(in) << "tools/segment_names.json";
  nlohmann::json doc = nlohmann::json::parse(in);
  ASSERT_EQ(doc["worlds"].size(), 4u);
  for (int w = 0; w < 4; ++w) {
    const auto& j = doc["worlds"][w];
    WorldLists l = CodeLists(w);
    // Whole vectors are compared, so the order of the names counts as much as the names
    // themselves.
    EXPECT_EQ(l.easy, j["easy"].get<Names>()) << "world " << w;
    EXPECT_EQ(l.hard, j["hard"].get<Names>()) << "world " << w;
    EXPECT_EQ(l.chase, j["chase"].get<Names>()) << "world " << w;
    EXPECT_EQ(Names{l.boss}, j["boss"].get<Names>()) << "world " << w;
  }
  Names all = AllSegmentNames();
  // The total is taken after repeats are dropped, so adding or removing a segment means changing
  // this number as well as the lists.
  EXPECT_EQ(all.size(), 266u + 24u);
  for (const auto& n : all) {
    // IsCastleName looks at less than this: it accepts ABZx too. The stricter pattern on the right
    // makes sure that no catalogue name counts as a castle by accident.
    EXPECT_EQ(Lewel::IsCastleName(n), n[1] == '_' && n[2] == 'Z') << n;
  }
  // The spots out of order are data too.
  const Names& e0 = Lm().LeweleLatwe_S0;
  EXPECT_LT(std::find(e0.begin(), e0.end(), "0_L_16"), std::find(e0.begin(), e0.end(), "0_L_15"));
  const Names& c1 = Lm().LewelePoscig_S1;
  auto t28 = std::find(c1.begin(), c1.end(), "1_T_28");
  ASSERT_NE(t28, c1.end());
  // Reads the two names that follow 1_T_28, which fixes the order 28, 25, 27 in the chase list.
  EXPECT_EQ(*(t28 + 1), "1_T_25");
  EXPECT_EQ(*(t28 + 2), "1_T_27");
}

TEST_F(LevelCatalogue, EverySegmentTheGameCanAskForLoadsWhole) {
  // Must be created before the first load, because it gathers the errors reported while it lives
  // and the test ends by expecting none.
  Complaints errors;
  std::set<std::string> checkedTemplates;
  for (const std::string& name : AllSegmentNames()) {
    SCOPED_TRACE(name);
    // Has to be set before the load: the segment files itself in BiblLeweli during loading, and
    // the check below looks it up under this name.
    Sw().WczytywanyLewelName = name;  // as the preload does: a run segment files itself
    eng::Scene* scene = engine.scenes().LoadScene(name, true);
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->roots().size(), 1u);
    eng::GameObject& root = *scene->roots()[0];
    Lewel* l = root.GetComponent<Lewel>();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->ScenName, name);
    EXPECT_GT(l->KoniecPoz.x, 0);
    EXPECT_EQ(l->KoniecPoz.z, 0);
    ASSERT_TRUE(l->Kontener);
    const bool castle = Lewel::IsCastleName(name);
    EXPECT_EQ(l->JestZamek, castle);
    // Only these two segments may spawn a boss themselves, and they then need BossKontZamek set.
    EXPECT_EQ(l->BossSpam, name == "0_X_0" || name == "1_X_0");
    if (l->BossSpam) {
      EXPECT_TRUE(l->BossKontZamek);
    }
    // Castles are left out, since filing and parking are only expected of run segments.
    if (!castle) {
      EXPECT_EQ(Sw().BiblLeweli[name].get(), l) << "the segment filed itself";
      EXPECT_FALSE(l->Kontener->activeSelf()) << "a parked segment shows nothing";
    }

    // Solid ground on the ground layers, at 0 where the segment starts and at the end
    // height where it ends, so that every neighbour joins.
    float top0 = -1e9f, topEnd = -1e9f;
    // The ground may be made of several colliders, so the highest top among them is taken at each
    // end.
    for (auto* c : root.GetComponentsInChildren<eng::PolygonCollider2D>(true)) {
      int layer = c->gameObject().layer();
      if (layer != 13 && layer != 30) continue;
      top0 = std::max(top0, TopAt(*c, root.transform(), 0));
      topEnd = std::max(topEnd, TopAt(*c, root.transform(), l->KoniecPoz.x));
    }
    // A segment starts at height 0 and ends at KoniecPoz.y. If either were off by more than 0.01,
    // the next segment placed at that end would show a step.
    EXPECT_NEAR(top0, 0, 0.01);
    EXPECT_NEAR(topEnd, l->KoniecPoz.y, 0.01);
    ExpectGroundDrawnBelowItsCollider(root);

    // Every spawn point is listed and names a template that loads under its name.
    auto points = root.GetComponentsInChildren<SpamPoint>(true);
    // The scene tree is searched for points on its own, so one left out of SpamPLista shows up as
    // a difference in number.
    EXPECT_EQ(points.size(), l->SpamPLista.size());
    for (auto& p : l->SpamPLista) {
      ASSERT_TRUE(p);
      EXPECT_FALSE(p->PoolName.empty());
      // Many points share a template, so each path is loaded just once over the whole catalogue;
      // the pool name above is still checked for every point.
      if (!checkedTemplates.insert(p->SciezkaPref).second) continue;
      auto prefab = engine.resources().LoadPrefab(p->SciezkaPref);
      ASSERT_TRUE(prefab) << p->SciezkaPref;
      // The root's name has to equal NamePref, so renaming a template's root means changing the
      // points that refer to it.
      EXPECT_EQ(prefab->root()->name(), p->NamePref);
    }
    for (auto& t : l->TrigBud) {
      ASSERT_TRUE(t);
      EXPECT_FALSE(t->gameObject().activeSelf()) << "triggers are authored hidden";
    }
    engine.scenes().UnloadSceneAsync(name);
    // Unloading is asynchronous, so a frame is run to let it take effect before the next segment
    // loads.
    engine.RunFrames(1);
  }
  EXPECT_TRUE(errors.lines.empty()) << errors.First();
}

TEST_F(LevelCatalogue, WarmUpListNamesEverySegmentAndItsTemplates) {
  auto info = engine.resources().Load<MyScenClaas>("Data/ScenyLeweli");
  ASSERT_TRUE(info);
  std::set<std::string> listed(info->ListaScenName.begin(), info->ListaScenName.end());
  // The names and the records are separate lists of the same length, so an entry added to one
  // needs its partner in the other.
  ASSERT_EQ(info->ListaScenName.size(), info->MyScenInfList.size());
  for (const std::string& n : AllSegmentNames()) {
    // Castles may be missing from the warm-up list; every other segment must be in it.
    if (!Lewel::IsCastleName(n)) {
      EXPECT_TRUE(listed.count(n)) << n;
    }
  }
  for (const MyScenInf& rec : info->MyScenInfList) {
    // Path, name and pool of one template share an index across three lists, so a length that
    // differs would pair the wrong ones.
    ASSERT_EQ(rec.ListaPrefSciez.size(), rec.ListaPrefName.size()) << rec.ScenName;
    ASSERT_EQ(rec.ListaPrefSciez.size(), rec.ListaPrefPool.size()) << rec.ScenName;
    for (const auto& path : rec.ListaPrefSciez) EXPECT_TRUE(engine.resources().Exists(path));
  }
}

// ---------------------------------------------------------------- rosters

struct RosterCase {
  int world, level;
  size_t zombies, racers, flyers;
};

class Rosters : public LevelFlow, public ::testing::WithParamInterface<RosterCase> {};

// World and level are written to the player data first, because the rosters are worked out from
// them when UstalPrzeciwnikowFFF runs.
TEST_P(Rosters, FollowWorldAndLevel) {
  const RosterCase& c = GetParam();
  Complaints errors;
  Pd().WybranySwiat = c.world;
  Pd().LevelZdobyty = c.level;
  Lm().Reset();
  Lm().UstalPrzeciwnikowFFF();
  EXPECT_EQ(Lm().ZombiePref.size(), c.zombies);
  EXPECT_EQ(Lm().ScigaczePref.size(), c.racers);
  EXPECT_EQ(Lm().LatajacyPref.size(), c.flyers);
  EXPECT_TRUE(errors.lines.empty()) << errors.First();
}

// In world 0 the rosters grow with the level: 1 zombie and 1 racer at level 1, 3 and 2 at level 3,
// and the first flyer at level 4. Worlds 2 and 3 have neither racers nor flyers at the levels
// tried.
INSTANTIATE_TEST_SUITE_P(Levels, Rosters,
                         ::testing::Values(RosterCase{0, 1, 1, 1, 0}, RosterCase{0, 3, 3, 2, 0},
                                           RosterCase{0, 4, 3, 2, 1}, RosterCase{1, 7, 6, 4, 0},
                                           RosterCase{2, 13, 2, 0, 0}, RosterCase{3, 19, 3, 0, 0}),
                         [](const auto& row) {
                           // Test names may hold only letters, digits and underscores, and each
                           // must differ; world and level together are enough for these rows.
                           return "World" + std::to_string(row.param.world) + "Level" +
                                  std::to_string(row.param.level);
                         });

// The sizes alone would not notice a swapped enemy, so the first level is also checked by name.
TEST_F(LevelCatalogue, FirstLevelRosterIsTheCivilianAlone) {
  Pd().WybranySwiat = 0;
  Pd().LevelZdobyty = 1;
  Lm().UstalPrzeciwnikowFFF();
  ASSERT_EQ(Lm().ZombiePref.size(), 1u);
  EXPECT_EQ(Lm().ZombiePref[0]->root()->name(), "EnZom3Cywil");
  EXPECT_EQ(Lm().ScigaczePref[0]->root()->name(), "CarRunZOMBIE");
}

// ---------------------------------------------------------------- caps

struct CapCase {
  int world;
  float dystans;
  int bulbs, level;
  bool chase, tutorial;
  float zombie;
};

class ZombieCaps : public LevelFlow, public ::testing::WithParamInterface<CapCase> {};

TEST_P(ZombieCaps, FollowDistanceBulbsLevelAndChase) {
  const CapCase& c = GetParam();
  Pd().WybranySwiat = c.world;
  // The bulbs are stored per world, so the count has to go into the slot of the world being
  // played.
  Pd().KeyForMachine[static_cast<size_t>(c.world)] = c.bulbs;
  Pd().LevelZdobyty = c.level;
  Pd().Tutorial = c.tutorial;
  Lm().Poscig = c.chase;
  Sw().Dystans = c.dystans;
  Lm().SprCzySpamZomiee();
  EXPECT_FLOAT_EQ(Lm().TempLZombienaScen, c.zombie);
}

// The first four rows change one thing at a time at distance 250 in world 0: 2 bulbs give 4.5, 6
// bulbs give 5, level 18 gives 6, and the chase cuts the cap to 1. With the tutorial over, the cap
// can be 0 even at distance 900.
INSTANTIATE_TEST_SUITE_P(Table, ZombieCaps,
                         ::testing::Values(CapCase{0, 250, 2, 1, false, true, 4.5f},
                                           CapCase{0, 250, 6, 1, false, true, 5},
                                           CapCase{0, 250, 2, 18, false, true, 6},
                                           CapCase{0, 250, 2, 1, true, true, 1},
                                           CapCase{0, 900, 2, 1, false, false, 0},
                                           CapCase{1, 100, 0, 7, false, true, 1},
                                           CapCase{2, 150, 3, 13, false, true, 4.5f},
                                           CapCase{3, 20, 0, 13, false, true, 1}),
                         [](const auto& row) {
                           const CapCase& c = row.param;
                           // The distance is a float, so it goes through ParamName, as a decimal
                           // point is not allowed in a test name. The Chase ending is needed too:
                           // two rows differ in nothing else.
                           return "World" + std::to_string(c.world) + "Distance" +
                                  test_support::ParamName(c.dystans) + "Bulbs" +
                                  std::to_string(c.bulbs) + "Level" + std::to_string(c.level) +
                                  (c.chase ? "Chase" : "") + (c.tutorial ? "" : "TutorialDone");
                         });

TEST_F(LevelCatalogue, RacerAndFlyerCapsDropInTheChase) {
  Pd().WybranySwiat = 1;
  struct C {
    float dystans;
    bool chase;
    float racer, flyer;
  };
  // The chase does not simply mean zero: at distance 150 the racers drop from 1.5 to 0, but at 100
  // one is still allowed. Flyers appear in the rows from 250 on, with 1.25 and then 2, and the
  // chase removes them.
  for (C c : {C{150, false, 1.5f, 0}, C{150, true, 0, 0}, C{100, true, 1, 0},
              C{250, false, 2, 1.25f}, C{450, false, 2, 2}, C{450, true, 0, 0}}) {
    Lm().Poscig = c.chase;
    Sw().Dystans = c.dystans;
    Lm().SprCzySpamScigacz();
    Lm().SprCzySpamLatajacy();
    EXPECT_FLOAT_EQ(Lm().TempScigaczScen, c.racer) << c.dystans << " chase " << c.chase;
    EXPECT_FLOAT_EQ(Lm().maxLatajcyOnScen, c.flyer) << c.dystans << " chase " << c.chase;
  }
}

eng::Transform* PointAt(float x) {
  eng::GameObject* g = eng::CreateGameObject("Punkt");
  g->transform().SetPosition({x, 0, 0});
  return &g->transform();
}

TEST_F(LevelCatalogue, PointChoiceTakesTheNearestBeyondTwentyUnits) {
  const float edge = Sw().KrawedzObrazuR->position().x;
  // The point 15 beyond the edge is too near. Of the two left, 25 is closer than 40, so the answer
  // is its index, 2.
  LewelMenager::ListaTrans list = {PointAt(edge + 40), PointAt(edge + 15), PointAt(edge + 25)};
  EXPECT_EQ(Lm().ZnajdzNajblizszy(list), 2);
  // When no point fits, the result is 5000 and not an index, so a caller has to test for it before
  // using it on the list.
  EXPECT_EQ(Lm().ZnajdzNajblizszy({PointAt(edge + 15), PointAt(edge - 30)}), 5000);
  EXPECT_EQ(Lm().ZnajdzNajblizszy({}), 5000);
}

TEST_F(LevelCatalogue, ZombiePointServesOnceAndSpawnsUpToThree) {
  // Spawning takes its objects from this pool, so it has to exist before the check runs.
  eng::Pools().Create("P");
  Pd().WybranySwiat = 0;
  Pd().LevelZdobyty = 4;
  Pd().Tutorial = true;
  // Fills the roster that the spawn check chooses from, and so comes after world and level are
  // set.
  Lm().UstalPrzeciwnikowFFF();
  Sw().Dystans = 400;
  eng::GameObject* point = eng::CreateGameObject("ZombieSpamer");
  point->transform().SetPosition({Sw().KrawedzObrazuR->position().x + 30, 2, 0});
  // The component puts itself on ListaZombSpamer when added, so the point is placed first, 30
  // beyond the edge and past the 20 that a point needs.
  point->AddComponent<ZombieSpamer>();
  ASSERT_EQ(Lm().ListaZombSpamer.size(), 1u);
  Lm().SprCzySpamZomiee();
  const int spawned = eng::Pools().Get("P")->spawnedCount();
  EXPECT_GE(spawned, 1);
  // How many come varies, so a range is checked, and the number actually spawned is kept to
  // compare with after the second call.
  EXPECT_LE(spawned, 3);
  EXPECT_TRUE(Lm().ListaZombSpamer.empty()) << "a used point is not used again";
  Lm().SprCzySpamZomiee();
  EXPECT_EQ(eng::Pools().Get("P")->spawnedCount(), spawned);
}

// ---------------------------------------------------------------- bosses

struct BossCase {
  int world, castle, level;
  // Maps each boss's name to a flag; both have to match, as the whole table is compared.
  LewelMenager::BossyDict expected;
};

TEST_F(LevelCatalogue, BossTableByWorldCastleAndLevel) {
  // Rows 1 and 2 differ only in level: 19 adds the helicopter that 18 does not have. One row tries
  // a negative castle, and the last a world past the four, which must give no boss.
  const std::vector<BossCase> cases = {
      {2, 3, 19, {{"miniCar1Space", false}, {"HelikopterBoss", false}}},
      {2, 3, 18, {{"miniCar1Space", false}}},
      {0, 7, 1, {{"BossTruckDress", false}}},
      {0, -2, 7, {{"CarBoss1", true}, {"BossTruck", false}}},
      {1, 4, 13, {{"Boss_Jajko", false}, {"BizonMetal", true}}},
      {1, 5, 13, {{"MegaBossIdn", false}}},
      {3, 2, 30, {{"EgiptBoss3_", false}}},
      {4, 0, 1, {}},
  };
  for (const BossCase& c : cases) {
    Pd().WybranySwiat = c.world;
    Pd().Zamek = c.castle;
    Pd().LevelZdobyty = c.level;
    // The cases share one manager, so each call must clear what the one before it left; the empty
    // last row would fail if old entries stayed.
    Lm().KtoryBoss();
    EXPECT_EQ(Lm().JakieBossyDict, c.expected)
        << "world " << c.world << " castle " << c.castle << " level " << c.level;
  }
}

TEST_F(LevelCatalogue, EveryBossTheTableNamesLoads) {
  Complaints errors;
  for (int w = 0; w < 4; ++w) {
    for (int castle = 0; castle < 6; ++castle) {
      // A low and a high level are tried for each castle, since the level can add bosses, as the
      // table above shows.
      for (int level : {1, 30}) {
        Pd().WybranySwiat = w;
        Pd().Zamek = castle;
        Pd().LevelZdobyty = level;
        Lm().KtoryBoss();
        for (const auto& [name, waiting] : Lm().JakieBossyDict) {
          // The table holds bare names, so the world's folder is put in front; a boss moved to
          // another world needs its template in that folder.
          EXPECT_TRUE(engine.resources().LoadPrefab(LewelMenager::BossFolder(w) + name)) << name;
        }
      }
    }
  }
  EXPECT_TRUE(errors.lines.empty()) << errors.First();
}

TEST_F(LevelCatalogue, QuotasSkinsAndCastleNames) {
  Pd().ByloOutro = false;
  EXPECT_EQ(Lm().IleMozgow(0), 10);
  EXPECT_EQ(Lm().IleMozgow(3), 300);
  EXPECT_EQ(Lm().IleMozgow(5), 550);
  // Past the last quota the answer is 0 and no read beyond the table.
  EXPECT_EQ(Lm().IleMozgow(6), 0);
  // The same castles ask for more once ByloOutro is set: 10 becomes 20 and 550 becomes 600.
  Pd().ByloOutro = true;
  EXPECT_EQ(Lm().IleMozgow(0), 20);
  EXPECT_EQ(Lm().IleMozgow(5), 600);
  EXPECT_EQ(LewelMenager::SkinOfPrincess(2), "Kosmo");
  EXPECT_EQ(LewelMenager::SkinOfPrincess(4), "");
  // The pairs show the exact rule: at least four characters with a Z as the third. So 1_Z_ passes,
  // 0_Z is too short, and ABZx passes although its second character is no underscore.
  for (auto [name, castle] : std::vector<std::pair<std::string, bool>>{{"0_Z_0", true},
                                                                       {"1_Z_", true},
                                                                       {"0_Z", false},
                                                                       {"0_L_1", false},
                                                                       {"", false},
                                                                       {"ABZx", true}}) {
    EXPECT_EQ(Lewel::IsCastleName(name), castle) << name;
  }
  EXPECT_EQ(Lm().KtoryZamekFF(2, 4), "2_Z_4");
  // A world outside the table gives an empty name, which callers have to expect.
  EXPECT_EQ(Lm().KtoryZamekFF(4, 0), "");
}

}  // namespace
}  // namespace level_test
