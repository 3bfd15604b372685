#pragma once
// How interface points land on the screen. The interface is laid out in virtual units:
// the origin at the screen's centre, y up, and a fixed height (720 units by default, set
// by the UIRoot above the widget) from the bottom of the screen to the top; the width
// follows the window's aspect. Draw commands come out in logical screen pixels.
#include "platform/core/Math.h"

namespace eng {

class Transform;

// A rectangle in a widget's local units.
struct UIRect {
  float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
  float width() const { return xMax - xMin; }
  float height() const { return yMax - yMin; }
  Vec2 center() const { return {(xMin + xMax) * 0.5f, (yMin + yMax) * 0.5f}; }
  bool Contains(Vec2 p) const { return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }
  static UIRect FromSize(Vec2 size, Vec2 pivot) {
    return {-pivot.x * size.x, -pivot.y * size.y, (1 - pivot.x) * size.x, (1 - pivot.y) * size.y};
  }
};

// A widget's local units to screen pixels, as one affine map (the chain of transforms
// up to the root and the screen scaling are all affine in a flat interface), so that
// the many points of a shape cost a multiply-add each.
struct UIScreenMap {
  Vec2 origin, xAxis, yAxis;
  Vec2 Apply(Vec2 local) const { return origin + xAxis * local.x + yAxis * local.y; }
};

class UISpace {
 public:
  static constexpr float kDefaultHeight = 720;

  // The space of the interface tree `t` belongs to (its nearest UIRoot, or the default).
  static UISpace For(const Transform& t);
  UISpace(const Transform* root, float virtualHeight);

  float pixelsPerUnit() const;
  Vec2 virtualSize() const;
  Vec2 VirtualToScreen(Vec2 v) const;
  Vec2 ScreenToVirtual(Vec2 screen) const;
  // Root-relative virtual units of a world point, and back.
  Vec2 WorldToVirtual(Vec3 world) const;
  Vec3 WorldFromVirtual(Vec2 v, float z = 0) const;
  // Points in `t`'s local space.
  Vec2 LocalToScreen(const Transform& t, Vec2 local) const;
  UIScreenMap MapOf(const Transform& t) const;
  // False when the widget is squashed flat (scaled to zero) and has no inside.
  bool ScreenToLocal(const Transform& t, Vec2 screen, Vec2& local) const;

  const Transform* root() const { return root_; }

 private:
  const Transform* root_ = nullptr;
  float height_ = kDefaultHeight;
};

}  // namespace eng
