#pragma once
// A rectangle with round ends along its direction, inside `size`.
#include "platform/physics/Collider2D.h"

namespace eng {

class CapsuleCollider2D : public Collider2D {
 public:
  Vec2 size() const { return size_; }
  void SetSize(Vec2 size);
  CapsuleDirection2D direction() const { return direction_; }
  void SetDirection(CapsuleDirection2D d);

 protected:
  void BuildShapes(ShapeSink& out) const override;
  void ShapeFields(FieldVisitor& v) override;

 private:
  Vec2 size_{0.5f, 1};
  CapsuleDirection2D direction_ = CapsuleDirection2D::Vertical;
};

}  // namespace eng
