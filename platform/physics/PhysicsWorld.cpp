/*
 * Runs the Box2D world and turns its contacts into calls on game components. After a step,
 * touching contacts become entries_, runs of entries with the same key become pairs in building_,
 * and a merge against touching_ sorts those pairs into enter, stay and exit events. The stages
 * must keep that order, since each reads what the one before left behind. Components are held in
 * plain pointer lists and carry their own index there, while pending_ and the transform move
 * counter tell whether a sync has work to do.
 */
#include "platform/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/BuoyancyEffector2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Joint2D.h"
#include "platform/physics/LayerTable.h"
#include "platform/physics/PhysicsMath.h"
#include "platform/physics/Rigidbody2D.h"

namespace eng {

using physmath::FromB2;
using physmath::ToB2;

namespace {

// More points than this on one pair are of no use to the game's handlers.
constexpr int kMaxPointsPerPair = 8;

// The item's worldIndex is its slot in the list, or -1 outside it, so adding twice does nothing
// and removal needs no search.
template <class T>
void AddTo(std::vector<T*>& list, T* item) {
  if (item->worldIndex >= 0) return;
  item->worldIndex = static_cast<int>(list.size());
  list.push_back(item);
}

// Fills the gap with the last item, so the list's order is not kept: removing A from A, B, C
// leaves C, B, with C's worldIndex now 0. An item that is not in the list is left alone apart from
// its index becoming -1.
template <class T>
void RemoveFrom(std::vector<T*>& list, T* item) {
  int i = item->worldIndex;
  item->worldIndex = -1;
  if (i < 0 || i >= static_cast<int>(list.size()) || list[i] != item) return;
  list[i] = list.back();
  list[i]->worldIndex = i;
  list.pop_back();
  item->worldIndex = -1;  // it may have been the last one, moved onto itself
}

// The trigger flag is part of the key, so two colliders can have a trigger pair and a collision
// pair at the same time.
bool SameKey(const auto& x, const auto& y) {
  return x.idA == y.idA && x.idB == y.idB && x.trigger == y.trigger;
}

// Must order by the same three fields SameKey compares: CollectPairs relies on equal keys being
// neighbours, and BuildEvents on both of its lists being sorted this way.
bool KeyLess(const auto& x, const auto& y) {
  if (x.idA != y.idA) return x.idA < y.idA;
  if (x.idB != y.idB) return x.idB < y.idB;
  return x.trigger < y.trigger;
}

bool IsSensorContact(b2Contact* c) {
  return c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor();
}

bool NotDynamic(const b2Body* b) { return b->GetType() != b2_dynamicBody; }

// Fixtures near a non-dynamic body's fixture, for the trigger pairs Box2D never makes.
// Fills a list the world keeps, so that a step allocates nothing once it has grown.
class NearbyFixtures : public b2QueryCallback {
 public:
  explicit NearbyFixtures(std::vector<b2Fixture*>& list) : found(list) {}
  std::vector<b2Fixture*>& found;
  bool ReportFixture(b2Fixture* f) override {
    found.push_back(f);
    return true;
  }
};

}  // namespace

// The matrix is filled before the layer table loads, because a later fill would wipe out what the
// table sets. The ground body comes from a default definition, which Box2D makes static, at the
// origin and without fixtures.
PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine), world_(b2Vec2(0, -9.81f)) {
  std::fill(std::begin(matrix_), std::end(matrix_), 0xffffffffu);
  LayerTable::Load(*this, LayerTable::DefaultFile(engine.assetsDir()));
  world_.SetContactListener(this);
  world_.SetContactFilter(this);
  world_.SetDestructionListener(this);
  world_.SetContinuousPhysics(false);
  b2BodyDef def;
  ground_ = world_.CreateBody(&def);
  hook_ = engine_.AddHook(Phase::FixedStep, 0, [this] { Step(Time::fixedDeltaTime()); });
}

// The hook goes first because it captures `this`. The loops walk the lists in place, so
// ReleaseWorld must not add to or remove from them. An effector's index of -1 turns a later
// RemoveFrom into a no-op.
PhysicsWorld::~PhysicsWorld() {
  engine_.RemoveHook(hook_);
  for (Rigidbody2D* rb : bodies_) rb->ReleaseWorld();
  for (Collider2D* c : colliders_) c->ReleaseWorld();
  for (Joint2D* j : joints_) j->ReleaseWorld();
  for (BuoyancyEffector2D* e : effectors_) e->worldIndex = -1;
  world_.SetContactListener(nullptr);
  world_.SetContactFilter(nullptr);
  world_.SetDestructionListener(nullptr);
}

