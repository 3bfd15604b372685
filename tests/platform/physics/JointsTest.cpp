// Joints: a motor-driven car on wheel joints, hinge limits, breaking above the break
// force, and joints rebuilt when the game changes them at run time.
#include <cmath>

#include "PhysicsTestScene.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/DistanceJoint2D.h"
#include "platform/physics/FixedJoint2D.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/TargetJoint2D.h"
#include "platform/physics/WheelJoint2D.h"

using namespace eng;
using physics_test::PhysicsScene;

namespace {

// Hears of broken joints the way the game's components do.
class BreakListener : public Component {
 public:
  int heard = 0;
  GameObject* detached = nullptr;
  void OnJointBreak2D(GameObject* connected) {
    ++heard;
    detached = connected;
  }
  static void Methods(MethodTable& t) { t.Add("OnJointBreak2D", &BreakListener::OnJointBreak2D); }
};
REGISTER_COMPONENT(BreakListener);

class Joints : public PhysicsScene {
 protected:
  struct Car {
    GameObject* body;
    WheelJoint2D* rear;
    WheelJoint2D* front;
  };
  // A 2 m body with two wheels on suspension, wheels resting on the floor.
  Car MakeCar(float motorSpeed, float torque) {
    GameObject* body = Object("car", {0, 1.1f});
    Body(body)->SetMass(10);
    Box(body, {2, 0.5f});
    Car car{body, nullptr, nullptr};
    for (float x : {-0.8f, 0.8f}) {
      GameObject* w = Object("wheel", {x, 0.4f});
      Rigidbody2D* wrb = Body(w);
      Circle(w, 0.4f)->SetFriction(1);
      auto* j = body->AddComponent<WheelJoint2D>();
      j->SetConnectedBody(wrb);
      j->SetAnchor({x, -0.7f});
      j->SetUseMotor(true);
      j->SetMotor({motorSpeed, torque});
      (x < 0 ? car.rear : car.front) = j;
    }
    return car;
  }
};

TEST_F(Joints, WheelMotorDrivesTheCarAlongFlatGround) {
  Floor()->GetComponent<BoxCollider2D>()->SetFriction(1);
  struct Case {
    float speed, torque;
    float minX, maxX;
  };
  // Negative speeds roll towards +x; no torque is a free roll.
  for (Case c :
       {Case{-720, 1000, 3, 1e9f}, Case{720, 1000, -1e9f, -3}, Case{-720, 0, -0.2f, 0.2f}}) {
    Car car = MakeCar(c.speed, c.torque);
    Step(150);
    float x = car.body->transform().position().x;
    EXPECT_GT(x, c.minX) << c.speed << " " << c.torque;
    EXPECT_LT(x, c.maxX) << c.speed << " " << c.torque;
    // The body rides on its springs above the wheels.
    EXPECT_GT(car.body->transform().position().y, 0.5f);
    if (c.torque > 0) {
      EXPECT_GT(std::fabs(car.rear->jointSpeed()), 600.0f);
    }
    for (GameObject* g : {car.body, &car.rear->connectedBody()->gameObject(),
                          &car.front->connectedBody()->gameObject()}) {
      Destroy(g);
    }
    Step();
  }
}

TEST_F(Joints, HingeStaysInsideItsLimits) {
  auto swing = [&](bool limited) {
    GameObject* bar = Object(limited ? "limited" : "free", {1, 0});
    Body(bar);
    Box(bar, {2, 0.2f});
    auto* hinge = bar->AddComponent<HingeJoint2D>();
    hinge->SetAnchor({-1, 0});
    hinge->SetUseLimits(limited);
    hinge->SetLimits({-30, 30});
    float lo = 0, hi = 0;
    for (int i = 0; i < 150; ++i) {
      Step();
      lo = std::min(lo, hinge->jointAngle());
      hi = std::max(hi, hinge->jointAngle());
    }
    return std::pair{lo, hi};
  };
  auto [freeLo, freeHi] = swing(false);
  EXPECT_GT(std::max(-freeLo, freeHi), 60.0f);  // the rig swings far without limits
  auto [lo, hi] = swing(true);
  EXPECT_GE(lo, -31.0f);
  EXPECT_LE(hi, 31.0f);
  EXPECT_GT(std::max(-lo, hi), 25.0f);
}

TEST_F(Joints, JointBreaksAboveItsForceAndEveryHandleReadsEmpty) {
  struct Case {
    float breakForce;
    bool breaks;
  };
  for (Case c : {Case{5, true}, Case{20, false}}) {
    GameObject* weight = Object("weight", {0, 5});
    Body(weight);  // 1 kg: the joint holds 9.81 N
    Box(weight, {0.5f, 0.5f});
    auto* listener = weight->AddComponent<BreakListener>();
    auto* joint = weight->AddComponent<FixedJoint2D>();
    joint->SetBreakForce(c.breakForce);
    int broke = 0;
    joint->onBreak = [&](Joint2D&) { ++broke; };
    Ref<FixedJoint2D> handle(joint);
    Step(3);
    EXPECT_EQ(broke, c.breaks ? 1 : 0) << c.breakForce;
    EXPECT_EQ(listener->heard, c.breaks ? 1 : 0);
    EXPECT_EQ(static_cast<bool>(handle), !c.breaks);
    EXPECT_EQ(weight->GetComponent<FixedJoint2D>() != nullptr, !c.breaks);
    Step(20);
    EXPECT_EQ(weight->transform().position().y < 4.5f, c.breaks);
    Destroy(weight);
    Step();
  }
}

TEST_F(Joints, JointsRebuildWhenChangedAtRunTime) {
  GameObject* anchor = Object("anchor", {0, 5});
  Rigidbody2D* anchorBody = Body(anchor, RigidbodyType2D::Static);
  GameObject* bob = Object("bob", {0, 4});
  Body(bob);
  Circle(bob, 0.2f);
  auto* rope = bob->AddComponent<DistanceJoint2D>();
  rope->SetConnectedBody(anchorBody);
  Step(50);
  EXPECT_NEAR(bob->transform().position().y, 4.0f, 0.02f);
  rope->SetDistance(2);
  Step(100);
  EXPECT_NEAR(bob->transform().position().y, 3.0f, 0.05f);
  // Switched off, the joint lets go; on again, it is made anew.
  rope->SetEnabled(false);
  Step(10);
  EXPECT_LT(bob->transform().position().y, 2.9f);
  rope->SetEnabled(true);
  Step(100);
  EXPECT_NEAR(bob->transform().position().y, 3.0f, 0.05f);
}

TEST_F(Joints, TargetJointPullsTheBodyToItsTarget) {
  GameObject* crate = Object("crate", {0, 0});
  Body(crate);
  Box(crate, {0.5f, 0.5f});
  auto* pull = crate->AddComponent<TargetJoint2D>();
  pull->SetMaxForce(500);
  pull->SetTarget({3, 2});
  Step(150);
  Vec3 p = crate->transform().position();
  EXPECT_NEAR(p.x, 3, 0.1f);
  EXPECT_NEAR(p.y, 2, 0.2f);  // sags a little under its weight
}

TEST_F(Joints, ConnectedBodyDestroyedLeavesNoJointBehind) {
  Floor();
  Car car = MakeCar(0, 0);
  Step(5);
  Rigidbody2D* wheel = car.front->connectedBody();
  ASSERT_NE(wheel, nullptr);
  Destroy(&wheel->gameObject());
  Step(60);
  // The car's front drops to the ground instead of hanging on to the world.
  EXPECT_EQ(car.front->joint(), nullptr);
  EXPECT_LT(car.body->transform().position().y, 0.9f);
}

}  // namespace
