#pragma once
// A mesh of triangles with a colour per vertex, in the object's local space: sky
// gradients, terrain fill and edge strips, procedural quads. With the gradient colours
// "_ColorBot", "_ColorMid" and "_ColorTop" set, the vertex colours are replaced by a
// vertical gradient over the mesh's height (bottom, middle, top), as the sky uses.
#include <vector>

#include "platform/render/Renderer.h"

namespace eng {

class MeshRenderer2D : public Renderer {
 public:
  std::vector<Vec2> vertices;
  std::vector<Color> colors;  // one per vertex; missing ones are white
  std::vector<int> triangles;

  void Fields(FieldVisitor& v) override;

  void SetMesh(std::vector<Vec2> v, std::vector<Color> c, std::vector<int> t);
  // A rectangle centred on the pivot, corners coloured from the bottom left anticlockwise.
  void SetQuad(Vec2 size, Color bottomLeft, Color bottomRight, Color topRight, Color topLeft);
  void Clear();
  // After changing the lists in place (SetMesh says so itself): the mesh's box is
  // kept until then.
  void MeshChanged() { ++meshVersion_; }

  bool usesGradient() const;
  RenderBounds localBounds() const;
  RenderBounds bounds() const override;

 protected:
  void Draw(DrawList& out) override;
  uint64_t ShapeStamp() const override;

 private:
  bool Valid();
  Color GradientAt(float y, float lo, float hi) const;
  bool warned_ = false;
  uint32_t meshVersion_ = 0;
  mutable RenderBounds local_;
  mutable uint64_t localStamp_ = kUncachedShape;
};

}  // namespace eng
