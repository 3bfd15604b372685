/*
 * Answers ray, point, circle and box queries against the Box2D world and forwards the physics
 * settings to PhysicsWorld. A query passes through World(), which may first sync transforms, then
 * lets Box2D gather candidate fixtures, filters them with Passes and reduces them to distinct
 * colliders in a fixed order. The single-result and span forms are cut from the same lists as the
 * full ones, so they agree on order. Invalid shapes or rays give an empty result.
 */
#include "platform/physics/Physics2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsMath.h"
#include "platform/physics/PhysicsWorld.h"

namespace eng {

using physmath::FromB2;
using physmath::ToB2;

namespace {

// Rays longer than this are cut here (Box2D needs an end point).
constexpr float kFarthest = 1e5f;

// The way in for queries. The settings functions below use PhysicsWorld::Get() directly, so
// reading or changing a setting does not sync transforms.
PhysicsWorld& World() {
  PhysicsWorld& w = PhysicsWorld::Get();
  if (w.autoSyncTransforms) w.SyncTransforms();
  return w;
}

// A mask of 5 (binary 101) lets layers 0 and 2 through. The layer must lie in 0 to 31 for the
// shift to be valid. Fixtures with no collider behind them are dropped, so callers may use
// Collider2D::Of(f) without a null check after this.
bool Passes(const b2Fixture* f, uint32_t mask, bool triggers) {
  if (f->IsSensor() && !triggers) return false;
  Collider2D* c = Collider2D::Of(f);
  return c && ((mask >> c->layer()) & 1u);
}

bool ByCreation(const Collider2D* a, const Collider2D* b) {
  return a->instanceId() < b->instanceId();
}

// Every collider whose shape `test` accepts, once each, in creation order.
template <class Test>
std::vector<Collider2D*> Overlaps(PhysicsWorld& w, const b2AABB& box, uint32_t mask, Test test) {
  // Box2D calls ReportFixture for fixtures whose bounding boxes meet the query box, so the exact
  // test still has to run. Returning true carries the search on; false would end it at the first
  // fixture.
  struct Query : b2QueryCallback {
    std::vector<Collider2D*> out;
    uint32_t mask;
    bool triggers;
    Test* test;
    bool ReportFixture(b2Fixture* f) override {
      if (!Passes(f, mask, triggers) || !(*test)(f)) return true;
      Collider2D* c = Collider2D::Of(f);
      // One collider can own several fixtures, as an edge collider does with its segments, and
      // must still be listed once.
      if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
      return true;
    }
  } q;
  q.mask = mask;
  q.triggers = w.queriesHitTriggers;
  q.test = &test;
  w.world().QueryAABB(&q, box);
  // Box2D reports in the order of its tree, which shifts as bodies move; sorting by id makes the
  // result repeatable.
  std::sort(q.out.begin(), q.out.end(), ByCreation);
  return std::move(q.out);
}

std::vector<Collider2D*> PointOverlaps(PhysicsWorld& w, Vec2 p, uint32_t mask) {
  b2Vec2 bp = ToB2(p);
  b2AABB box;
  // The small box only serves to find candidates; TestPoint then decides on the exact point. Edge
  // shapes have no inside, so Box2D's TestPoint is false for them.
  box.lowerBound = bp - b2Vec2(1e-4f, 1e-4f);
  box.upperBound = bp + b2Vec2(1e-4f, 1e-4f);
  return Overlaps(w, box, mask, [&](const b2Fixture* f) { return f->TestPoint(bp); });
}

std::vector<Collider2D*> ShapeOverlaps(PhysicsWorld& w, const b2Shape& shape, uint32_t mask) {
  // The query shape already carries its world position and angle, so it takes the identity
  // transform while the fixture takes its body's.
  b2Transform identity;
  identity.SetIdentity();
  b2AABB box;
  shape.ComputeAABB(&box, identity, 0);
  return Overlaps(w, box, mask, [&](const b2Fixture* f) {
    const b2Body* body = f->GetBody();
    // A chain shape has one child per segment, and the overlap test looks at one child at a time.
    for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) {
      if (b2TestOverlap(&shape, 0, f->GetShape(), i, identity, body->GetTransform())) return true;
    }
    return false;
  });
}

// Five found with room for three writes the first three and returns 3; slots past the returned
// count are left untouched.
int Fill(const std::vector<Collider2D*>& found, std::span<Collider2D*> results) {
  size_t n = std::min(found.size(), results.size());
  std::copy_n(found.begin(), n, results.begin());
  return static_cast<int>(n);
}

bool CircleShape(Vec2 p, float radius, b2CircleShape& s) {
  // Written as !(radius >= 0) so that NaN fails along with negative numbers.
  if (!(radius >= 0) || !std::isfinite(radius) || !std::isfinite(p.x) || !std::isfinite(p.y)) {
    Log::Warning("circle query with radius ", radius, " at (", p.x, ", ", p.y, ") skipped");
    return false;
  }
  s.m_p = ToB2(p);
  // A zero radius is allowed and acts as a tiny circle.
  s.m_radius = std::max(radius, 1e-5f);
  return true;
}

bool BoxShape(Vec2 p, Vec2 size, float angle, b2PolygonShape& s) {
  // SetAsBox takes half extents, so a size of (2, -4) becomes 1 and 2. The floor below keeps a
  // flat box from collapsing into a polygon without area.
  float hx = std::fabs(size.x) * 0.5f, hy = std::fabs(size.y) * 0.5f;
  if (!std::isfinite(hx) || !std::isfinite(hy) || !std::isfinite(angle)) return false;
  s.SetAsBox(std::max(hx, 1e-4f), std::max(hy, 1e-4f), ToB2(p), angle * kDeg2Rad);
  return true;
}

// All hits along a ray, each collider's nearest, by distance.
std::vector<RaycastHit2D> CastAll(PhysicsWorld& w, Vec2 origin, Vec2 direction, float distance,
                                  uint32_t mask, bool closestOnly) {
  std::vector<RaycastHit2D> hits;
  Vec2 dir = direction.normalized();
  // A zero direction has no unit vector, and a zero, negative or NaN distance gives no ray; both
  // end with no hits, even when the origin lies in a collider.
  if (dir.sqrMagnitude() == 0 || !(distance > 0) || !std::isfinite(origin.x) ||
      !std::isfinite(origin.y)) {
    return hits;
  }
  // The default infinite distance becomes 1e5 here, which gives Box2D a finite end point.
  float length = std::min(distance, kFarthest);
  bool triggers = w.queriesHitTriggers;
  if (w.queriesStartInColliders) {
    // Box2D's ray test does not report a circle or polygon the ray starts inside, so those are
    // collected by a point query. There is no surface to take a normal from, so it points back
    // along the ray.
    for (Collider2D* c : PointOverlaps(w, origin, mask)) {
      RaycastHit2D h;
      h.point = h.centroid = origin;
      h.normal = -dir;
      h.collider = c;
      hits.push_back(h);
      // When several colliders hold the origin, the one created first wins.
      if (closestOnly) return hits;
    }
  }
  struct Ray : b2RayCastCallback {
    std::vector<RaycastHit2D>* hits;
    uint32_t mask;
    bool triggers, closestOnly;
    float length;
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
      // -1 tells Box2D to ignore this fixture and go on with the ray unclipped.
      if (!Passes(f, mask, triggers)) return -1;
      Collider2D* c = Collider2D::Of(f);
      RaycastHit2D h;
      h.point = h.centroid = FromB2(point);
      h.normal = FromB2(normal);
      h.fraction = fraction;
      // The fraction is of the cut length: 0.25 of a ray of 10 is a distance of 2.5.
      h.distance = fraction * length;
      h.collider = c;
      // Fixtures arrive in no set order, so a nearer fixture of a listed collider replaces its
      // entry. A start hit should keep its place at the front.
      auto it = std::find_if(hits->begin(), hits->end(),
                             [&](const RaycastHit2D& o) { return o.collider == c; });
      if (it == hits->end()) {
        hits->push_back(h);
      } else if (fraction < it->fraction) {
        *it = h;
      }
      // Returning the fraction shortens the ray to this hit, so farther fixtures fall away; 1
      // keeps its full length to collect them all.
      return closestOnly ? fraction : 1.0f;
    }
  } ray;
  ray.hits = &hits;
  ray.mask = mask;
  ray.triggers = triggers;
  ray.closestOnly = closestOnly;
  ray.length = length;
  w.world().RayCast(&ray, ToB2(origin), ToB2(origin + dir * length));
  // Hits at the same fraction fall back to creation order, so ties do not depend on the order
  // Box2D reports them.
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
    if (a.fraction != b.fraction) return a.fraction < b.fraction;
    return a.collider->instanceId() < b.collider->instanceId();
  });
  // A far fixture may have been reported before a nearer one clipped the ray, leaving more than
  // one entry.
  if (closestOnly && hits.size() > 1) hits.resize(1);
  return hits;
}

}  // namespace

