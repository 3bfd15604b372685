#pragma once
// Water: on an object with a trigger collider, pushes every dynamic body overlapping it
// up by the weight of the water its shapes hold below the surface, at the middle of that
// part, and slows it there. A body lighter than the water floats with the matching part
// of it under the surface (half a box of half the water's density).
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class b2Body;
class b2Fixture;

namespace eng {

class PhysicsWorld;

class BuoyancyEffector2D : public Component {
 public:
  ~BuoyancyEffector2D() override;

  // Height of the surface above the object's origin, in its local space.
  float surfaceLevel() const { return surfaceLevel_; }
  void SetSurfaceLevel(float y) { surfaceLevel_ = y; }
  // Kilograms per square metre (the game's bodies have a mass per area).
  float density() const { return density_; }
  void SetDensity(float d) { density_ = d; }
  float linearDrag() const { return linearDrag_; }
  void SetLinearDrag(float d) { linearDrag_ = d; }
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float d) { angularDrag_ = d; }
  // A current pushing along flowAngle (degrees), newtons per square metre under water.
  float flowAngle() const { return flowAngle_; }
  void SetFlowAngle(float degrees) { flowAngle_ = degrees; }
  float flowMagnitude() const { return flowMagnitude_; }
  void SetFlowMagnitude(float m) { flowMagnitude_ = m; }
  // World height of the surface.
  float surfaceY() const;

  void Fields(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

  // Before each step.
  void Apply(PhysicsWorld& world);
  int worldIndex = -1;

 private:
  struct Push {
    b2Body* body;
    float area;
    Vec2 moment;  // area times centroid
  };
  float surfaceLevel_ = 0;
  float density_ = 2;
  float linearDrag_ = 1;
  float angularDrag_ = 1;
  float flowAngle_ = 0;
  float flowMagnitude_ = 0;
  std::vector<b2Fixture*> seen_;
  std::vector<Push> pushes_;
};

}  // namespace eng
