// Bodies and transforms: teleports, write-back that keeps a mirror, children's
// colliders on the parent's body, planned moves, position locks, scale-following
// shapes, and water.
#include <cmath>

#include "PhysicsTestScene.h"
#include "platform/physics/BuoyancyEffector2D.h"
#include "platform/physics/CapsuleCollider2D.h"
#include "platform/physics/EdgeCollider2D.h"

using namespace eng;
using physics_test::PhysicsScene;

namespace {

TEST_F(PhysicsScene, TransformMovesTeleportBodiesAlsoWhileSwitchedOff) {
  GameObject* g = Object("crate", {0, 0});
  auto* rb = Body(g);
  rb->SetGravityScale(0);
  Box(g, {1, 1});
  g->transform().SetPosition({4, 2});
  Step();
  EXPECT_NEAR(rb->position().x, 4, 1e-5f);
  EXPECT_NEAR(rb->position().y, 2, 1e-5f);

  g->SetActive(false);
  rb->SetPosition({-3, 1});
  rb->SetVelocity({1, 0});
  Step(5);
  EXPECT_EQ(Physics2D::OverlapPoint({-3, 1}, kAllLayers), nullptr);
  g->SetActive(true);
  EXPECT_NE(Physics2D::OverlapPoint({-3, 1}, kAllLayers), nullptr);
  Step(50);
  EXPECT_NEAR(g->transform().position().x, -2, 0.01f);
}

TEST_F(PhysicsScene, WriteBackTurnsAboutZAndKeepsAMirroredObjectMirrored) {
  GameObject* g = Object("flipped", {0, 0});
  g->transform().SetEulerAngles({0, 180, 0});
  auto* rb = Body(g);
  rb->SetGravityScale(0);
  rb->SetAngularDrag(0);
  auto* box = Box(g, {0.5f, 0.5f});
  box->SetOffset({1, 0});
  // The mirror puts the offset, and so the body's centre, on the left.
  EXPECT_NEAR(box->bounds().center.x, -1, 1e-4f);
  EXPECT_NEAR(rb->worldCenterOfMass().x, -1, 1e-4f);
  rb->SetAngularVelocity(90);
  Step(50);  // a quarter turn about the box's centre
  Quat q = g->transform().rotation();
  EXPECT_LT((q * Vec3{0, 0, 1}).z, -0.99f);  // still mirrored, not tilted
  EXPECT_NEAR(rb->rotation(), 90, 0.5f);
  // The origin swung from the right of the centre to above it.
  Vec3 origin = g->transform().position();
  EXPECT_NEAR(origin.x, -1, 0.02f);
  EXPECT_NEAR(origin.y, 1, 0.02f);
  Vec3 expect = g->transform().TransformPoint({1, 0, 0});
  EXPECT_NEAR(box->bounds().center.x, expect.x, 1e-3f);
  EXPECT_NEAR(box->bounds().center.y, expect.y, 1e-3f);
  EXPECT_NEAR(expect.x, -1, 0.02f);
}

TEST_F(PhysicsScene, ChildCollidersRideOnTheParentsBody) {
  Floor();
  GameObject* parent = Object("parent", {0, 3});
  auto* rb = Body(parent);
  GameObject* child = CreateGameObject("child", &parent->transform());
  child->transform().SetLocalPosition({0, -1});
  auto* wheel = Circle(child, 0.5f);
  EXPECT_EQ(wheel->attachedRigidbody(), rb);
  EXPECT_EQ(rb->attachedColliderCount(), 1);
  Step(100);
  // The child's disc carries the parent: it rests with the disc on the floor.
  EXPECT_NEAR(child->transform().position().y, 0.5f, 0.05f);
  EXPECT_NEAR(parent->transform().position().y, 1.5f, 0.05f);

  // A body added later takes the child's collider over; removing it hands it back.
  auto* own = child->AddComponent<Rigidbody2D>();
  Step();
  EXPECT_EQ(wheel->attachedRigidbody(), own);
  Destroy(own);
  Step(2);
  EXPECT_EQ(wheel->attachedRigidbody(), rb);
}

TEST_F(PhysicsScene, MovePositionSweepsAKinematicBodyAndRestoresItsVelocity) {
  GameObject* g = Object("lift", {0, 0});
  auto* rb = Body(g, RigidbodyType2D::Kinematic);
  Box(g, {1, 0.2f});
  rb->MovePosition({1.5f, 0.5f});
  rb->MoveRotation(45);
  Step();
  EXPECT_NEAR(rb->position().x, 1.5f, 1e-3f);
  EXPECT_NEAR(rb->position().y, 0.5f, 1e-3f);
  EXPECT_NEAR(rb->rotation(), 45, 0.1f);
  EXPECT_EQ(rb->velocity().sqrMagnitude(), 0.0f);
  EXPECT_NEAR(g->transform().position().x, 1.5f, 1e-3f);
  // Further than Box2D lets a body travel in one step: it gets there all the same.
  rb->MovePosition({20, 0.5f});
  Step();
  EXPECT_NEAR(rb->position().x, 20, 1e-3f);
  EXPECT_NEAR(g->transform().position().x, 20, 1e-3f);
}

TEST_F(PhysicsScene, FrozenAxesAndRotationHold) {
  GameObject* g = Object("slider", {0, 5});
  auto* rb = Body(g);
  Box(g, {1, 1});
  rb->SetConstraints(kFreezePositionX | kFreezeRotation);
  rb->SetVelocity({5, 0});
  rb->AddTorque(50, ForceMode2D::Impulse);
  Step(25);
  EXPECT_NEAR(g->transform().position().x, 0, 0.01f);
  EXPECT_LT(g->transform().position().y, 4.0f);
  EXPECT_NEAR(rb->rotation(), 0, 0.01f);
  EXPECT_TRUE(rb->freezeRotation());
}

TEST_F(PhysicsScene, ForcesAndImpulsesMoveBodiesAsExpected) {
  GameObject* g = Object("puck", {0, 0});
  auto* rb = Body(g);
  rb->SetGravityScale(0);
  rb->SetMass(2);
  Circle(g, 0.5f);
  rb->AddForce({4, 0}, ForceMode2D::Impulse);  // 2 m/s on 2 kg
  EXPECT_NEAR(rb->velocity().x, 2, 1e-4f);
  for (int i = 0; i < 50; ++i) {
    rb->AddForce({0, 2});  // 1 m/s² for a second
    Step();
  }
  EXPECT_NEAR(rb->velocity().y, 1, 1e-3f);
  Vec2 spin = rb->GetPointVelocity({0, 0.5f});
  EXPECT_NEAR(spin.x, 2, 1e-3f);
  rb->AddForceAtPosition({0, 1}, rb->position() + Vec2{0.5f, 0}, ForceMode2D::Impulse);
  EXPECT_GT(rb->angularVelocity(), 0);  // pushed up on the right: counter-clockwise
}

TEST_F(PhysicsScene, ShapesFollowTheTransformScale) {
  GameObject* g = Object("blast", {0, 0});
  auto* c = Circle(g, 0.5f, true);
  EXPECT_NEAR(c->bounds().size.x, 1, 1e-4f);
  g->transform().SetLocalScale({3, 2, 1});
  Step();
  EXPECT_NEAR(c->bounds().size.x, 3, 1e-4f);  // the larger axis sets the radius
  auto* b = Box(Object("brick", {5, 0}), {1, 1});
  b->transform().SetLocalScale({2, 0.5f, 1});
  EXPECT_EQ(Physics2D::OverlapPoint({5.9f, 0}, kAllLayers), b);
  EXPECT_EQ(Physics2D::OverlapPoint({5, 0.3f}, kAllLayers), nullptr);
}

TEST_F(PhysicsScene, CapsulesHaveRoundEnds) {
  GameObject* g = Object("pill", {0, 0});
  auto* c = g->AddComponent<CapsuleCollider2D>();
  c->SetSize({0.5f, 2});
  EXPECT_NEAR(c->bounds().size.x, 0.5f, 1e-4f);
  EXPECT_NEAR(c->bounds().size.y, 2, 1e-4f);
  EXPECT_TRUE(c->OverlapPoint({0, 0.95f}));
  EXPECT_FALSE(c->OverlapPoint({0.22f, 0.97f}));  // the corner is rounded off
  c->SetDirection(CapsuleDirection2D::Horizontal);
  EXPECT_NEAR(c->bounds().size.x, 2, 1e-4f);
}

TEST_F(PhysicsScene, EdgePointsSetAtRunTimeMoveTheLine) {
  GameObject* line = Object("line", {0, 0});
  auto* edge = line->AddComponent<EdgeCollider2D>();
  edge->SetPoints({{-5, 0}, {0, 0}, {5, 0}});
  EXPECT_EQ(edge->edgeCount(), 2);
  GameObject* ball = Object("ball", {0, 1});
  Body(ball);
  Circle(ball, 0.25f);
  Step(50);
  EXPECT_NEAR(ball->transform().position().y, 0.25f, 0.02f);
  edge->SetPoints({{-5, -2}, {5, -2}});
  Step(50);
  EXPECT_NEAR(ball->transform().position().y, -1.75f, 0.02f);
}

// Water whose surface is at y = 0: a box of half the water's density floats half
// under, one of a quarter a quarter under, one denser sinks.
TEST_F(PhysicsScene, BuoyancyFloatsLightBodiesAtTheirDepth) {
  GameObject* water = Object("water", {0, -5});
  Box(water, {40, 10}, true);
  auto* fx = water->AddComponent<BuoyancyEffector2D>();
  fx->SetSurfaceLevel(5);
  fx->SetDensity(1);
  EXPECT_NEAR(fx->surfaceY(), 0, 1e-5f);
  struct Case {
    float mass;
    float restY;  // where the centre settles
  };
  const Case cases[] = {{0.5f, 0.0f}, {0.25f, 0.25f}};
  std::vector<GameObject*> boxes;
  for (size_t i = 0; i < 2; ++i) {
    GameObject* g = Object("box", {static_cast<float>(i) * 5 - 5, 2});
    Body(g)->SetMass(cases[i].mass);
    Box(g, {1, 1});
    boxes.push_back(g);
  }
  GameObject* rock = Object("rock", {8, 2});
  Body(rock)->SetMass(2);
  Circle(rock, 0.5f);
  Step(500);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_NEAR(boxes[i]->transform().position().y, cases[i].restY, 0.05f) << cases[i].mass;
    EXPECT_LT(boxes[i]->GetComponent<Rigidbody2D>()->velocity().magnitude(), 0.05f);
  }
  EXPECT_LT(rock->transform().position().y, -4.0f);
}

}  // namespace