Vec2 Physics2D::gravity() { return PhysicsWorld::Get().gravity(); }
void Physics2D::SetGravity(Vec2 g) { PhysicsWorld::Get().SetGravity(g); }

void Physics2D::SetLayerCollision(int a, int b, bool collide) {
  PhysicsWorld::Get().SetLayerCollision(a, b, collide);
}
bool Physics2D::GetLayerCollision(int a, int b) {
  return PhysicsWorld::Get().GetLayerCollision(a, b);
}
uint32_t Physics2D::GetLayerCollisionMask(int layer) {
  return PhysicsWorld::Get().GetLayerCollisionMask(layer);
}
void Physics2D::SetLayerCollisionMask(int layer, uint32_t mask) {
  PhysicsWorld::Get().SetLayerCollisionMask(layer, mask);
}

bool Physics2D::queriesHitTriggers() { return PhysicsWorld::Get().queriesHitTriggers; }
void Physics2D::SetQueriesHitTriggers(bool on) { PhysicsWorld::Get().queriesHitTriggers = on; }
bool Physics2D::queriesStartInColliders() { return PhysicsWorld::Get().queriesStartInColliders; }
void Physics2D::SetQueriesStartInColliders(bool on) {
  PhysicsWorld::Get().queriesStartInColliders = on;
}
bool Physics2D::autoSyncTransforms() { return PhysicsWorld::Get().autoSyncTransforms; }
void Physics2D::SetAutoSyncTransforms(bool on) { PhysicsWorld::Get().autoSyncTransforms = on; }
void Physics2D::SyncTransforms() { PhysicsWorld::Get().SyncTransforms(); }

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t mask) {
  auto hits = CastAll(World(), origin, direction, distance, mask, true);
  return hits.empty() ? RaycastHit2D{} : hits.front();
}