PhysicsWorld& PhysicsWorld::Get() { return Engine::Get().Service<PhysicsWorld>(); }

PhysicsWorld* PhysicsWorld::Find() {
  return Engine::Exists() ? Engine::Get().FindService<PhysicsWorld>() : nullptr;
}

Vec2 PhysicsWorld::gravity() const { return FromB2(world_.GetGravity()); }

// Box2D does not integrate sleeping bodies, so without the wake-up a resting body would ignore the
// new gravity until something else disturbed it.
void PhysicsWorld::SetGravity(Vec2 g) {
  world_.SetGravity(ToB2(g));
  for (b2Body* b = world_.GetBodyList(); b; b = b->GetNext()) {
    if (b->GetType() == b2_dynamicBody) b->SetAwake(true);
  }
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
  if (a < 0 || a > 31 || b < 0 || b > 31) {
    Log::Error("layer collision ", a, "/", b, ": layers run from 0 to 31");
    return;
  }
  // Both rows are written to keep the matrix symmetric. Switching off layers 3 and 5 clears bit 5
  // (32) in row 3 and bit 3 (8) in row 5.
  uint32_t bitA = 1u << a, bitB = 1u << b;
  if (collide) {
    matrix_[a] |= bitB;
    matrix_[b] |= bitA;
  } else {
    matrix_[a] &= ~bitB;
    matrix_[b] &= ~bitA;
  }
  // Box2D asks the contact filter when it makes a contact or when one is flagged, so existing
  // contacts on the two layers would outlive the change without Refilter.
  for (Collider2D* c : colliders_) {
    if (c->layer() == a || c->layer() == b) {
      for (b2Fixture* f : c->fixtures()) f->Refilter();
    }
  }
}

// The range check matters because LayersCollide masks its arguments with 31 and would read layer
// 32 as layer 0.
bool PhysicsWorld::GetLayerCollision(int a, int b) const {
  if (a < 0 || a > 31 || b < 0 || b > 31) return false;
  return LayersCollide(a, b);
}

uint32_t PhysicsWorld::GetLayerCollisionMask(int layer) const {
  return layer >= 0 && layer <= 31 ? matrix_[layer] : 0;
}

void PhysicsWorld::SetLayerCollisionMask(int layer, uint32_t mask) {
  if (layer < 0 || layer > 31) {
    Log::Error("layer collision mask: layer ", layer, " out of range 0..31");
    return;
  }
  // Goes through SetLayerCollision so that the other layers' rows follow. A mask of 5 leaves the
  // layer colliding with layers 0 and 2 and switches off the other 30.
  for (int other = 0; other < 32; ++other) SetLayerCollision(layer, other, (mask >> other) & 1u);
}

// Fixtures with no collider behind them collide with everything. Fixtures of one collider never
// do, whatever its layer says about itself.
bool PhysicsWorld::ShouldCollideFixtures(const b2Fixture* a, const b2Fixture* b) const {
  Collider2D* ca = Collider2D::Of(a);
  Collider2D* cb = Collider2D::Of(b);
  if (!ca || !cb) return true;
  if (ca == cb) return false;
  return LayersCollide(ca->layer(), cb->layer());
}

bool PhysicsWorld::ShouldCollide(b2Fixture* a, b2Fixture* b) { return ShouldCollideFixtures(a, b); }

// Box2D calls this before it solves the step, so the velocities still hold the speed of the
// impact. They are taken at the first contact point, or at B's centre of mass when the manifold
// has none. A body falling at (0, -5) onto a resting fixture A gives (0, -5).
void PhysicsWorld::BeginContact(b2Contact* c) {
  if (IsSensorContact(c)) return;
  b2Body* ba = c->GetFixtureA()->GetBody();
  b2Body* bb = c->GetFixtureB()->GetBody();
  b2WorldManifold wm;
  c->GetWorldManifold(&wm);
  b2Vec2 at = c->GetManifold()->pointCount > 0 ? wm.points[0] : bb->GetWorldCenter();
  b2Vec2 rv = bb->GetLinearVelocityFromWorldPoint(at) - ba->GetLinearVelocityFromWorldPoint(at);
  begun_.push_back({c, FromB2(rv)});
}

