#pragma once
// A disc centred on the offset. Under an uneven scale the larger axis sets the radius.
#include "platform/physics/Collider2D.h"

namespace eng {

class CircleCollider2D : public Collider2D {
 public:
  float radius() const { return radius_; }
  void SetRadius(float r);

 protected:
  void BuildShapes(ShapeSink& out) const override;
  void ShapeFields(FieldVisitor& v) override;

 private:
  float radius_ = 0.5f;
};

}  // namespace eng
