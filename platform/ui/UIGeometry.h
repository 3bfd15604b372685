#pragma once
// Shapes of interface sprites as triangle lists (every three points one triangle), and
// the fill that life bars and timers use: a share of the shape cut off along an axis
// or swept round a centre.
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/UISpace.h"

namespace eng {

// Horizontal grows from the left (inverted: from the right), Vertical from the bottom
// (inverted: from the top). The radial fills sweep clockwise: Radial90 round the
// bottom-left corner from the left edge, Radial180 round the middle of the bottom edge
// from the left, Radial360 round the centre from twelve o'clock. Inverted, they sweep
// anticlockwise: Radial90 and Radial180 from the bottom edge on the right, Radial360
// from twelve o'clock.
enum class UIFillDirection : int { Horizontal, Vertical, Radial90, Radial180, Radial360 };

namespace uigeom {

using Triangles = std::vector<Vec2>;

// The outline of a rectangle with rounded corners (a radius of 0 gives the rectangle).
std::vector<Vec2> RoundedRect(const UIRect& r, float radius, int segmentsPerCorner = 6);
std::vector<Vec2> Ellipse(const UIRect& r, int segments = 32);
// A convex outline as a fan.
Triangles Fan(const std::vector<Vec2>& outline);
// Any simple outline, either winding (ear clipping).
Triangles Triangulate(const std::vector<Vec2>& outline);
// The part of the triangles inside the fill; `bounds` is the shape's box.
Triangles Fill(const Triangles& tris, const UIRect& bounds, UIFillDirection direction, float amount,
               bool invert);
float Area(const Triangles& tris);
UIRect BoundsOf(const std::vector<Vec2>& points);

}  // namespace uigeom
}  // namespace eng
