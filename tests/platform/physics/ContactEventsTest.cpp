// Contact calls: the layer matrix, enter/stay/exit bookkeeping across switching
// colliders off and on, handlers that change the world while calls are delivered,
// collision data, and triggers on bodies that are not dynamic.
#include <algorithm>

#include "PhysicsTestScene.h"

using namespace eng;
using physics_test::PhysicsScene;

namespace {

size_t IndexOf(const std::vector<std::string>& j, const std::string& entry) {
  return static_cast<size_t>(std::find(j.begin(), j.end(), entry) - j.begin());
}

TEST_F(PhysicsScene, LayerMatrixSeparatesLayersAndRefiltersOnLayerChange) {
  Floor(9);
  Physics2D::SetLayerCollision(8, 9, false);
  EXPECT_FALSE(Physics2D::GetLayerCollision(9, 8));
  GameObject* ghost = Object("ghost", {-3, 1}, 8);
  Body(ghost);
  Box(ghost, {0.5f, 0.5f});
  GameObject* crate = Object("crate", {3, 1}, 10);
  Body(crate);
  Box(crate, {0.5f, 0.5f});
  Log(crate);
  Step(60);
  EXPECT_LT(ghost->transform().position().y, -2.0f);
  EXPECT_NEAR(crate->transform().position().y, 0.25f, 0.05f);
  EXPECT_EQ(Count("crate:CE:floor"), 1);

  // Moving the resting crate onto the separated layer ends the contact at the next
  // step and lets it fall through.
  crate->SetLayer(8);
  Step();
  EXPECT_EQ(Count("crate:CX:floor"), 1);
  Step(30);
  EXPECT_LT(crate->transform().position().y, -1.0f);
}

TEST_F(PhysicsScene, TriggerEntersAgainAfterItsColliderIsSwitchedOffAndOn) {
  GameObject* zone = Object("zone", {0, 0});
  BoxCollider2D* sensor = Box(zone, {2, 2}, true);
  GameObject* ball = Object("ball", {0, 0});
  Body(ball)->SetGravityScale(0);
  Circle(ball, 0.3f);
  Log(ball);
  Step(40);  // long enough for the ball to fall asleep
  EXPECT_EQ(Count("ball:TE:zone"), 1);
  EXPECT_GT(Count("ball:TS:zone"), 30);

  sensor->SetEnabled(false);
  Step();
  EXPECT_EQ(Count("ball:TX:zone"), 1);
  sensor->SetEnabled(true);
  Step();
  EXPECT_EQ(Count("ball:TE:zone"), 2);

  // Off and on again before any step: still an exit, then a fresh enter.
  journal.clear();
  sensor->SetEnabled(false);
  sensor->SetEnabled(true);
  Step();
  ASSERT_EQ(Count("ball:TX:zone"), 1);
  ASSERT_EQ(Count("ball:TE:zone"), 1);
  EXPECT_LT(IndexOf(journal, "ball:TX:zone"), IndexOf(journal, "ball:TE:zone"));

  // The same through the object's active flag.
  journal.clear();
  zone->SetActive(false);
  zone->SetActive(true);
  Step();
  EXPECT_EQ(Count("ball:TE:zone"), 1);
}

// A gun's sight drops its target by switching its trigger off and, a step later, on
// again: whatever still stands inside, moving or not, must be reported afresh. The sight
// rides on a moving dragon (dynamic) or on a kinematic body of its own.
TEST_F(PhysicsScene, ReenabledTriggerEntersForKinematicAndStaticBodiesInside) {
  for (RigidbodyType2D sightBody : {RigidbodyType2D::Dynamic, RigidbodyType2D::Kinematic}) {
    journal.clear();
    GameObject* sight = Object("sight", {0, 0});
    Body(sight, sightBody)->SetGravityScale(0);
    BoxCollider2D* sensor = Box(sight, {6, 4}, true);
    Log(sight);
    GameObject* car = Object("car", {1, 0});
    Body(car, RigidbodyType2D::Kinematic);
    Box(car, {1, 1});
    GameObject* wall = Object("wall", {-1, 0});
    Body(wall, RigidbodyType2D::Static);
    Box(wall, {1, 1});
    Step(30);  // the dynamic sight falls asleep
    ASSERT_EQ(Count("sight:TE:car"), 1);
    ASSERT_EQ(Count("sight:TE:wall"), 1);

    sensor->SetEnabled(false);
    Step();
    EXPECT_EQ(Count("sight:TX:car"), 1);
    EXPECT_EQ(Count("sight:TX:wall"), 1);
    sensor->SetEnabled(true);
    Step();
    EXPECT_EQ(Count("sight:TE:car"), 2) << static_cast<int>(sightBody);
    EXPECT_EQ(Count("sight:TE:wall"), 2) << static_cast<int>(sightBody);
    Step();
    EXPECT_EQ(Count("sight:TE:car"), 2);  // and once only
    for (GameObject* g : {sight, car, wall}) Destroy(g);
    Step();
  }
}

TEST_F(PhysicsScene, HandlersMayChangeTheWorldWhileCallsAreDelivered) {
  Physics2D::SetLayerCollision(5, 0, false);
  GameObject* zone = Object("zone", {0, 0});
  Box(zone, {4, 4}, true);
  auto* zoneLog = Log(zone);
  std::vector<GameObject*> balls;
  for (const char* name : {"despawned", "relayered", "destroyed", "kinematic", "plain"}) {
    GameObject* b = Object(name, {0, 0});
    Body(b)->SetGravityScale(0);
    Circle(b, 0.2f);
    Log(b);
    balls.push_back(b);
  }
  zoneLog->react = [&](physics_test::ContactLog&, const std::string& kind, Collider2D& other) {
    if (kind != "TE") return;
    GameObject& g = other.gameObject();
    if (g.name() == "despawned") {
      g.SetActive(false);
    } else if (g.name() == "relayered") {
      g.SetLayer(5);
    } else if (g.name() == "destroyed") {
      DestroyImmediate(&g);
    } else if (g.name() == "kinematic") {
      g.GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
      GameObject* spawned = CreateGameObject("spawned");
      auto* rb = spawned->AddComponent<Rigidbody2D>();
      rb->SetGravityScale(0);
      spawned->AddComponent<CircleCollider2D>()->SetRadius(0.2f);
    }
  };
  Step();
  // No call lost: the zone hears of every ball, each ball still around hears of the zone.
  for (const char* name : {"despawned", "relayered", "destroyed", "kinematic", "plain"}) {
    EXPECT_EQ(Count(std::string("zone:TE:") + name), 1) << name;
  }
  EXPECT_EQ(Count("despawned:TE:zone"), 0);  // switched off before its turn
  EXPECT_EQ(Count("destroyed:TE:zone"), 0);
  EXPECT_EQ(Count("relayered:TE:zone"), 1);
  EXPECT_EQ(Count("kinematic:TE:zone"), 1);
  EXPECT_EQ(Count("plain:TE:zone"), 1);

  journal.clear();
  Step();
  EXPECT_EQ(Count("zone:TX:despawned"), 1);
  EXPECT_EQ(Count("zone:TX:relayered"), 1);
  // A kinematic ball in a static trigger is still seen (Box2D alone would drop it).
  EXPECT_EQ(Count("zone:TS:kinematic"), 1);
  EXPECT_EQ(Count("zone:TS:plain"), 1);
  EXPECT_EQ(Count("zone:TE:spawned"), 1);
}

TEST_F(PhysicsScene, CollisionCallsCarryPointsNormalsAndImpactSpeed) {
  GameObject* floor = Floor();
  auto* floorLog = Log(floor);
  GameObject* ball = Object("ball", {0, 3});
  Body(ball);
  Circle(ball, 0.25f);
  auto* ballLog = Log(ball);
  for (int i = 0; i < 100 && Count("ball:CE:floor") == 0; ++i) Step();
  ASSERT_EQ(Count("ball:CE:floor"), 1);
  EXPECT_EQ(Count("floor:CE:ball"), 1);
  // A fall of 2.75 m hits at about 7.3 m/s; after the step the solver has already
  // stopped the ball, so this is the speed from before it.
  EXPECT_GT(ballLog->lastRelativeVelocity.magnitude(), 5.0f);
  EXPECT_GT(ballLog->lastContactCount, 0);
  // Each side's normal points from the other towards itself.
  EXPECT_NEAR(ballLog->lastNormal.y, 1.0f, 1e-3f);
  EXPECT_NEAR(floorLog->lastNormal.y, -1.0f, 1e-3f);

  Step(5);
  EXPECT_GE(Count("ball:CS:floor"), 5);
  ball->transform().SetPosition({0, 5});
  Step();
  EXPECT_EQ(Count("ball:CX:floor"), 1);
}

TEST_F(PhysicsScene, TriggerCallsComeBeforeCollisionCallsInAStep) {
  GameObject* floor = Floor();
  (void)floor;
  GameObject* zone = Object("zone", {0, 0});
  Box(zone, {2, 2}, true);
  GameObject* ball = Object("ball", {0, 0.24f});
  Body(ball);
  Circle(ball, 0.25f);
  Log(ball);
  Step();
  ASSERT_EQ(Count("ball:TE:zone"), 1);
  ASSERT_EQ(Count("ball:CE:floor"), 1);
  EXPECT_LT(IndexOf(journal, "ball:TE:zone"), IndexOf(journal, "ball:CE:floor"));
}

// A blast: a kinematic trigger that grows over static brick cells and switches off
// every cell it touches.
TEST_F(PhysicsScene, KinematicTriggerSeesStaticCollidersAndGrowsIntoMore) {
  std::vector<BoxCollider2D*> cells;
  for (int i = 1; i <= 5; ++i) {
    GameObject* c = Object("cell" + std::to_string(i), {static_cast<float>(i), 0});
    cells.push_back(Box(c, {0.8f, 0.8f}));
    Log(c);
  }
  GameObject* blast = Object("blast", {0, 0});
  auto* rb = Body(blast, RigidbodyType2D::Kinematic);
  Circle(blast, 0.3f, true);
  auto* log = Log(blast);
  log->react = [](physics_test::ContactLog&, const std::string& kind, Collider2D& other) {
    if (kind == "TE") other.SetEnabled(false);
  };
  Step();
  EXPECT_TRUE(journal.empty());

  rb->MovePosition({1, 0});
  Step();
  EXPECT_EQ(Count("blast:TE:cell1"), 1);
  EXPECT_EQ(Count("cell1:TE:blast"), 1);
  EXPECT_FALSE(cells[0]->enabled());

  blast->transform().SetLocalScale({8, 8, 1});  // radius 2.4 around x = 1
  Step();
  EXPECT_EQ(Count("blast:TE:cell2"), 1);
  EXPECT_EQ(Count("blast:TE:cell3"), 1);
  EXPECT_EQ(Count("blast:TE:cell4"), 0);
  EXPECT_EQ(Count("blast:TE:cell1"), 1);
  // The switched-off cell's contact ended with it.
  EXPECT_EQ(Count("blast:TX:cell1"), 1);
  EXPECT_EQ(Count("cell1:TX:blast"), 1);
}

TEST_F(PhysicsScene, StaticBodyTriggersSeeStaticCollidersButPlainCollidersDoNot) {
  GameObject* brick = Object("brick", {0, 0});
  Box(brick, {1, 1});
  GameObject* ruled = Object("ruled", {0.3f, 0});
  Body(ruled, RigidbodyType2D::Static);
  Circle(ruled, 0.4f, true);
  Log(ruled);
  GameObject* plain = Object("plain", {-0.3f, 0});
  Circle(plain, 0.4f, true);
  Log(plain);
  Step();
  EXPECT_EQ(Count("ruled:TE:brick"), 1);
  EXPECT_EQ(Count("plain:TE:brick"), 0);
  EXPECT_EQ(Count("plain:TE:ruled"), 1);  // the explicit static body's own trigger
}

// Resting on the ground inside a trigger: whether the trigger counts as touching
// follows the same switch as queries.
TEST_F(PhysicsScene, TouchingLayersCountsTriggersOnlyWhileQueriesHitThem) {
  Floor(13);
  GameObject* mist = Object("mist", {0, 0.5f}, 4);
  Box(mist, {3, 3}, true);
  GameObject* ball = Object("ball", {0, 0.25f}, 19);
  auto* rb = Body(ball);
  auto* col = Circle(ball, 0.25f);
  Step(10);
  EXPECT_TRUE(rb->IsTouchingLayers(1u << 13));
  EXPECT_TRUE(col->IsTouchingLayers(1u << 13));
  EXPECT_TRUE(rb->IsTouchingLayers(1u << 4));
  EXPECT_FALSE(rb->IsTouchingLayers(1u << 7));
  Physics2D::SetQueriesHitTriggers(false);
  EXPECT_TRUE(rb->IsTouchingLayers(1u << 13));
  EXPECT_FALSE(rb->IsTouchingLayers(1u << 4));
  EXPECT_FALSE(col->IsTouchingLayers(1u << 4));

  // A kinematic body's trigger contact with a static trigger comes from our own pairs.
  Physics2D::SetQueriesHitTriggers(true);
  rb->SetBodyType(RigidbodyType2D::Kinematic);
  Step();
  EXPECT_TRUE(rb->IsTouchingLayers(1u << 4));
  EXPECT_FALSE(rb->IsTouchingLayers(1u << 13));  // solid kinematic against static: nothing
}

}  // namespace
