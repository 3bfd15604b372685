#pragma once
// A fading ribbon behind a moving object: the object's positions of the last `time`
// seconds, wide and opaque at the object and thinning towards the tail. Sampled after
// LateUpdate so that it sees where the frame left the object. `emitting` off stops new
// points while the old ones fade; Clear() drops them at once (pooled objects reused).
#include <vector>

#include "platform/render/Renderer.h"

namespace eng {

class TrailRenderer : public Renderer {
 public:
  float time = 0.5f;
  float startWidth = 0.3f;
  float endWidth = 0.0f;
  Color startColor = Color::white();
  Color endColor{1, 1, 1, 0};
  float minVertexDistance = 0.1f;
  bool emitting = true;

  void Fields(FieldVisitor& v) override;
  void OnEnable() override;
  void LateUpdate() override;

  void Clear() { points_.clear(); }
  int positionCount() const { return static_cast<int>(points_.size()); }
  Vec2 GetPosition(int index) const;

  RenderBounds bounds() const override;

 protected:
  void Draw(DrawList& out) override;

 private:
  struct Point {
    Vec2 position;
    double born;
  };
  void Expire(double now);
  std::vector<Point> points_;  // oldest first
  std::vector<Vec2> pts_;
  std::vector<float> widths_;
  std::vector<Color> colors_;
};

}  // namespace eng
