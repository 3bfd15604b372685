#pragma once
// The game's 2D physics world: one Box2D world stepped once per physics step, the
// layer collision matrix, and the bookkeeping that turns Box2D contacts into the
// game's contact calls.
//
// A step (the engine's FixedStep hook, Time::fixedDeltaTime() long):
//  1. transforms the game moved since the last step teleport their bodies, colliders
//     whose shape, scale or offset changed are rebuilt, joints are (re)made, effectors
//     and planned moves push their bodies;
//  2. Box2D steps;
//  3. moving bodies write their pose back to their transforms (parents first), joints
//     above their break force or torque break;
//  4. touching collider pairs are compared with the last step's and the calls are
//     delivered: exits of colliders switched off since, then trigger enter, stay,
//     exit, then collision enter, stay, exit, each group in the pairs' creation order.
//
// Handlers may do anything (spawn, despawn, destroy, change layers, body types,
// switch colliders and joints); a call is skipped when its receiver's object has been
// switched off or destroyed meanwhile, or when the other collider no longer exists.
//
// Private to the physics module (and its tests and benchmarks): it brings in Box2D. The
// game reaches physics through Physics2D and the components, whose headers do not.
#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/physics/PhysicsTypes.h"

namespace eng {

class Collider2D;
class Rigidbody2D;
class Joint2D;
class BuoyancyEffector2D;

class PhysicsWorld : public EngineService,
                     private b2ContactListener,
                     private b2ContactFilter,
                     private b2DestructionListener {
 public:
  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The running engine's world (made on first use).
  static PhysicsWorld& Get();
  // The world if one exists; for destructors, which must not make one.
  static PhysicsWorld* Find();

  b2World& world() { return world_; }
  // A static body at the origin that joints without a connected body hold on to.
  b2Body* groundBody() { return ground_; }

  Vec2 gravity() const;
  void SetGravity(Vec2 g);

  // Layer collision matrix (symmetric; every pair collides until the game says not).
  void SetLayerCollision(int a, int b, bool collide);
  bool GetLayerCollision(int a, int b) const;
  uint32_t GetLayerCollisionMask(int layer) const;
  void SetLayerCollisionMask(int layer, uint32_t mask);
  bool LayersCollide(int a, int b) const { return (matrix_[a & 31] >> (b & 31)) & 1u; }

  // Queries and touching tests see trigger colliders while this is on (the default).
  bool queriesHitTriggers = true;
  // Rays that start inside a collider report it at distance zero (the default).
  bool queriesStartInColliders = true;
  // Queries first apply the game's transform moves since the last step (the default).
  bool autoSyncTransforms = true;
  int velocityIterations = 8;
  int positionIterations = 3;

  // One step of `dt` seconds with contact delivery; the FixedStep hook calls it.
  void Step(float dt);
  // Applies the game's transform changes to bodies and colliders now; free when nothing
  // moved and nothing was added, removed or re-parented since the last time.
  void SyncTransforms();
  // Something the next sync must see besides transform moves (an attach, a joint).
  void MarkPending() { pending_ = true; }
  bool stepping() const { return stepping_; }
  int64_t stepCount() const { return stepCount_; }

  // Whether the two fixtures' colliders may touch (layers; same-collider never).
  bool ShouldCollideFixtures(const b2Fixture* a, const b2Fixture* b) const;
  // Trigger pairs between two bodies that are not dynamic, which Box2D never makes;
  // for touching tests.
  template <class F>
  void ForEachManualPair(F&& f) const {
    for (const Pair& p : touching_) {
      if (p.manual) f(p.a, p.b);
    }
  }

  // Bookkeeping used by the physics components.
  void AddBody(Rigidbody2D* rb);
  void RemoveBody(Rigidbody2D* rb);
  void AddCollider(Collider2D* c);
  void RemoveCollider(Collider2D* c);
  void AddJoint(Joint2D* j);
  void RemoveJoint(Joint2D* j);
  void AddEffector(BuoyancyEffector2D* e);
  void RemoveEffector(BuoyancyEffector2D* e);
  // Colliders attached to `rb` lose their fixtures and attach again (to the next body
  // up, or to a static body of their own) before the next query or step.
  void DetachCollidersOf(Rigidbody2D* rb);
  // Colliders below `rb`'s object attach to it now (a body added at run time).
  void AdoptColliders(Rigidbody2D* rb);
  // A collider's contacts end now: its exits are delivered with the next step's calls,
  // and touching it again afterwards is a new enter.
  void ForgetPairs(Collider2D* c);
  const std::vector<Collider2D*>& colliders() const { return colliders_; }

 private:
  // Two colliders that touch, ordered by creation (instance id).
  struct Pair {
    uint64_t idA = 0, idB = 0;
    bool trigger = false;
    bool manual = false;
    Collider2D* a = nullptr;
    Collider2D* b = nullptr;
    int firstPoint = 0;  // into contacts_ (collisions), normals from a towards b
    int pointCount = 0;
    Vec2 relativeVelocity;  // of b against a, before the step's solver where known
  };
  // One Box2D contact (or one overlap found by hand) of a pair.
  struct Entry {
    uint64_t idA, idB;
    bool trigger, manual;
    Collider2D* a;
    Collider2D* b;
    b2Contact* contact;
    bool flipped;    // the contact's fixture A belongs to b
    uint32_t order;  // as collected
  };
  enum class Kind {
    TriggerEnter,
    TriggerStay,
    TriggerExit,
    CollisionEnter,
    CollisionStay,
    CollisionExit,
  };
  struct Event {
    Kind kind;
    Ref<Collider2D> a, b;
    int firstPoint = 0;  // into the event points, normals from a towards b
    int pointCount = 0;
    Vec2 relativeVelocity;
  };
  struct Begun {
    b2Contact* contact;
    Vec2 relativeVelocity;  // fixture B's body against fixture A's
  };

  // b2ContactListener / b2ContactFilter / b2DestructionListener.
  void BeginContact(b2Contact* contact) override;
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void SayGoodbye(b2Joint* joint) override;
  void SayGoodbye(b2Fixture* fixture) override;

  void PreStep(float dt);
  bool pending_ = true;
  uint32_t syncedMoves_ = 0;
  void SyncBodies();
  void SyncColliders();
  void WriteBack();
  void BreakJoints(float dt);
  void CollectPairs();
  void CollectManualPairs();
  void AddEntry(Collider2D* a, Collider2D* b, bool trigger, bool manual, b2Contact* c);
  void AddPoints(Pair& pair, const Entry& e, int& velocity);
  void BuildEvents();
  void Deliver();
  void DeliverSide(const Event& e, const Ref<Collider2D>& self, const Ref<Collider2D>& other,
                   bool flip);

  Engine& engine_;
  b2World world_;
  b2Body* ground_ = nullptr;
  int hook_ = 0;
  uint32_t matrix_[32];
  bool stepping_ = false;
  bool delivering_ = false;
  int64_t stepCount_ = 0;

  std::vector<Rigidbody2D*> bodies_;
  std::vector<Collider2D*> colliders_;
  std::vector<Joint2D*> joints_;
  std::vector<BuoyancyEffector2D*> effectors_;

  std::vector<Pair> touching_;  // after the last step, sorted
  std::vector<Pair> building_;
  std::vector<Entry> entries_;
  std::vector<ContactPoint2D> contacts_;  // of building_
  std::vector<Begun> begun_;              // contacts that began during the step
  std::vector<Event> pendingExits_;       // colliders switched off since the last step
  std::vector<Event> lists_[6];
  std::vector<Event> events_;
  std::vector<ContactPoint2D> points_;  // of events_
  std::vector<Event> deliveringEvents_;
  std::vector<ContactPoint2D> deliveringPoints_;
  std::vector<ContactPoint2D> flipped_;
  struct Moving {
    int depth;
    uint32_t order;  // in bodies_
    Rigidbody2D* rb;
  };
  std::vector<Moving> moving_;
  // Kept between steps so that a step allocates nothing once they have grown.
  std::vector<b2Fixture*> nearby_;
  std::vector<Ref<Joint2D>> broken_;
};

}  // namespace eng
