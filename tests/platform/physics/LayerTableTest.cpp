// The project's layer table: in the shipped file the dragon's body meets enemies and
// vehicles but passes through buildings, its other colliders keep out of the enemies,
// settled debris breaks nothing; and a damaged table is logged and leaves every other pair
// colliding.
#include <gtest/gtest.h>
#include "platform/core/JsonText.h"

#include "platform/core/Engine.h"
#include "platform/physics/LayerTable.h"
#include "platform/physics/PhysicsWorld.h"
#include "tests/support/LogCapture.h"

using namespace eng;

namespace {

// Layer numbers as the shipped table uses them. They are repeated here by hand, so renumbering a
// layer in the table means changing this list too.
constexpr int kDive = 2, kNeutral = 8, kDebris = 9, kBricks = 10, kGlass = 11, kGround = 13,
              kBuildings = 14, kEnemies = 15, kLoose = 16, kMetal = 17, kDragonSecond = 18,
              kDragonBody = 19, kPoison = 22, kVehicles = 29;

// The first two loops read their pairs in both orders, because the answer must not depend on which
// layer is named first.
TEST(LayerTable, TheShippedTableLetsTheDragonsBodyRamAndPassThroughBuildings) {
  // Nothing here calls LayerTable::Apply: the pairs read below are the ones in force once an
  // Engine has been built.
  Engine engine;
  PhysicsWorld& w = PhysicsWorld::Get();
  for (int other : {kGround, kBricks, kGlass, kEnemies, kMetal, kVehicles, kPoison, kLoose}) {
    EXPECT_TRUE(w.GetLayerCollision(kDragonBody, other)) << other;
    EXPECT_TRUE(w.GetLayerCollision(other, kDragonBody)) << other;
  }
  EXPECT_FALSE(w.GetLayerCollision(kDragonBody, kBuildings)) << "the dig finds them by query";
  for (int dragon : {kDive, kDragonSecond}) {
    EXPECT_FALSE(w.GetLayerCollision(dragon, kEnemies)) << dragon;
    EXPECT_FALSE(w.GetLayerCollision(kEnemies, dragon)) << dragon;
  }
  for (int other : {kDragonBody, kLoose, kDebris, kEnemies, kVehicles})
    EXPECT_FALSE(w.GetLayerCollision(kNeutral, other)) << "settled debris breaks nothing";
  EXPECT_TRUE(w.GetLayerCollision(kNeutral, kGround));
  EXPECT_TRUE(w.GetLayerCollision(kEnemies, kGround)) << "walkers stand on the ground";
}

TEST(LayerTable, DamagedTablesAreLoggedAndSkipOnlyTheirBadParts) {
  // The two flags are separate results. With "B": 40 the table still counts as applied, but B gets
  // no usable layer, so 3 and 4 go on colliding. With ["C", "B"] only the unknown C is dropped,
  // and B is still separated from A.
  struct {
    const char* json;
    const char* logged;  // empty: nothing logged
    bool applied;
    bool separated;  // layers 3 and 4 no longer collide
  } cases[] = {
      {R"({"layers": {"A": 3, "B": 4}, "noCollision": {"A": ["B"]}})", "", true, true},
      {R"({"noCollision": {}})", "expected", false, false},
      {R"({"layers": [3, 4]})", "must map names", false, false},
      {R"({"layers": {"A": 3, "B": 40}, "noCollision": {"A": ["B"]}})", "not a number", true,
       false},
      {R"({"layers": {"A": 3, "B": 4}, "noCollision": {"A": ["C", "B"]}})", "unknown layer", true,
       true},
      {R"({"layers": {"A": 3, "B": 4}, "noCollision": {"A": "B"}})", "not a list", true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    Engine engine;
    PhysicsWorld& w = PhysicsWorld::Get();
    // Both layers are first opened to all 32 layers, so a separation found later comes from the
    // table under test and not from the engine's own start-up.
    for (int l : {3, 4}) w.SetLayerCollisionMask(l, 0xffffffffu);
    // The capture starts after the engine is up, so start-up lines cannot spoil the check that a
    // good table logs nothing.
    test_support::LogCapture log;
    EXPECT_EQ(LayerTable::Apply(w, Json::parse(c.json), "test"), c.applied);
    // An empty string begins with its terminating zero, which sends the case to the branch that
    // expects silence.
    if (*c.logged) {
      EXPECT_TRUE(log.Mentions(c.logged));
    } else {
      EXPECT_TRUE(log.lines.empty());
    }
    EXPECT_EQ(w.GetLayerCollision(3, 4), !c.separated);
    EXPECT_TRUE(w.GetLayerCollision(3, 5)) << "pairs the table does not name collide";
  }
}

}  // namespace