// Box2D calls this for joints it destroys along with one of their bodies. The joint's user data is
// read as a Joint2D pointer, and zero is skipped.
void PhysicsWorld::SayGoodbye(b2Joint* joint) {
  if (auto* j = reinterpret_cast<Joint2D*>(joint->GetUserData().pointer)) j->OnJointLost();
}

void PhysicsWorld::SayGoodbye(b2Fixture*) {
  // Colliders always take their fixtures off before a body goes, so nothing is left
  // holding one here.
}

void PhysicsWorld::AddBody(Rigidbody2D* rb) {
  pending_ = true;
  AddTo(bodies_, rb);
}
void PhysicsWorld::RemoveBody(Rigidbody2D* rb) {
  pending_ = true;
  RemoveFrom(bodies_, rb);
}
void PhysicsWorld::AddCollider(Collider2D* c) {
  pending_ = true;
  AddTo(colliders_, c);
}
void PhysicsWorld::RemoveCollider(Collider2D* c) {
  pending_ = true;
  RemoveFrom(colliders_, c);
}
void PhysicsWorld::AddJoint(Joint2D* j) {
  pending_ = true;
  AddTo(joints_, j);
}
void PhysicsWorld::RemoveJoint(Joint2D* j) {
  pending_ = true;
  RemoveFrom(joints_, j);
}
// Effectors are only applied in PreStep and have no part in a sync, so they do not set pending_.
void PhysicsWorld::AddEffector(BuoyancyEffector2D* e) { AddTo(effectors_, e); }
void PhysicsWorld::RemoveEffector(BuoyancyEffector2D* e) { RemoveFrom(effectors_, e); }

void PhysicsWorld::DetachCollidersOf(Rigidbody2D* rb) {
  for (Collider2D* c : colliders_) {
    if (c->attachedRigidbody() == rb) c->DetachFixtures();
  }
}

void PhysicsWorld::AdoptColliders(Rigidbody2D* rb) {
  if (!rb->gameObject().activeInHierarchy()) return;
  const Transform& top = rb->transform();
  for (Collider2D* c : colliders_) {
    if (c->attachedRigidbody() == rb || !c->body()) continue;
    if (c->transform().IsChildOf(top)) c->RequestAttach();
  }
}

// Queues the exits and then drops the pairs. If a pair stayed in touching_, the next BuildEvents
// would compare it again, and its raw pointer could outlive the collider. The queued events hold
// Refs instead, and they carry no points and no velocity.
void PhysicsWorld::ForgetPairs(Collider2D* c) {
  auto gone = [&](const Pair& p) { return p.a == c || p.b == c; };
  for (const Pair& p : touching_) {
    if (!gone(p)) continue;
    Event e;
    e.kind = p.trigger ? Kind::TriggerExit : Kind::CollisionExit;
    e.a = p.a;
    e.b = p.b;
    pendingExits_.push_back(std::move(e));
  }
  std::erase_if(touching_, gone);
}

// A blast probes hundreds of points in one frame; without the early out each query
// would walk every body and collider again.
void PhysicsWorld::SyncTransforms() {
  // Box2D's world is locked while it steps, so bodies and fixtures cannot be made or moved then.
  if (stepping_) return;
  if (!pending_ && Transform::moveCount() == syncedMoves_) return;
  // Cleared before the work, so that anything marked pending during the sync is kept for the next
  // one. Bodies are placed first, then colliders attach to them, and joints are built last because
  // they need both bodies in place.
  pending_ = false;
  SyncBodies();
  SyncColliders();
  for (size_t i = 0; i < joints_.size(); ++i) {
    if (joints_[i]->dirty()) joints_[i]->Build();
  }
  // Read again at the end, so that moves made during the sync itself do not trigger another.
  syncedMoves_ = Transform::moveCount();
}

void PhysicsWorld::SyncBodies() {
  for (size_t i = 0; i < bodies_.size(); ++i) bodies_[i]->SyncPose();
}

