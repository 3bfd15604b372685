/*
 * Keeps a set of Box2D fixtures in step with a collider's settings, transform and body. Enabling
 * registers it with the world and runs Attach, which picks the body and has BuildFixtures pass the
 * subclass's shapes through a FixtureBuilder. Setters rebuild on the same body through
 * ShapeChanged, while SyncFromTransform decides whether a changed transform needs another body, a
 * moved static body or new fixtures. These paths share body_, rb_ and fixtures_, so fixtures must
 * be destroyed before body_ changes. Leave undoes it all.
 */
#include "platform/physics/Collider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsMath.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace eng {

using physmath::FromB2;
using physmath::ToB2;

namespace {

constexpr float kMinRadius = 1e-4f;
// Box2D welds corners closer than this; a piece must survive that with an area left.
constexpr float kWeld = 0.5f * b2_linearSlop;

bool Finite(const b2Vec2& v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Twice the signed area of triangle o, a, b: positive for a left turn, zero for points in line.
// (0,0), (1,0), (1,1) gives 1.
float Cross(const b2Vec2& o, const b2Vec2& a, const b2Vec2& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Box2D asserts on polygons that fall apart when welded; those are dropped here (a
// blast trigger starts at scale zero, for one).
bool MakePolygon(const b2Vec2* in, int count, b2PolygonShape& out) {
  b2Vec2 pts[b2_maxPolygonVertices];
  int n = 0;
  for (int i = 0; i < count && i < b2_maxPolygonVertices; ++i) {
    if (!Finite(in[i])) return false;
    bool unique = true;
    for (int j = 0; j < n; ++j) {
      if (b2DistanceSquared(in[i], pts[j]) < kWeld * kWeld * 4) unique = false;
    }
    if (unique) pts[n++] = in[i];
  }
  if (n < 3) return false;
  // Sorted by x, then y, the points feed a monotone chain hull. It comes out counter-clockwise
  // whatever the input order, so a mirroring transform or a clockwise box needs no care by the
  // caller.
  std::sort(pts, pts + n, [](const b2Vec2& a, const b2Vec2& b) {
    return a.x < b.x || (a.x == b.x && a.y < b.y);
  });
  b2Vec2 hull[2 * b2_maxPolygonVertices];
  int k = 0;
  for (int i = 0; i < n; ++i) {
    while (k >= 2 && Cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
    hull[k++] = pts[i];
  }
  // The upper chain may not pop the lower one, hence the floor at k + 1. A unit square leaves k =
  // 3 after the lower chain and k = 5 after this one; the last entry repeats the first, so m is 4.
  for (int i = n - 2, lower = k + 1; i >= 0; --i) {
    while (k >= lower && Cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
    hull[k++] = pts[i];
  }
  int m = k - 1;
  if (m < 3) return false;
  float area = 0;
  for (int i = 1; i + 1 < m; ++i) area += Cross(hull[0], hull[i], hull[i + 1]) * 0.5f;
  if (!(area > 1e-6f)) return false;
  out.Set(hull, m);
  return true;
}

class FixtureBuilder : public Collider2D::ShapeSink {
 public:
  FixtureBuilder(b2Body* body, const physmath::Affine2& m, Vec2 offset, const b2FixtureDef& def,
                 std::vector<b2Fixture*>& out)
      : body_(body), m_(m), offset_(offset), def_(def), out_(out) {}

  void Circle(Vec2 center, float radius) override {
    b2CircleShape s;
    s.m_p = ToB2(m_.Apply(center + offset_));
    s.m_radius = radius * m_.MaxScale();
    // Scale zero gives radius 0, which is dropped here; the negated test also catches NaN.
    if (!(s.m_radius > kMinRadius) || !std::isfinite(s.m_radius) || !Finite(s.m_p)) return;
    Add(s);
  }
  void Polygon(std::span<const Vec2> points) override {
    b2Vec2 v[b2_maxPolygonVertices];
    int n = static_cast<int>(std::min<size_t>(points.size(), b2_maxPolygonVertices));
    for (int i = 0; i < n; ++i) v[i] = ToB2(m_.Apply(points[i] + offset_));
    b2PolygonShape s;
    if (MakePolygon(v, n, s)) Add(s);
  }
  void Edge(Vec2 a, Vec2 b) override {
    b2Vec2 p = ToB2(m_.Apply(a + offset_)), q = ToB2(m_.Apply(b + offset_));
    if (!Finite(p) || !Finite(q) || b2DistanceSquared(p, q) < b2_linearSlop * b2_linearSlop) {
      return;
    }
    b2EdgeShape s;
    s.SetTwoSided(p, q);
    Add(s);
  }

 private:
  // CreateFixture clones the shape, so a shape on the caller's stack is enough.
  void Add(const b2Shape& s) {
    def_.shape = &s;
    out_.push_back(body_->CreateFixture(&def_));
  }
  b2Body* body_;
  physmath::Affine2 m_;
  Vec2 offset_;
  b2FixtureDef def_;
  std::vector<b2Fixture*>& out_;
};

class AwakeAround : public b2QueryCallback {
 public:
  bool ReportFixture(b2Fixture* f) override {
    b2Body* b = f->GetBody();
    if (b->GetType() == b2_dynamicBody && !b->IsAwake()) b->SetAwake(true);
    return true;
  }
};

}  // namespace

Collider2D::~Collider2D() { Leave(); }

void Collider2D::Fields(FieldVisitor& v) {
  v("isTrigger", isTrigger_);
  v("offset", offset_);
  v("friction", friction_);
  v("bounciness", bounciness_);
  v("density", density_);
  v("usedByEffector", usedByEffector_);
  ShapeFields(v);
  // Runs after ShapeFields so that the rebuild sees both the base and the subclass values. Without
  // a body there is nothing to rebuild; Attach will read the fields.
  auto mode = v.mode();
  if ((mode == FieldVisitor::Mode::Load || mode == FieldVisitor::Mode::Copy) && body_) {
    ShapeChanged();
  }
}

void Collider2D::SetIsTrigger(bool on) {
  // Rebuilding destroys the fixtures and with them their contacts, so an unchanged value must not
  // trigger it.
  if (isTrigger_ == on) return;
  isTrigger_ = on;
  ShapeChanged();
}

void Collider2D::SetOffset(Vec2 offset) {
  offset_ = offset;
  ShapeChanged();
}

void Collider2D::SetFriction(float f) {
  friction_ = f;
  ShapeChanged();
}

void Collider2D::SetBounciness(float b) {
  bounciness_ = b;
  ShapeChanged();
}

void Collider2D::SetDensity(float d) {
  density_ = d;
  ShapeChanged();
}

Rigidbody2D* Collider2D::attachedRigidbody() const { return rb_; }

int Collider2D::layer() const { return gameObject().layer(); }

void Collider2D::OnEnable() {
  PhysicsWorld::Get().AddCollider(this);
  Attach();
}

void Collider2D::OnDisable() { Leave(); }
void Collider2D::OnDestroy() { Leave(); }

// Runs from OnDisable, OnDestroy and the destructor, so it must bear repeating: a negative
// worldIndex skips the removal, and the destroy helpers return early when nothing is left.
void Collider2D::Leave() {
  if (PhysicsWorld* w = PhysicsWorld::Find()) {
    if (worldIndex >= 0) w->RemoveCollider(this);
    w->ForgetPairs(this);
    DestroyFixtures();
    DestroyOwnBody();
  }
  rb_ = nullptr;
  body_ = nullptr;
  needsAttach_ = false;
}

// Forgets the Box2D objects without destroying them, unlike Leave, so freeing them is left to the
// caller.
void Collider2D::ReleaseWorld() {
  fixtures_.clear();
  body_ = nullptr;
  ownBody_ = nullptr;
  rb_ = nullptr;
  worldIndex = -1;
}

void Collider2D::OnLayerChanged() {
  for (b2Fixture* f : fixtures_) f->Refilter();
}

void Collider2D::OnTransformParentChanged() {
  if (!isActiveAndEnabled()) return;
  needsAttach_ = true;
  if (PhysicsWorld* w = PhysicsWorld::Find()) w->MarkPending();
}

bool Collider2D::stampChanged() const { return transform().changeStamp() != stamp_; }

void Collider2D::RecordStamp() { stamp_ = transform().changeStamp(); }

void Collider2D::Attach() {
  if (!isActiveAndEnabled()) return;
  needsAttach_ = false;
  PhysicsWorld& w = PhysicsWorld::Get();
  // Fixtures go first, while body_ and rb_ still name the old body, so that they are removed from
  // it and its mass is refreshed.
  DestroyFixtures();
  Rigidbody2D* rb = gameObject().GetComponentInParent<Rigidbody2D>();
  b2Body* b = rb ? rb->EnsureBody() : nullptr;
  if (b) {
    DestroyOwnBody();
    rb_ = rb;
    body_ = b;
  } else {
    rb_ = nullptr;
    b2Transform pose = physmath::PoseOf(transform());
    if (!ownBody_) {
      b2BodyDef def;
      def.type = b2_staticBody;
      def.position = pose.p;
      def.angle = pose.q.GetAngle();
      ownBody_ = w.world().CreateBody(&def);
    } else {
      ownBody_->SetTransform(pose.p, pose.q.GetAngle());
    }
    body_ = ownBody_;
  }
  BuildFixtures();
  stamp_ = transform().changeStamp();
}

void Collider2D::DetachFixtures() {
  DestroyFixtures();
  rb_ = nullptr;
  body_ = nullptr;
  needsAttach_ = true;
  if (PhysicsWorld* w = PhysicsWorld::Find()) w->MarkPending();
}

void Collider2D::ShapeChanged() {
  // While an attach is pending the rebuild is left to it: Attach builds from the current fields.
  if (!body_ || needsAttach_) return;
  DestroyFixtures();
  BuildFixtures();
}

void Collider2D::BuildFixtures() {
  // toBody_ records the transform the fixtures were baked with; SyncFromTransform compares against
  // it.
  toBody_ = physmath::LocalToBody(transform(), body_->GetTransform());
  b2FixtureDef def;
  def.density = isTrigger_ ? 0.0f : std::max(density_, 0.0f);
  def.friction = friction_;
  def.restitution = bounciness_;
  def.isSensor = isTrigger_;
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  FixtureBuilder builder(body_, toBody_, offset_, def, fixtures_);
  BuildShapes(builder);
  if (rb_) rb_->RefreshMass();
  WakeArea();
}

void Collider2D::DestroyFixtures() {
  if (fixtures_.empty()) return;
  if (body_) {
    for (b2Fixture* f : fixtures_) body_->DestroyFixture(f);
  }
  fixtures_.clear();
  if (rb_) rb_->RefreshMass();
}

// Box2D frees a body's fixtures with it, so fixtures_ must be emptied first or it would hold
// dangling pointers.
void Collider2D::DestroyOwnBody() {
  if (!ownBody_) return;
  if (body_ == ownBody_) {
    for (b2Fixture* f : fixtures_) ownBody_->DestroyFixture(f);
    fixtures_.clear();
    body_ = nullptr;
  }
  if (PhysicsWorld* w = PhysicsWorld::Find()) w->world().DestroyBody(ownBody_);
  ownBody_ = nullptr;
}

// Moving or growing next to sleeping bodies must wake them, or they would float on
// after their support moved away, or stay unseen by a trigger.
void Collider2D::WakeArea() {
  if (!body_) return;
  if (body_->GetType() != b2_staticBody) body_->SetAwake(true);
  PhysicsWorld* w = PhysicsWorld::Find();
  if (!w) return;
  AwakeAround wake;
  for (b2Fixture* f : fixtures_) {
    for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) {
      b2AABB box;
      f->GetShape()->ComputeAABB(&box, body_->GetTransform(), i);
      w->world().QueryAABB(&wake, box);
    }
  }
}

void Collider2D::SyncFromTransform() {
  if (!isActiveAndEnabled() || !body_ || needsAttach_) {
    // The stamp is recorded anyway so that the change counts as seen; a later Attach reads the
    // transform afresh.
    stamp_ = transform().changeStamp();
    return;
  }
  Rigidbody2D* rb = gameObject().GetComponentInParent<Rigidbody2D>();
  if (rb != rb_) {
    Attach();
    return;
  }
  bool moved = false;
  if (!rb_ && ownBody_) {
    b2Transform pose = physmath::PoseOf(transform());
    const b2Transform& now = ownBody_->GetTransform();
    // Sine and cosine are compared instead of angles, so 0 and a full turn count as equal. The
    // distance limit is squared: 1e-12 means a micrometre.
    if (b2DistanceSquared(pose.p, now.p) > 1e-12f || std::fabs(pose.q.s - now.q.s) > 1e-7f ||
        std::fabs(pose.q.c - now.q.c) > 1e-7f) {
      ownBody_->SetTransform(pose.p, pose.q.GetAngle());
      moved = true;
    }
  }
  // Computed after the static body has moved: a plain move then leaves m close to toBody_, and the
  // fixtures keep their contacts. A change of scale, or a child shifted against its rigidbody,
  // differs and forces a rebuild.
  physmath::Affine2 m = physmath::LocalToBody(transform(), body_->GetTransform());
  if (!m.Near(toBody_, 2e-4f)) {
    DestroyFixtures();
    BuildFixtures();
  } else if (moved) {
    WakeArea();
  }
  stamp_ = transform().changeStamp();
}

Bounds2D Collider2D::bounds() const {
  if (fixtures_.empty() || !body_) return {transform().position().xy(), {0, 0}};
  b2AABB all;
  all.lowerBound.Set(0, 0);
  all.upperBound.Set(0, 0);
  // The first box replaces the zero start value; otherwise a collider spanning 5 to 6 would report
  // 0 to 6.
  bool first = true;
  for (b2Fixture* f : fixtures_) {
    const b2Shape* s = f->GetShape();
    // Polygons and edges carry a thin skin that is not part of the game's shape.
    float skin = s->GetType() == b2Shape::e_circle ? 0.0f : s->m_radius;
    for (int32 i = 0; i < s->GetChildCount(); ++i) {
      b2AABB box;
      s->ComputeAABB(&box, body_->GetTransform(), i);
      // ComputeAABB pads by the skin, so a box 1 wide with skin 0.01 comes back 1.02 wide; this
      // takes it off again.
      box.lowerBound += b2Vec2(skin, skin);
      box.upperBound -= b2Vec2(skin, skin);
      if (first) {
        all = box;
        first = false;
      } else {
        all.Combine(box);
      }
    }
  }
  Vec2 lo = FromB2(all.lowerBound), hi = FromB2(all.upperBound);
  return {(lo + hi) * 0.5f, hi - lo};
}

bool Collider2D::OverlapPoint(Vec2 p) const {
  PhysicsWorld* w = PhysicsWorld::Find();
  if (w && w->autoSyncTransforms) w->SyncTransforms();
  // Box2D's edge shapes contain no point, so a collider made of edges alone gives false.
  for (b2Fixture* f : fixtures_) {
    if (f->TestPoint(ToB2(p))) return true;
  }
  return false;
}

bool Collider2D::IsTouchingLayers(uint32_t mask) const {
  PhysicsWorld* w = PhysicsWorld::Find();
  if (!body_ || !w) return false;
  bool triggers = w->queriesHitTriggers;
  for (b2ContactEdge* e = body_->GetContactList(); e; e = e->next) {
    b2Contact* c = e->contact;
    if (!c->IsTouching()) continue;
    Collider2D* ca = Of(c->GetFixtureA());
    Collider2D* cb = Of(c->GetFixtureB());
    // The list belongs to the body, so with several colliders on one rigidbody it also holds their
    // contacts; those give null and are skipped.
    Collider2D* other = ca == this ? cb : cb == this ? ca : nullptr;
    if (!other) continue;
    if (!triggers && (c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor())) continue;
    if ((mask >> other->layer()) & 1u) return true;
  }
  if (!triggers) return false;
  bool found = false;
  w->ForEachManualPair([&](Collider2D* a, Collider2D* b) {
    if (a == this && ((mask >> b->layer()) & 1u)) found = true;
    if (b == this && ((mask >> a->layer()) & 1u)) found = true;
  });
  return found;
}

bool Collider2D::IsTouching(const Collider2D& other) const {
  PhysicsWorld* w = PhysicsWorld::Find();
  if (!body_ || !w) return false;
  for (b2ContactEdge* e = body_->GetContactList(); e; e = e->next) {
    b2Contact* c = e->contact;
    if (!c->IsTouching()) continue;
    Collider2D* ca = Of(c->GetFixtureA());
    Collider2D* cb = Of(c->GetFixtureB());
    if ((ca == this && cb == &other) || (cb == this && ca == &other)) return true;
  }
  bool found = false;
  // Unlike in IsTouchingLayers, these pairs count here whatever queriesHitTriggers says.
  w->ForEachManualPair([&](Collider2D* a, Collider2D* b) {
    if ((a == this && b == &other) || (b == this && a == &other)) found = true;
  });
  return found;
}

// Valid only for fixtures made by BuildFixtures, which stores the collider in the user data.
Collider2D* Collider2D::Of(const b2Fixture* f) {
  return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

}  // namespace eng