int Physics2D::RaycastNonAlloc(Vec2 origin, Vec2 direction, std::span<RaycastHit2D> results,
                               float distance, uint32_t mask) {
  if (results.empty()) return 0;
  // A single slot can take only the nearest hit, so the ray may be clipped as in Raycast.
  auto hits = CastAll(World(), origin, direction, distance, mask, results.size() == 1);
  size_t n = std::min(hits.size(), results.size());
  std::copy_n(hits.begin(), n, results.begin());
  return static_cast<int>(n);
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                                uint32_t mask) {
  return CastAll(World(), origin, direction, distance, mask, false);
}

RaycastHit2D Physics2D::Linecast(Vec2 start, Vec2 end, uint32_t mask) {
  Vec2 d = end - start;
  // The direction is normalised later, so the length is passed separately. Equal start and end
  // points give length 0 and no hit.
  return Raycast(start, d, d.magnitude(), mask);
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, uint32_t mask) {
  auto found = PointOverlaps(World(), point, mask);
  // The first entry is the collider created earliest, not the topmost or nearest; the circle and
  // box forms do the same.
  return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, uint32_t mask) {
  return PointOverlaps(World(), point, mask);
}

int Physics2D::OverlapPointNonAlloc(Vec2 point, std::span<Collider2D*> results, uint32_t mask) {
  return Fill(PointOverlaps(World(), point, mask), results);
}

Collider2D* Physics2D::OverlapCircle(Vec2 point, float radius, uint32_t mask) {
  auto found = OverlapCircleAll(point, radius, mask);
  return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 point, float radius, uint32_t mask) {
  b2CircleShape s;
  // A rejected circle returns before World() is called, so no transforms are synced for it.
  if (!CircleShape(point, radius, s)) return {};
  return ShapeOverlaps(World(), s, mask);
}

int Physics2D::OverlapCircleNonAlloc(Vec2 point, float radius, std::span<Collider2D*> results,
                                     uint32_t mask) {
  return Fill(OverlapCircleAll(point, radius, mask), results);
}

Collider2D* Physics2D::OverlapBox(Vec2 point, Vec2 size, float angle, uint32_t mask) {
  auto found = OverlapBoxAll(point, size, angle, mask);
  return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vec2 point, Vec2 size, float angle,
                                                  uint32_t mask) {
  b2PolygonShape s;
  // Unlike the circle, a box with non-finite size or angle is turned away without a log message.
  if (!BoxShape(point, size, angle, s)) return {};
  return ShapeOverlaps(World(), s, mask);
}

int Physics2D::OverlapBoxNonAlloc(Vec2 point, Vec2 size, float angle,
                                  std::span<Collider2D*> results, uint32_t mask) {
  return Fill(OverlapBoxAll(point, size, angle, mask), results);
}

}  // namespace eng
