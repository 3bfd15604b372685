/*
 * Applies lift, drag and current to the dynamic bodies that overlap this object's colliders. Apply
 * first gathers overlapping fixtures, has Submerged measure the part of each below the surface,
 * and sums area and moment per body; only then does it push and brake the bodies. OnEnable
 * registers the effector with the physics world, and OnDisable and the destructor remove it.
 */
#include "platform/physics/BuoyancyEffector2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsMath.h"
#include "platform/physics/PhysicsWorld.h"

namespace eng {

REGISTER_COMPONENT(BuoyancyEffector2D);

using physmath::FromB2;
using physmath::ToB2;

namespace {

class Gather : public b2QueryCallback {
 public:
  std::vector<b2Fixture*> found;
  bool ReportFixture(b2Fixture* f) override {
    found.push_back(f);
    // Returning true keeps the query going; false would stop it at the first fixture.
    return true;
  }
};

// Area and area-weighted centroid of the part of a shape below y = surface.
void Submerged(const b2Fixture* f, float surface, float& area, Vec2& moment) {
  area = 0;
  moment = {};
  const b2Body* body = f->GetBody();
  const b2Shape* shape = f->GetShape();
  if (shape->GetType() == b2Shape::e_circle) {
    auto* c = static_cast<const b2CircleShape*>(shape);
    b2Vec2 p = body->GetWorldPoint(c->m_p);
    float r = c->m_radius;
    float depth = surface - (p.y - r);
    if (depth <= 0) return;
    if (depth >= 2 * r) {
      area = kPi * r * r;
      moment = Vec2{p.x, p.y} * area;
      return;
    }
    float k = r - depth;  // height of the surface line below the centre
    // This is half the chord's length. With r = 1 and the surface through the centre, k = 0 and
    // chord = 1, so area is about 1.571 and the centroid lies about 0.424 below the centre.
    float chord = std::sqrt(std::max(r * r - k * k, 0.0f));
    area = r * r * std::acos(std::clamp(k / r, -1.0f, 1.0f)) - k * chord;
    if (area <= 0) return;
    float cy = p.y - 2 * chord * chord * chord / (3 * area);
    moment = Vec2{p.x, cy} * area;
    return;
  }
  if (shape->GetType() != b2Shape::e_polygon) return;
  auto* poly = static_cast<const b2PolygonShape*>(shape);
  // Keep the part below the surface (one clipping plane).
  Vec2 in[b2_maxPolygonVertices];
  Vec2 out[2 * b2_maxPolygonVertices];
  int n = poly->m_count, m = 0;
  for (int i = 0; i < n; ++i) in[i] = FromB2(body->GetWorldPoint(poly->m_vertices[i]));
  for (int i = 0; i < n; ++i) {
    Vec2 a = in[i], b = in[(i + 1) % n];
    bool ain = a.y <= surface, bin = b.y <= surface;
    if (ain) out[m++] = a;
    if (ain != bin) {
      // The ends lie on different sides of the surface, so b.y - a.y can't be zero.
      float t = (surface - a.y) / (b.y - a.y);
      out[m++] = a + (b - a) * t;
    }
  }
  if (m < 3) return;
  float twice = 0;
  Vec2 acc;
  for (int i = 0; i < m; ++i) {
    Vec2 a = out[i], b = out[(i + 1) % m];
    // Shoelace sum, positive because Box2D polygons run counter-clockwise. A unit square with its
    // lower left corner at the origin, cut at 0.5, gives twice = 1, area = 0.5 and moment (0.25,
    // 0.125), which is the centroid (0.5, 0.25) times the area.
    float cr = a.x * b.y - b.x * a.y;
    twice += cr;
    acc += (a + b) * cr;
  }
  area = twice * 0.5f;
  if (area <= 0) {
    area = 0;
    return;
  }
  moment = acc / 6.0f;  // centroid times area
}

}  // namespace

BuoyancyEffector2D::~BuoyancyEffector2D() {
  if (PhysicsWorld* w = PhysicsWorld::Find(); w && worldIndex >= 0) w->RemoveEffector(this);
}

void BuoyancyEffector2D::Fields(FieldVisitor& v) {
  v("surfaceLevel", surfaceLevel_);
  v("density", density_);
  v("linearDrag", linearDrag_);
  v("angularDrag", angularDrag_);
  v("flowAngle", flowAngle_);
  v("flowMagnitude", flowMagnitude_);
}

void BuoyancyEffector2D::OnEnable() { PhysicsWorld::Get().AddEffector(this); }

void BuoyancyEffector2D::OnDisable() {
  if (PhysicsWorld* w = PhysicsWorld::Find()) w->RemoveEffector(this);
}

float BuoyancyEffector2D::surfaceY() const {
  // Only the height of the transformed point is used, so the surface stays level even when the
  // object is rotated.
  return transform().TransformPoint({0, surfaceLevel_, 0}).y;
}

void BuoyancyEffector2D::Apply(PhysicsWorld& world) {
  float surface = surfaceY();
  seen_.clear();
  pushes_.clear();
  Gather near;
  for (Collider2D* water : gameObject().GetComponents<Collider2D>()) {
    if (!water->isActiveAndEnabled() || !water->body()) continue;
    for (b2Fixture* wf : water->fixtures()) {
      b2AABB box;
      wf->GetShape()->ComputeAABB(&box, wf->GetBody()->GetTransform(), 0);
      near.found.clear();
      world.world().QueryAABB(&near, box);
      for (b2Fixture* f : near.found) {
        b2Body* body = f->GetBody();
        if (body->GetType() != b2_dynamicBody || f->IsSensor() || body == wf->GetBody()) continue;
        // Submerged measures the whole fixture against the surface line, so a fixture touching two
        // water shapes would otherwise be counted twice.
        if (std::find(seen_.begin(), seen_.end(), f) != seen_.end()) continue;
        if (!world.ShouldCollideFixtures(wf, f)) continue;
        // The query compares bounding boxes only, so the real shapes are tested here. A fixture
        // that fails isn't marked as seen and may still match another water shape.
        if (!b2TestOverlap(wf->GetShape(), 0, f->GetShape(), 0, wf->GetBody()->GetTransform(),
                           body->GetTransform())) {
          continue;
        }
        seen_.push_back(f);
        float area;
        Vec2 moment;
        Submerged(f, surface, area, moment);
        if (area <= 0) continue;
        auto it = std::find_if(pushes_.begin(), pushes_.end(),
                               [&](const Push& p) { return p.body == body; });
        if (it == pushes_.end()) {
          pushes_.push_back({body, area, moment});
        } else {
          it->area += area;
          it->moment += moment;
        }
      }
    }
  }
  Vec2 g = world.gravity();
  float fa = flowAngle_ * kDeg2Rad;
  Vec2 flow{std::cos(fa) * flowMagnitude_, std::sin(fa) * flowMagnitude_};
  for (const Push& p : pushes_) {
    Vec2 at = p.moment / p.area;
    b2Vec2 point = ToB2(at);
    // Points against gravity: g = (0, -10), density 2 and area 0.5 give a lift of (0, 10). Only
    // positive areas are queued, so the division above never meets a zero.
    Vec2 lift = g * (-density_ * p.area);
    Vec2 v = FromB2(p.body->GetLinearVelocityFromWorldPoint(point));
    Vec2 drag = v * (-linearDrag_ * p.area);
    p.body->ApplyForce(ToB2(lift + drag + flow * p.area), point, true);
    float mass = p.body->GetMass();
    if (mass > 0) {
      float torque =
          -angularDrag_ * p.area * p.body->GetAngularVelocity() * p.body->GetInertia() / mass;
      p.body->ApplyTorque(torque, true);
    }
  }
}

}  // namespace eng
