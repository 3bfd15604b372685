// A foot kept on a remembered ground height while grounded, and let go in the air.
#include "platform/anim/FootGroundConstraint.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/anim/Bone.h"
#include "platform/anim/IkConstraint.h"
#include "platform/anim/Skeleton.h"
#include "platform/anim/SkeletonData.h"

namespace eng {
namespace {

// A two-bone leg hanging straight down from the root: its foot at y -2.
std::shared_ptr<SkeletonData> Noga() {
  auto d = std::make_shared<SkeletonData>();
  d->name = "Noga";
  d->bones.push_back({0, "root", -1});
  d->bones.push_back({1, "udo", 0, 0, 0, -90, 1, 1, 1});
  d->bones.push_back({2, "golen", 1, 1, 0, 10, 1, 1, 1});
  d->ikConstraints.push_back({"stopa", {1, 2}, -1, 0, 1});
  return d;
}

Vec2 Czubek(const Bone& b) { return b.LocalToWorld({b.data().length, 0}); }

TEST(FootGround, TheFootStandsOnTheRememberedGroundOnlyWhileGrounded) {
  Skeleton sk(Noga());
  FootGroundConstraint stopa(*sk.FindIkConstraint("stopa"));
  sk.UpdateWorldTransform();
  const float wolna = Czubek(sk.bones()[2]).y;
  stopa.SetGroundHeight(-1.5f);
  struct {
    bool grounded;
    float weight;
    float y;
  } cases[] = {{true, 1, -1.5f}, {false, 1, wolna}, {true, 0, wolna}, {true, 1, -1.5f}};
  for (auto c : cases) {
    stopa.grounded = c.grounded;
    stopa.weight = c.weight;
    stopa.Apply(sk);
    sk.UpdateWorldTransform();
    EXPECT_NEAR(Czubek(sk.bones()[2]).y, c.y, 1e-3) << c.grounded << " " << c.weight;
  }
  EXPECT_FLOAT_EQ(stopa.lastHitY(), -1.5f) << "the height is kept between updates";
}

}  // namespace
}  // namespace eng
