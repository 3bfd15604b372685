// Ray and overlap queries with layer masks and the trigger switch, and ground made of
// a concave outline that area queries must find from inside.
#include <cmath>
#include <random>

#include "PhysicsTestScene.h"
#include "platform/physics/ConvexDecomposition.h"
#include "platform/physics/PolygonCollider2D.h"

using namespace eng;
using physics_test::PhysicsScene;

namespace {

// From the top: a trigger on layer 3, solid boxes on layers 4 and 5.
class Layered : public PhysicsScene {
 protected:
  // Each box is 1 high, so the tops are at 5.5, 2.5 and -0.5. A ray sent down from y = 10
  // therefore meets them after 4.5, 7.5 and 10.5 units, the distances the tests below expect.
  void SetUp() override {
    PhysicsScene::SetUp();
    Box(Object("mist3", {0, 5}, 3), {4, 1}, true);
    Box(Object("solid4", {0, 2}, 4), {4, 1});
    Box(Object("solid5", {0, -1}, 5), {4, 1});
  }
  // The hit is tested first because a miss has no collider to ask for a name.
  static std::string NameOf(const RaycastHit2D& h) {
    return h ? h.collider->gameObject().name() : "none";
  }
};

TEST_F(Layered, RaycastHonoursMaskDistanceAndTriggerSwitch) {
  struct Case {
    uint32_t mask;
    bool hitTriggers;
    float distance;
    const char* expect;
    float expectDistance;
  };
  // Between them the cases change the mask, the trigger switch and the length. A mask of 0 selects
  // no layer. The 5 unit ray ends at y = 5, short of the top of solid4 at 2.5. With triggers off,
  // the ray goes through mist3 although its layer is in the mask.
  const Case cases[] = {
      {1u << 4, true, kInfinity, "solid4", 7.5f},
      {(1u << 3) | (1u << 4), true, kInfinity, "mist3", 4.5f},
      {(1u << 3) | (1u << 4), false, kInfinity, "solid4", 7.5f},
      {1u << 5, true, kInfinity, "solid5", 10.5f},
      {0, true, kInfinity, "none", 0},
      {1u << 4, true, 5.0f, "none", 0},
      {kAllLayers, true, 2000.0f, "mist3", 4.5f},
  };
  for (const Case& c : cases) {
    // The switch is global to the queries, so it is set again for each case and none inherits it
    // from the one before.
    Physics2D::SetQueriesHitTriggers(c.hitTriggers);
    RaycastHit2D h = Physics2D::Raycast({0, 10}, {0, -1}, c.distance, c.mask);
    EXPECT_EQ(NameOf(h), c.expect) << "mask " << c.mask;
    if (h) {
      EXPECT_NEAR(h.distance, c.expectDistance, 1e-3f);
      // The ray points straight down, so the height of the hit is the start less the distance: 10
      // - 7.5 = 2.5 for solid4. The normal faces back up at the ray.
      EXPECT_NEAR(h.point.y, 10 - c.expectDistance, 1e-3f);
      EXPECT_NEAR(h.normal.y, 1.0f, 1e-4f);
    }
  }
}

TEST_F(Layered, RaycastAllSortsByDistanceAndRaysFromInsideHitAtOnce) {
  auto hits = Physics2D::RaycastAll({0, 10}, {0, -1}, kInfinity, kAllLayers);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(NameOf(hits[0]), "mist3");
  EXPECT_EQ(NameOf(hits[1]), "solid4");
  EXPECT_EQ(NameOf(hits[2]), "solid5");
  RaycastHit2D buffer[1];
  // The mask lets the ray pass the two upper boxes, so the single slot holds solid5 and the
  // returned count is the number of slots filled.
  EXPECT_EQ(Physics2D::RaycastNonAlloc({0, 10}, {0, -1}, buffer, kInfinity, 1u << 5), 1);
  EXPECT_EQ(NameOf(buffer[0]), "solid5");

  // The start is the centre of solid4. By default the ray hits the collider it starts in, at
  // distance 0.
  RaycastHit2D inside = Physics2D::Raycast({0, 2}, {0, -1}, kInfinity, (1u << 4) | (1u << 5));
  EXPECT_EQ(NameOf(inside), "solid4");
  EXPECT_EQ(inside.distance, 0.0f);
  // With the setting off, the same ray ignores the collider it starts in and goes on to solid5
  // below.
  Physics2D::SetQueriesStartInColliders(false);
  EXPECT_EQ(NameOf(Physics2D::Raycast({0, 2}, {0, -1}, kInfinity, (1u << 4) | (1u << 5))),
            "solid5");
}

TEST_F(Layered, OverlapsHonourMaskTriggersAndBufferSize) {
  EXPECT_EQ(Physics2D::OverlapPoint({0, 2}, 1u << 4)->gameObject().name(), "solid4");
  EXPECT_EQ(Physics2D::OverlapPoint({0, 2}, 1u << 5), nullptr);
  EXPECT_EQ(Physics2D::OverlapCircle({0, 5}, 0.1f, 1u << 3)->gameObject().name(), "mist3");
  Physics2D::SetQueriesHitTriggers(false);
  EXPECT_EQ(Physics2D::OverlapCircle({0, 5}, 0.1f, 1u << 3), nullptr);
  // Switched on again because the counts below include the trigger mist3.
  Physics2D::SetQueriesHitTriggers(true);

  // A tall box spans all three; a one-slot buffer takes the first made.
  EXPECT_EQ(Physics2D::OverlapBoxAll({0, 2}, {1, 8}, 0, kAllLayers).size(), 3u);
  Collider2D* one[1];
  // Three colliders match but the buffer has one slot: the result is 1, the number written, not
  // the number found.
  EXPECT_EQ(Physics2D::OverlapBoxNonAlloc({0, 2}, {1, 8}, 0, one, kAllLayers), 1);
  EXPECT_EQ(one[0]->gameObject().name(), "mist3");
  Collider2D* twenty[20];
  // The circle reaches from 3.5 - 1.2 = 2.3 up to 4.7, so it touches the top of solid4 at 2.5 and
  // the underside of mist3 at 4.5. The return value, not the buffer size, tells how many of the
  // twenty slots may be read.
  EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({0, 3.5f}, 1.2f, twenty, kAllLayers), 2);
  // A box turned by 90 degrees is 8 wide and 1 high: only the middle one.
  EXPECT_EQ(Physics2D::OverlapBoxAll({0, 2}, {1, 8}, 90, kAllLayers).size(), 1u);
}

