#pragma once
// A line through a list of points, in world space or in the object's space, with a
// width and a colour running from start to end along its length.
#include <vector>

#include "platform/render/Renderer.h"

namespace eng {

class LineRenderer : public Renderer {
 public:
  std::vector<Vec3> positions;
  bool useWorldSpace = true;
  bool loop = false;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor = Color::white();
  Color endColor = Color::white();

  void Fields(FieldVisitor& v) override;

  int positionCount() const { return static_cast<int>(positions.size()); }
  void SetPositionCount(int n) { positions.resize(static_cast<size_t>(std::max(n, 0))); }
  void SetPosition(int index, Vec3 p);
  Vec3 GetPosition(int index) const;
  void SetPositions(std::vector<Vec3> points) { positions = std::move(points); }
  void SetWidth(float start, float end) {
    startWidth = start;
    endWidth = end;
  }
  void SetColors(Color start, Color end) {
    startColor = start;
    endColor = end;
  }

  RenderBounds bounds() const override;

 protected:
  void Draw(DrawList& out) override;

 private:
  std::vector<Vec2> WorldPoints() const;
  std::vector<Vec2> pts_;
  std::vector<float> widths_;
  std::vector<Color> colors_;
};

}  // namespace eng
