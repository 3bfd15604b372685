#pragma once
// A rectangle centred on the offset.
#include "platform/physics/Collider2D.h"

namespace eng {

class BoxCollider2D : public Collider2D {
 public:
  Vec2 size() const { return size_; }
  void SetSize(Vec2 size);

 protected:
  void BuildShapes(ShapeSink& out) const override;
  void ShapeFields(FieldVisitor& v) override;

 private:
  Vec2 size_{1, 1};
};

}  // namespace eng
