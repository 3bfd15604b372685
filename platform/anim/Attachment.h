#pragma once
// What a skeleton slot shows: a vector shape in its bone's space (a polygon, a circle
// or a rounded rectangle) with a colour, kept as an outline and its triangles so that
// drawing only moves points.
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace eng {

enum class AttachmentShape { Polygon, Circle, RoundedRect };

class Attachment {
 public:
  std::string name;
  AttachmentShape shape = AttachmentShape::Polygon;
  Color color;
  std::vector<Vec2> points;  // outline, bone space
  std::vector<int> indices;  // triangles over `points`
  Vec2 boxMin, boxMax;       // around the outline, bone space

  // Each returns false when the shape cannot be drawn (too few points, no area).
  bool MakePolygon(std::vector<Vec2> outline);
  bool MakeCircle(Vec2 centre, float radius, int segments = 20);
  // A rectangle centred on `centre`, turned by `rotation` degrees.
  bool MakeRoundedRect(Vec2 centre, float width, float height, float radius, float rotation = 0,
                       int cornerSegments = 4);

  // Triangles of a simple polygon of either winding (ear clipping); empty when the
  // outline has no area.
  static std::vector<int> Triangulate(const std::vector<Vec2>& outline);

 private:
  void FitBox();
};

}  // namespace eng
