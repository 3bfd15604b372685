#pragma once
// Base of the 2D colliders. A collider's fixtures go on the nearest Rigidbody2D of its
// object or its parents; without one it sits on a static body of its own that follows
// its transform. Shapes follow the transform's scale (and a Y-180 mirror), so a trigger
// whose object grows is rebuilt every step it grows and reports what it newly touches.
//
// Switching the collider or its object off ends its contacts at once (the exits are
// delivered with the next step's calls); switching it back on reports an enter again
// for everything it overlaps. Contact calls go to every component of the collider's
// object and, when the body sits on another object, of the body's object too; they
// reach switched-off components as well, as the game's engine did.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/Box2DFwd.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/PlaneMath.h"

namespace eng {

class Rigidbody2D;

class Collider2D : public Component {
 public:
  ~Collider2D() override;

  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool on);
  // In the object's local space (scaled with it).
  Vec2 offset() const { return offset_; }
  void SetOffset(Vec2 offset);
  float friction() const { return friction_; }
  void SetFriction(float f);
  float bounciness() const { return bounciness_; }
  void SetBounciness(float b);
  // Used for the body's mass only when it has useAutoMass on; always for its balance.
  float density() const { return density_; }
  void SetDensity(float d);
  bool usedByEffector() const { return usedByEffector_; }
  void SetUsedByEffector(bool on) { usedByEffector_ = on; }

  // The body the collider moves with (null when it is static on its own).
  Rigidbody2D* attachedRigidbody() const;
  int layer() const;
  // World bounds of the shapes as the physics holds them (empty while switched off).
  Bounds2D bounds() const;
  bool OverlapPoint(Vec2 worldPoint) const;
  // Touching after the last step; trigger contacts count while queries hit triggers.
  bool IsTouchingLayers(uint32_t layerMask = kAllLayers) const;
  bool IsTouching(const Collider2D& other) const;
  int shapeCount() const { return static_cast<int>(fixtures_.size()); }

  // Base fields, then the shape's (ShapeFields).
  void Fields(FieldVisitor& v) final;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnLayerChanged() override;
  void OnTransformParentChanged() override;

  // Shapes in the collider's local space, before offset and transform.
  class ShapeSink {
   public:
    virtual ~ShapeSink() = default;
    virtual void Circle(Vec2 center, float radius) = 0;
    virtual void Polygon(std::span<const Vec2> convexPoints) = 0;  // 3..8 corners
    virtual void Edge(Vec2 a, Vec2 b) = 0;
  };

  // Physics internals.
  static Collider2D* Of(const b2Fixture* f);
  const std::vector<b2Fixture*>& fixtures() const { return fixtures_; }
  b2Body* body() const { return body_; }
  bool needsAttach() const { return needsAttach_; }
  bool stampChanged() const;
  // Fixtures onto the nearest body (live colliders only).
  void Attach();
  // The body goes away: fixtures gone now, attach again at the next sync.
  void DetachFixtures();
  // A body appeared above: attach again at the next sync.
  void RequestAttach() { needsAttach_ = true; }
  void SyncFromTransform();
  void RecordStamp();
  void ReleaseWorld();
  int worldIndex = -1;

 protected:
  virtual void BuildShapes(ShapeSink& out) const = 0;
  virtual void ShapeFields(FieldVisitor&) {}
  // Subclasses call it after changing their shape.
  void ShapeChanged();

 private:
  void BuildFixtures();
  void DestroyFixtures();
  void DestroyOwnBody();
  void Leave();
  void WakeArea();

  bool isTrigger_ = false;
  Vec2 offset_;
  float friction_ = 0.4f;
  float bounciness_ = 0;
  float density_ = 1;
  bool usedByEffector_ = false;

  Rigidbody2D* rb_ = nullptr;
  b2Body* body_ = nullptr;
  b2Body* ownBody_ = nullptr;
  std::vector<b2Fixture*> fixtures_;
  physmath::Affine2 toBody_;
  uint32_t stamp_ = 0;
  bool needsAttach_ = false;
};

}  // namespace eng