TEST_F(PhysicsScene, QueriesSeeTransformMovesBeforeTheNextStep) {
  GameObject* post = Object("post", {0, 0});
  Box(post, {1, 1});
  // No Step follows the move, so the query itself must bring the collider up to date. The old
  // place is checked as well as the new one, since a stale shape would still answer there.
  post->transform().SetPosition({10, 0});
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, kAllLayers), nullptr);
  EXPECT_NE(Physics2D::OverlapPoint({10, 0}, kAllLayers), nullptr);
}

// Many queries in one frame skip the sync while nothing changes; what changes between
// two of them must still be seen by the second.
TEST_F(PhysicsScene, QueriesBetweenChangesSeeEachChange) {
  GameObject* post = Object("post", {0, 0});
  Box(post, {1, 1});
  ASSERT_NE(Physics2D::OverlapPoint({0, 0}, kAllLayers), nullptr);
  ASSERT_NE(Physics2D::OverlapPoint({0, 0}, kAllLayers), nullptr);  // nothing moved

  post->transform().SetPosition({4, 0});
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, kAllLayers), nullptr);
  EXPECT_NE(Physics2D::OverlapPoint({4, 0}, kAllLayers), nullptr);

  GameObject* holder = Object("holder", {20, 0});
  // Passing false keeps the local position rather than the world one: the post's 4 now counts from
  // the holder at 20, which puts it at x = 24. The post's own local values do not change, so the
  // query has to notice the new parent.
  post->transform().SetParent(&holder->transform(), false);
  EXPECT_NE(Physics2D::OverlapPoint({24, 0}, kAllLayers), nullptr) << "re-parented";

  GameObject* late = Object("late", {-6, 0});
  Box(late, {1, 1});
  EXPECT_NE(Physics2D::OverlapPoint({-6, 0}, kAllLayers), nullptr) << "made between queries";
  // Neither moves nor removes the object, yet the next query must no longer find its box.
  late->SetActive(false);
  EXPECT_EQ(Physics2D::OverlapPoint({-6, 0}, kAllLayers), nullptr) << "switched off";
}

// A comb of teeth with a wavy, overhanging crest: concave in every way a ground
// outline gets.
std::vector<Vec2> GroundOutline() {
  // The points run counter-clockwise: along the flat bottom from left to right, then back over the
  // crest from x = 30 to x = 0 in 120 steps of 0.25.
  std::vector<Vec2> pts;
  pts.push_back({0, 0});
  pts.push_back({30, 0});
  for (int i = 0; i <= 120; ++i) {
    float x = 30 - i * 0.25f;
    float y = 6 + 2 * std::sin(x * 0.9f) + std::sin(x * 3.1f) * 0.6f;
    // True for i = 12, 36, 60, 84 and 108, which gives five slots. Each is 0.2 wide at the mouth
    // and 1 wide at the bottom, hence the overhang. The crest never falls below 6 - 2 - 0.6 = 3.4,
    // so a slot bottom at 2 always lies under it.
    if (i % 24 == 12) {  // a slot down into the ground, with an overhang
      pts.push_back({x + 0.1f, y});
      pts.push_back({x + 0.6f, 2});
      pts.push_back({x - 0.4f, 2});
      pts.push_back({x - 0.1f, y - 0.2f});
    } else {
      pts.push_back({x, y});
    }
  }
  return pts;
}

