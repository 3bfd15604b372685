#pragma once
// A line through its points, solid from both sides (no inside: use a polygon for
// ground that area queries must find).
#include <vector>

#include "platform/physics/Collider2D.h"

namespace eng {

class EdgeCollider2D : public Collider2D {
 public:
  const std::vector<Vec2>& points() const { return points_; }
  void SetPoints(std::vector<Vec2> points);
  int pointCount() const { return static_cast<int>(points_.size()); }
  int edgeCount() const { return points_.size() > 1 ? pointCount() - 1 : 0; }

 protected:
  void BuildShapes(ShapeSink& out) const override;
  void ShapeFields(FieldVisitor& v) override;

 private:
  std::vector<Vec2> points_{{-0.5f, 0}, {0.5f, 0}};
};

}  // namespace eng