// The loop uses an index because Attach and SyncFromTransform are calls into components; an
// iterator would dangle if the list grew under them.
void PhysicsWorld::SyncColliders() {
  for (size_t i = 0; i < colliders_.size(); ++i) {
    Collider2D* c = colliders_[i];
    if (c->needsAttach()) {
      c->Attach();
    } else if (c->stampChanged()) {
      c->SyncFromTransform();
    }
  }
}

void PhysicsWorld::Step(float dt) {
  // Written as a negation so that NaN is turned away too. A zero dt would also become a division
  // by zero in BreakJoints.
  if (!(dt > 0) || stepping_) return;
  PreStep(dt);
  // Only contacts that begin in this step may remain here, since AddPoints takes a contact found
  // in begun_ as fresh.
  begun_.clear();
  stepping_ = true;
  world_.Step(dt, velocityIterations, positionIterations);
  stepping_ = false;
  ++stepCount_;
  for (size_t i = 0; i < bodies_.size(); ++i) bodies_[i]->AfterStep();
  WriteBack();
  BreakJoints(dt);
  CollectPairs();
  BuildEvents();
  Deliver();
}

// The sync runs first so that BeforeStep, the effectors and the joints all work on the poses the
// game last set.
void PhysicsWorld::PreStep(float dt) {
  SyncTransforms();
  // Box2D sweeps every dynamic body against the ground when continuous collision is
  // on, which costs most of a busy step; the game asks for it per body, so it runs only
  // while some body wants it.
  bool continuous = false;
  for (size_t i = 0; i < bodies_.size(); ++i) {
    bodies_[i]->BeforeStep(dt);
    continuous =
        continuous || bodies_[i]->collisionDetectionMode() == CollisionDetectionMode2D::Continuous;
  }
  world_.SetContinuousPhysics(continuous);
  for (size_t i = 0; i < effectors_.size(); ++i) effectors_[i]->Apply(*this);
  for (size_t i = 0; i < joints_.size(); ++i) joints_[i]->PreStep();
}

// Parents first: a child body's pose is world space and must not be moved again by its
// parent's write-back.
void PhysicsWorld::WriteBack() {
  moving_.clear();
  for (Rigidbody2D* rb : bodies_) {
    if (!rb->NeedsWriteBack()) continue;
    int depth = 0;
    // A root object has depth 0 and its grandchild depth 2, so sorting by depth writes each
    // ancestor before its descendants.
    for (Transform* p = rb->transform().parent(); p; p = p->parent()) ++depth;
    moving_.push_back({depth, static_cast<uint32_t>(moving_.size()), rb});
  }
  // In list order within a depth; std::stable_sort would allocate a buffer every step.
  std::sort(moving_.begin(), moving_.end(), [](const Moving& a, const Moving& b) {
    return a.depth != b.depth ? a.depth < b.depth : a.order < b.order;
  });
  for (const Moving& m : moving_) m.rb->WriteBack();
  // Stamps are taken after all poses are written, since a parent's write-back moves the transforms
  // below it. Otherwise the next sync could take the step's own movement for a change by the game.
  for (Rigidbody2D* rb : bodies_) rb->RecordStamp();
  for (Collider2D* c : colliders_) c->RecordStamp();
}

// Finds the broken joints first and breaks them in a second pass, so that Break may change joints_
// without upsetting the loop. The Refs cover a joint that an earlier Break destroyed.
void PhysicsWorld::BreakJoints(float dt) {
  float invDt = 1.0f / dt;
  broken_.clear();
  for (Joint2D* j : joints_) {
    if (j->CheckBreak(invDt)) broken_.emplace_back(j);
  }
  for (auto& ref : broken_) {
    if (Joint2D* j = ref.get()) j->Break();
  }
  broken_.clear();
}

void PhysicsWorld::AddEntry(Collider2D* a, Collider2D* b, bool trigger, bool manual, b2Contact* c) {
  Entry e{a->instanceId(),
          b->instanceId(),
          trigger,
          manual,
          a,
          b,
          c,
          false,
          static_cast<uint32_t>(entries_.size())};
  // The lower id comes first, so a pair has one key whichever way round Box2D lists it. Colliders
  // 7 and 4 are stored as 4 and 7 with `flipped` set, which tells AddPoints to negate the normal
  // and velocity.
  if (e.idA > e.idB) {
    std::swap(e.idA, e.idB);
    std::swap(e.a, e.b);
    e.flipped = true;
  }
  entries_.push_back(e);
}

