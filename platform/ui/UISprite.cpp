/*
 * Turns a sprite's shape into coloured triangles on the screen. LocalTriangles builds the outline,
 * splits it into triangles and applies the fill in local units; EmitWidget maps the result to
 * pixels and sends it as one draw command.
 */
#include "platform/ui/UISprite.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/TypeRegistry.h"

namespace eng {

REGISTER_COMPONENT(UISprite);

void UISprite::Fields(FieldVisitor& v) {
  UIWidget::Fields(v);
  v("shape", shape);
  v("cornerRadius", cornerRadius);
  v("points", points);
  v("spriteName", spriteName);
  v("fillAmount", fillAmount);
  v("fillDirection", fillDirection);
  v("invert", invert);
}

UIRect UISprite::ShapeBounds() const {
  if (shape == UISpriteShape::Polygon) return uigeom::BoundsOf(points);
  return localRect();
}

Vec2 UISprite::size() const {
  // A polygon's size comes from its points, so width and height have no effect on it.
  if (shape != UISpriteShape::Polygon) return {width, height};
  UIRect b = uigeom::BoundsOf(points);
  return {b.width(), b.height()};
}

uigeom::Triangles UISprite::LocalTriangles() const {
  UIRect bounds = ShapeBounds();
  uigeom::Triangles tris;
  switch (shape) {
    case UISpriteShape::RoundedRect:
      tris = uigeom::Fan(uigeom::RoundedRect(bounds, cornerRadius));
      break;
    case UISpriteShape::Ellipse:
      tris = uigeom::Fan(uigeom::Ellipse(bounds));
      break;
    case UISpriteShape::Polygon:
      tris = uigeom::Triangulate(points);
      break;
  }
  // Fill gets the bounds of the whole shape, so an amount of 0.5 cuts at the middle of the box,
  // not at half the area.
  return uigeom::Fill(tris, bounds, fillDirection, fillAmount, invert);
}

void UISprite::EmitWidget(DrawList& out, const UISpace& space, Color c) {
  uigeom::Triangles tris = LocalTriangles();
  // An empty fill or an outline of fewer than three points emits no command.
  if (tris.empty()) return;
  DrawCommand cmd = MakeCommand();
  cmd.vertices.reserve(tris.size());
  UIScreenMap map = space.MapOf(transform());
  for (Vec2 p : tris) cmd.vertices.push_back({map.Apply(p), c});
  out.Add(std::move(cmd));
}

}  // namespace eng