// Takes the nearest point on each edge and keeps the smallest distance; the modulo joins the last
// point to the first. Neighbouring points must differ, because the squared length of the edge is
// the divisor.
float DistanceToOutline(const std::vector<Vec2>& poly, Vec2 p) {
  float best = 1e9f;
  for (size_t i = 0; i < poly.size(); ++i) {
    Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
    Vec2 ab = b - a;
    // The clamp keeps the nearest point on the edge itself: without it, a point beyond an end
    // would be measured to the endless line through the edge.
    float t = std::clamp(Vec2::Dot(p - a, ab) / ab.sqrMagnitude(), 0.0f, 1.0f);
    best = std::min(best, Vec2::Distance(p, a + ab * t));
  }
  return best;
}

TEST(ConvexDecomposition, CutsConcaveOutlinesIntoSmallConvexPiecesOfTheSameArea) {
  auto outline = GroundOutline();
  auto pieces = ConvexDecomposition::Decompose(outline, 8);
  ASSERT_FALSE(pieces.empty());
  float sum = 0;
  for (const auto& p : pieces) {
    EXPECT_LE(p.size(), 8u);
    EXPECT_TRUE(ConvexDecomposition::IsConvex(p));
    // Signed areas are added as they come, so a piece wound clockwise would lower the sum and fail
    // the comparison below, as would a gap or an overlap.
    sum += ConvexDecomposition::SignedArea(p);
  }
  EXPECT_NEAR(sum, std::fabs(ConvexDecomposition::SignedArea(outline)), 1e-2f);
  // Clockwise input, and degenerate input.
  std::vector<Vec2> reversed(outline.rbegin(), outline.rend());
  // The same outline wound the other way must be cut into as many pieces, so callers need not care
  // about the winding.
  EXPECT_EQ(ConvexDecomposition::Decompose(reversed).size(), pieces.size());
  // Three points on one line, and then only two points: neither encloses an area, and the answer
  // is an empty list.
  EXPECT_TRUE(ConvexDecomposition::Decompose(std::vector<Vec2>{{0, 0}, {1, 1}, {2, 2}}).empty());
  EXPECT_TRUE(ConvexDecomposition::Decompose(std::vector<Vec2>{{0, 0}, {1, 0}}).empty());
}

TEST_F(PhysicsScene, PointAndCircleOverlapsFindConcaveGroundFromInside) {
  auto outline = GroundOutline();
  GameObject* ground = Object("ground", {3, -2}, 13);
  ground->transform().SetLocalScale({1.5f, 1, 1});
  ground->AddComponent<PolygonCollider2D>()->SetPoints(outline);
  std::vector<Vec2> world;
  // Applies the object's scale and position by hand, so the expected answers do not depend on the
  // transform code. The corner {30, 0}, for example, goes to {3 + 45, -2} = {48, -2}.
  for (Vec2 p : outline) world.push_back({3 + p.x * 1.5f, -2 + p.y});

  // A fixed seed, so a failing point comes up again on the next run. The ranges reach past the
  // ground on its right, above and below, which gives points outside as well as inside.
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> x(1, 50), y(-3, 8);
  int inside = 0;
  for (int i = 0; i < 3000; ++i) {
    Vec2 p{x(rng), y(rng)};
    // Points this close to an edge are left out, since rounding could put them on different sides
    // in the two tests.
    if (DistanceToOutline(world, p) < 0.03f) continue;
    bool expect = ConvexDecomposition::ContainsPoint(world, p);
    inside += expect;
    EXPECT_EQ(Physics2D::OverlapPoint(p, 1u << 13) != nullptr, expect) << p.x << ", " << p.y;
    if (expect) {
      // The radius of 0.01 is smaller than the 0.03 margin, so the circle lies wholly inside and
      // touches no edge of the outline. Ground made only of its outline would not be found here.
      EXPECT_NE(Physics2D::OverlapCircle(p, 0.01f, 1u << 13), nullptr);
    }
  }
  // Makes sure the loop tested enough points inside; a run with nearly all of them outside would
  // prove little.
  EXPECT_GT(inside, 300);
}

TEST_F(PhysicsScene, PolygonWithoutAreaMakesNoShape) {
  GameObject* g = Object("flat", {0, 0});
  auto* poly = g->AddComponent<PolygonCollider2D>();
  // Three points on one line make no shape. The triangle set next does, so a collider recovers
  // once it is given usable points.
  poly->SetPoints({{0, 0}, {1, 0}, {2, 0}});
  EXPECT_EQ(poly->shapeCount(), 0);
  poly->SetPoints({{0, 0}, {1, 0}, {1, 1}});
  EXPECT_EQ(poly->shapeCount(), 1);
  // Scale zero collapses the triangle to a point. The collider itself is not touched, so a step is
  // run before its shapes are counted again.
  g->transform().SetLocalScale({0, 0, 1});  // a blast starts at scale zero
  Step();
  EXPECT_EQ(poly->shapeCount(), 0);
}

}  // namespace
