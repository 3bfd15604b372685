// Physics components authored as data: a car template loads, copies with its handles
// pointing into the copy, and makes no bodies until a copy is switched on.
#include <algorithm>
#include "platform/core/JsonText.h"

#include "PhysicsTestScene.h"
#include "platform/core/Log.h"
#include "platform/core/ObjectBuilder.h"
#include "platform/core/Resources.h"
#include "platform/physics/WheelJoint2D.h"

using namespace eng;
using physics_test::PhysicsScene;

namespace {

// Rear has a Rigidbody2D of its own and sits exactly at the joint's anchor, so the wheel turns
// about its centre. Boarding has only a collider and so belongs to the car's body. The joint names
// its wheel by the path "Car/Rear", which must be resolved again for each copy.
const char* const kCar = R"({
  "name": "Car", "layer": 17,
  "components": [
    {"type": "Rigidbody2D", "mass": 20, "angularDrag": 15, "gravityScale": 1.5},
    {"type": "BoxCollider2D", "size": [2.4, 0.6], "friction": 0.8},
    {"type": "WheelJoint2D", "connectedBody": {"ref": "Car/Rear"}, "anchor": [-0.9, -0.7],
     "useMotor": false, "motor": {"motorSpeed": -360, "maxMotorTorque": 400},
     "suspension": {"frequency": 4, "dampingRatio": 0.5, "angle": 90}, "breakForce": 50000}
  ],
  "children": [
    {"name": "Rear", "position": [-0.9, -0.7, 0], "components": [
      {"type": "Rigidbody2D", "mass": 2},
      {"type": "CircleCollider2D", "radius": 0.4, "friction": 1}]},
    {"name": "Boarding", "position": [0, 1.5, 0], "layer": 18, "components": [
      {"type": "CircleCollider2D", "radius": 1, "isTrigger": true}]}
  ]
})";

TEST_F(PhysicsScene, TemplatesAuthorBodiesCollidersAndJoints) {
  int errors = 0;
  auto previous =
      Log::SetSink([&](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });
  LoadContext ctx("car.json");
  auto root = ObjectBuilder::Build(Json::parse(kCar), ctx);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(ctx.errors(), 0);
  Prefab prefab("Test/Car", std::move(root));
  b2World& world = PhysicsWorld::Get().world();
  // Counted once the prefab exists, so the difference measured below is what the floor and the two
  // copies add: 1 + 2 * 2 = 5.
  int before = world.GetBodyCount();

  Floor();
  GameObject* a = Instantiate(prefab, Vec3{0, 1.2f, 0}, Quat{});
  GameObject* b = Instantiate(prefab, Vec3{10, 1.2f, 0}, Quat{});
  // Car and wheel of each copy; the boarding trigger rides on the car's body; the floor.
  EXPECT_EQ(world.GetBodyCount(), before + 5);

  auto* rb = a->GetComponent<Rigidbody2D>();
  EXPECT_FLOAT_EQ(rb->mass(), 20);
  EXPECT_FLOAT_EQ(rb->angularDrag(), 15);
  auto* joint = a->GetComponent<WheelJoint2D>();
  ASSERT_NE(joint->connectedBody(), nullptr);
  // Compares addresses, since a handle left pointing at the template's wheel or at the other
  // copy's would have the same name.
  EXPECT_EQ(&joint->connectedBody()->gameObject(), &a->transform().Find("Rear")->gameObject());
  EXPECT_EQ(b->GetComponent<WheelJoint2D>()->connectedBody(),
            b->transform().Find("Rear")->gameObject().GetComponent<Rigidbody2D>());
  auto* boarding = a->transform().Find("Boarding")->gameObject().GetComponent<CircleCollider2D>();
  // Boarding sits on a child object, yet its body is the one on the parent.
  EXPECT_EQ(boarding->attachedRigidbody(), rb);
  EXPECT_TRUE(boarding->isTrigger());

  // A ball dropped into the boarding trigger is heard on the car's object too.
  Log(a);
  // The trigger's centre is at 1.2 + 1.5 = 2.7 with a radius of 1, so a ball at height 3 overlaps
  // it from the start. Two steps are run and one enter is expected: the second step must not
  // report it again.
  GameObject* ball = Object("ball", {0, 3});
  Body(ball);
  Circle(ball, 0.2f);
  Step(2);
  EXPECT_EQ(Count(a->name() + ":TE:ball"), 1);
  // The wheel, a child with its own body, drives the car forward.
  joint->SetUseMotor(true);
  // The template leaves the motor off, so the drive starts only now. 60 steps are 1.2 s, in which
  // the car must get more than 1 unit from its start at x = 0.
  Step(60);
  EXPECT_GT(a->transform().position().x, 1.0f);
  EXPECT_EQ(errors, 0);
  Log::SetSink(previous);
}

TEST_F(PhysicsScene, BadPhysicsDataIsLoggedAndLosesNothingElse) {
  std::vector<std::string> errors;
  auto previous = Log::SetSink([&](LogLevel level, std::string_view line) {
    // Warnings are kept as well as errors, because bad data may be reported at either level.
    if (level >= LogLevel::Warning) errors.emplace_back(line);
  });
  const char* bad = R"({"name": "Odd", "components": [
      {"type": "Rigidbody2D", "mass": -3, "bodyType": 9},
      {"type": "PolygonCollider2D", "points": [[0, 0], [1, 0], [2, 0]]},
      {"type": "CircleCollider2D", "radius": 0.5}],
    "children": [{"name": "Loose", "components": [{"type": "HingeJoint2D"}]}]})";
  LoadContext ctx("odd.json");
  auto root = ObjectBuilder::Build(Json::parse(bad), ctx);
  ASSERT_NE(root, nullptr);
  Prefab prefab("Test/Odd", std::move(root));
  GameObject* g = Instantiate(prefab, Vec3{0, 0, 0}, Quat{});
  // The sink is still in place during these steps, so lines logged while the copy is made and runs
  // are collected along with those from the build.
  Step(5);
  Log::SetSink(previous);
  auto* rb = g->GetComponent<Rigidbody2D>();
  // Each refused field falls back on its own: the mass of -3 becomes 1 and the body type 9 becomes
  // Dynamic, while the component itself stays.
  EXPECT_FLOAT_EQ(rb->mass(), 1);
  EXPECT_EQ(rb->bodyType(), RigidbodyType2D::Dynamic);
  // The circle shares its object with the polygon that has no area, and must still get its shape.
  EXPECT_EQ(g->GetComponent<CircleCollider2D>()->shapeCount(), 1);
  EXPECT_LT(g->transform().position().y, 0);  // it still falls
  // Looks for a part of a line, so the text around the phrase may change without breaking the
  // checks.
  auto mentions = [&](const std::string& what) {
    return std::any_of(errors.begin(), errors.end(),
                       [&](const std::string& e) { return e.find(what) != std::string::npos; });
  };
  EXPECT_TRUE(mentions("mass must be positive"));
  EXPECT_TRUE(mentions("no body type"));
  EXPECT_TRUE(mentions("no area"));
  // Loose has a hinge but no body of its own; the body on its parent does not satisfy the joint.
  EXPECT_TRUE(mentions("needs a Rigidbody2D"));
}

}  // namespace