void PhysicsWorld::CollectPairs() {
  // Sorted by address for the binary search in AddPoints.
  std::sort(begun_.begin(), begun_.end(),
            [](const Begun& x, const Begun& y) { return x.contact < y.contact; });
  entries_.clear();
  for (b2Contact* c = world_.GetContactList(); c; c = c->GetNext()) {
    if (!c->IsTouching() || !c->IsEnabled()) continue;
    Collider2D* ca = Collider2D::Of(c->GetFixtureA());
    Collider2D* cb = Collider2D::Of(c->GetFixtureB());
    if (!ca || !cb || ca == cb) continue;
    AddEntry(ca, cb, IsSensorContact(c), false, c);
  }
  CollectManualPairs();
  // Contacts of one pair keep the order Box2D lists them in (their points are read in
  // it); std::stable_sort would allocate a buffer every step.
  std::sort(entries_.begin(), entries_.end(), [](const Entry& x, const Entry& y) {
    return KeyLess(x, y) || (!KeyLess(y, x) && x.order < y.order);
  });
  building_.clear();
  contacts_.clear();
  // Each run of equal keys from i up to j becomes one pair. Entries 1-2, 1-2, 1-3 give a pair from
  // the first two and another from the third. An overlap found from both sides by
  // CollectManualPairs merges here as well.
  for (size_t i = 0; i < entries_.size();) {
    size_t j = i;
    while (j < entries_.size() && SameKey(entries_[i], entries_[j])) ++j;
    const Entry& first = entries_[i];
    Pair p;
    p.idA = first.idA;
    p.idB = first.idB;
    p.trigger = first.trigger;
    p.manual = first.manual;
    p.a = first.a;
    p.b = first.b;
    p.firstPoint = static_cast<int>(contacts_.size());
    if (!p.trigger) {
      int velocity = 0;  // 0 none, 1 after the step, 2 from before the solver
      for (size_t k = i; k < j; ++k) AddPoints(p, entries_[k], velocity);
      // Done after the whole run, because a later contact may still replace the pair's velocity.
      for (int k = 0; k < p.pointCount; ++k) {
        contacts_[p.firstPoint + k].relativeVelocity = p.relativeVelocity;
      }
    }
    building_.push_back(p);
    i = j;
  }
}

// Appends one contact's points to the pair and settles its velocity. `velocity` carries over
// between the calls for a pair: a value from before the solver replaces one from after the step,
// and once it is 2 nothing replaces it.
void PhysicsWorld::AddPoints(Pair& pair, const Entry& e, int& velocity) {
  b2Contact* c = e.contact;
  if (!c) return;
  b2WorldManifold wm;
  c->GetWorldManifold(&wm);
  const b2Manifold* m = c->GetManifold();
  b2Vec2 n = e.flipped ? -wm.normal : wm.normal;
  // A Box2D manifold holds at most two points, so four full contacts reach the cap of eight.
  // Contacts beyond it can still supply the velocity below.
  for (int i = 0; i < m->pointCount && pair.pointCount < kMaxPointsPerPair; ++i) {
    ContactPoint2D pt;
    pt.point = FromB2(wm.points[i]);
    pt.normal = FromB2(n);
    pt.separation = wm.separations[i];
    pt.normalImpulse = m->points[i].normalImpulse;
    pt.tangentImpulse = m->points[i].tangentImpulse;
    contacts_.push_back(pt);
    ++pair.pointCount;
  }
  if (velocity == 2) return;
  // A contact that began this step knows the velocities before the impact was solved;
  // the game tells hard hits by them.
  auto it = std::lower_bound(begun_.begin(), begun_.end(), c,
                             [](const Begun& x, b2Contact* key) { return x.contact < key; });
  Vec2 rv;
  if (it != begun_.end() && it->contact == c) {
    rv = it->relativeVelocity;
    velocity = 2;
  } else if (velocity == 0) {
    // The contact is older than this step, so the velocities after the step stand in. Only the
    // first contact of a pair gets here.
    b2Body* ba = c->GetFixtureA()->GetBody();
    b2Body* bb = c->GetFixtureB()->GetBody();
    b2Vec2 at = m->pointCount > 0 ? wm.points[0] : bb->GetWorldCenter();
    rv = FromB2(bb->GetLinearVelocityFromWorldPoint(at) - ba->GetLinearVelocityFromWorldPoint(at));
    velocity = 1;
  } else {
    return;
  }
  pair.relativeVelocity = e.flipped ? -rv : rv;
}

