/*
 * Describes a capsule as simple shapes for the base class, which turns them into fixtures; each
 * setter stores its value first and then has the base rebuild them.
 */
#include "platform/physics/CapsuleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/core/FieldVisitor.h"
#include "platform/core/TypeRegistry.h"

namespace eng {

REGISTER_COMPONENT(CapsuleCollider2D);

void CapsuleCollider2D::ShapeFields(FieldVisitor& v) {
  v("size", size_);
  v("direction", direction_);
}

void CapsuleCollider2D::SetSize(Vec2 size) {
  size_ = size;
  ShapeChanged();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D d) {
  direction_ = d;
  ShapeChanged();
}

// Box2D has no capsule: two discs and the box between them.
void CapsuleCollider2D::BuildShapes(ShapeSink& out) const {
  float w = std::fabs(size_.x), h = std::fabs(size_.y);
  bool vertical = direction_ == CapsuleDirection2D::Vertical;
  float across = vertical ? w : h, along = vertical ? h : w;
  float r = across * 0.5f;
  // The default size (0.5, 1) standing upright gives r 0.25 and half 0.25. A size no longer along
  // its direction than across gives half 0, and one disc is emitted alone.
  float half = std::max(along * 0.5f - r, 0.0f);
  Vec2 axis = vertical ? Vec2{0, 1} : Vec2{1, 0};
  Vec2 side = vertical ? Vec2{1, 0} : Vec2{0, 1};
  out.Circle(axis * half, r);
  if (half > 0) {
    out.Circle(axis * -half, r);
    const Vec2 box[4] = {axis * -half - side * r, axis * -half + side * r, axis * half + side * r,
                         axis * half - side * r};
    out.Polygon(box);
  }
}

}  // namespace eng
