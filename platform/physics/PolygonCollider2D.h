#pragma once
// A filled polygon: any simple outline (concave too) per path, cut into convex pieces
// once per change of the points, so that the area is solid for overlap queries. Paths
// are separate areas (holes are not cut out).
#include <vector>

#include "platform/physics/Collider2D.h"

namespace eng {

class PolygonCollider2D : public Collider2D {
 public:
  // The first path.
  const std::vector<Vec2>& points() const { return points_; }
  void SetPoints(std::vector<Vec2> points);
  int pathCount() const;
  void SetPathCount(int count);
  std::vector<Vec2> GetPath(int index) const;
  void SetPath(int index, std::vector<Vec2> points);
  // The convex pieces the paths were cut into (local space).
  const std::vector<std::vector<Vec2>>& pieces() const;

 protected:
  void BuildShapes(ShapeSink& out) const override;
  void ShapeFields(FieldVisitor& v) override;

 private:
  void Changed();

  std::vector<Vec2> points_;
  std::vector<std::vector<Vec2>> morePaths_;  // paths after the first
  mutable std::vector<std::vector<Vec2>> pieces_;
  mutable bool piecesDirty_ = true;
};

}  // namespace eng