// Box2D never makes contacts between two bodies that are not dynamic, but the game's
// kinematic (and explicitly static) bodies' triggers must see static colliders, and
// their colliders must be seen by static triggers: a blast's trigger against the brick
// cells. Colliders with no body at all never see each other, as in the engine the game
// was made with.
void PhysicsWorld::CollectManualPairs() {
  NearbyFixtures near(nearby_);
  for (Rigidbody2D* rb : bodies_) {
    b2Body* body = rb->body();
    if (!body || !body->IsEnabled() || !NotDynamic(body)) continue;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
      Collider2D* cf = Collider2D::Of(f);
      if (!cf) continue;
      b2AABB box;
      f->GetShape()->ComputeAABB(&box, body->GetTransform(), 0);
      // The list is shared by all queries, so the previous fixture's results must go first.
      near.found.clear();
      world_.QueryAABB(&near, box);
      for (b2Fixture* g : near.found) {
        b2Body* other = g->GetBody();
        if (other == body || !NotDynamic(other) || other == ground_) continue;
        // Two solid fixtures make no pair here; at least one must be a trigger.
        if (!f->IsSensor() && !g->IsSensor()) continue;
        Collider2D* cg = Collider2D::Of(g);
        if (!cg || !ShouldCollideFixtures(f, g)) continue;
        // QueryAABB only compares bounding boxes, which Box2D keeps slightly enlarged, so the
        // shapes themselves are tested before a pair is made.
        if (!b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, body->GetTransform(),
                           other->GetTransform())) {
          continue;
        }
        AddEntry(cf, cg, true, true, nullptr);
      }
    }
  }
}

void PhysicsWorld::BuildEvents() {
  for (auto& l : lists_) l.clear();
  events_.clear();
  points_.clear();
  // Files an event under its kind and copies its points from contacts_ to points_, so firstPoint
  // changes from an index into one to an index into the other. Exits get no points but keep the
  // velocity of the pair's last touching step.
  auto make = [&](Kind kind, const Pair& p, bool withPoints) {
    Event e;
    e.kind = kind;
    e.a = p.a;
    e.b = p.b;
    e.relativeVelocity = p.relativeVelocity;
    if (withPoints && p.pointCount > 0) {
      e.firstPoint = static_cast<int>(points_.size());
      e.pointCount = p.pointCount;
      points_.insert(points_.end(), contacts_.begin() + p.firstPoint,
                     contacts_.begin() + p.firstPoint + p.pointCount);
    }
    lists_[static_cast<int>(kind)].push_back(std::move(e));
  };
  // Merges two sorted lists. With 1-2 and 1-3 touching before, and 1-3 and 2-4 now, the result is
  // an exit for 1-2, a stay for 1-3 and an enter for 2-4. A pair that turns from solid to trigger
  // has a new key, so it gives a collision exit and a trigger enter.
  size_t i = 0, j = 0;
  while (i < touching_.size() || j < building_.size()) {
    if (j >= building_.size() || (i < touching_.size() && KeyLess(touching_[i], building_[j]))) {
      const Pair& p = touching_[i++];
      make(p.trigger ? Kind::TriggerExit : Kind::CollisionExit, p, false);
    } else if (i >= touching_.size() || KeyLess(building_[j], touching_[i])) {
      const Pair& p = building_[j++];
      make(p.trigger ? Kind::TriggerEnter : Kind::CollisionEnter, p, true);
    } else {
      const Pair& p = building_[j++];
      ++i;
      make(p.trigger ? Kind::TriggerStay : Kind::CollisionStay, p, true);
    }
  }
  // Exits of colliders switched off since the last step come first, so that switching
  // one off and on again reads as an exit followed by a fresh enter.
  for (Event& e : pendingExits_) {
    if (e.kind == Kind::TriggerExit) events_.push_back(std::move(e));
  }
  for (Event& e : pendingExits_) {
    if (e.kind == Kind::CollisionExit) events_.push_back(std::move(e));
  }
  pendingExits_.clear();
  // The lists are indexed by Kind, so the order of that enum is the order of delivery.
  for (auto& l : lists_) {
    for (Event& e : l) events_.push_back(std::move(e));
  }
  // Swapped before any handler runs, so a ForgetPairs call from a handler works on this step's
  // pairs.
  touching_.swap(building_);
}

