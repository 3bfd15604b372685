#pragma once
// A flat-coloured interface shape: a rectangle with rounded corners, an ellipse, or a
// polygon of local points; shown in part by its fill amount (life bars, timers, the
// loading ring). The fill is cut out of the shape itself, so a rounded bar stays
// rounded at its full end.
#include <string>
#include <vector>

#include "platform/ui/UIGeometry.h"
#include "platform/ui/UIWidget.h"

namespace eng {

enum class UISpriteShape : int { RoundedRect, Ellipse, Polygon };

class UISprite : public UIWidget {
 public:
  UISpriteShape shape = UISpriteShape::RoundedRect;
  float cornerRadius = 0;
  std::vector<Vec2> points;  // Polygon: the outline in local units (width/height unused)
  // The art's name, for game code that swaps pictures by name (sound on/off icons).
  std::string spriteName;
  float fillAmount = 1;  // 0..1
  UIFillDirection fillDirection = UIFillDirection::Horizontal;
  bool invert = false;

  void Fields(FieldVisitor& v) override;
  void SetFillAmount(float f) { fillAmount = mathf::Clamp01(f); }
  Vec2 size() const override;

  // The triangles drawn, in local units (the fill applied).
  uigeom::Triangles LocalTriangles() const;

 protected:
  void EmitWidget(DrawList& out, const UISpace& space, Color color) override;

 private:
  UIRect ShapeBounds() const;
};

}  // namespace eng