void PhysicsWorld::Deliver() {
  // A handler may call Step, which arrives here while the outer loop is still walking
  // deliveringEvents_. Returning keeps that list and flipped_ from changing under it.
  if (delivering_) return;
  delivering_ = true;
  deliveringEvents_.swap(events_);
  deliveringPoints_.swap(points_);
  for (const Event& e : deliveringEvents_) {
    DeliverSide(e, e.a, e.b, true);
    DeliverSide(e, e.b, e.a, false);
  }
  deliveringEvents_.clear();
  deliveringPoints_.clear();
  delivering_ = false;
}

namespace {

// Looks up the object, its component list and the other collider again before each call, because
// the previous handler may have destroyed or changed them. `kind` follows the order of
// PhysicsWorld::Kind, and `collision` may be null only for the trigger kinds, 0 to 2.
void CallComponents(const Ref<GameObject>& target, int kind, const Ref<Collider2D>& other,
                    Collision2D* collision) {
  for (size_t i = 0;; ++i) {
    GameObject* obj = target.get();
    if (!obj || !obj->activeInHierarchy() || obj->destroyRequested()) return;
    const auto& comps = obj->components();
    if (i >= comps.size()) return;
    Collider2D* o = other.get();
    if (!o) return;
    Component* c = comps[i].get();
    switch (kind) {
      case 0:
        c->OnTriggerEnter2D(*o);
        break;
      case 1:
        c->OnTriggerStay2D(*o);
        break;
      case 2:
        c->OnTriggerExit2D(*o);
        break;
      case 3:
        c->OnCollisionEnter2D(*collision);
        break;
      case 4:
        c->OnCollisionStay2D(*collision);
        break;
      default:
        c->OnCollisionExit2D(*collision);
        break;
    }
  }
}

}  // namespace

// Normals are stored from a towards b; the receiver wants them pointing at itself.
void PhysicsWorld::DeliverSide(const Event& e, const Ref<Collider2D>& selfRef,
                               const Ref<Collider2D>& otherRef, bool flip) {
  Collider2D* self = selfRef.get();
  Collider2D* other = otherRef.get();
  if (!self || !other) return;
  GameObject* g = &self->gameObject();
  Rigidbody2D* rb = self->attachedRigidbody();
  GameObject* bodyObj = rb ? &rb->gameObject() : nullptr;
  // A collider on a child object reports to that object first and then to its body's object. When
  // both are the same object the second target is null, so handlers run once.
  Ref<GameObject> targets[2] = {Ref<GameObject>(g),
                                bodyObj && bodyObj != g ? Ref<GameObject>(bodyObj) : nullptr};
  int kind = static_cast<int>(e.kind);
  bool collision = kind >= static_cast<int>(Kind::CollisionEnter);
  // The receiver gets the other's velocity against its own. For a resting a and a b falling at (0,
  // -5), a is told (0, -5) and b is told (0, 5).
  Vec2 rv = flip ? e.relativeVelocity : -e.relativeVelocity;
  std::span<const ContactPoint2D> points;
  if (collision && e.pointCount > 0) {
    // Works on a copy, since the stored points are read again for the other side with the opposite
    // sign.
    flipped_.assign(deliveringPoints_.begin() + e.firstPoint,
                    deliveringPoints_.begin() + e.firstPoint + e.pointCount);
    for (ContactPoint2D& p : flipped_) {
      if (flip) p.normal = -p.normal;
      p.relativeVelocity = rv;
    }
    points = flipped_;
  }
  // `points` is a view into flipped_, which the next side with points overwrites.
  Collision2D col(self, other, points, rv);
  for (const Ref<GameObject>& t : targets) {
    if (t) CallComponents(t, kind, otherRef, collision ? &col : nullptr);
  }
}

}  // namespace eng
