#pragma once
// One piece of vector art from assets/art/NAME.json, already cut into triangles.
//
//   {"parts": [
//     {"shape": "polygon",   "points": [[x, y], ...],             "role": "wall", "color":
//     "#c9b28f"},
//     {"shape": "circle",    "center": [x, y], "radius": r,       "role": "coin", "color":
//     "#f2c230"},
//     {"shape": "ellipse",   "center": [x, y], "radii": [rx, ry], "rotation": deg, ...},
//     {"shape": "rect",      "center": [x, y], "size": [w, h],    "rotation": deg, ...},
//     {"shape": "roundrect", "center": [x, y], "size": [w, h], "radius": r, "rotation": deg, ...}
//   ]}
//
// Units are world units with the pivot at (0, 0); parts are painted in file order. The
// role names the colour the theme may replace; "color" is the colour without a theme.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/FieldVisitor.h"
#include "platform/core/Math.h"
#include "platform/render/RenderBounds.h"

namespace eng {

class ArtPalette;

struct ArtPart {
  std::string role;
  int roleId = -1;
  Color color;
};

class VectorArt {
 public:
  std::string name;
  std::vector<ArtPart> parts;
  std::vector<Vec2> vertices;
  std::vector<uint16_t> vertexPart;  // the part each vertex belongs to
  std::vector<int> indices;
  RenderBounds bounds;

  // Bad parts are reported through `errors` (one line each) and left out; null when
  // the document itself is unusable.
  static std::shared_ptr<VectorArt> Parse(const Json& doc, const std::string& name,
                                          ArtPalette& palette, std::vector<std::string>& errors);

 private:
  bool AddPart(const Json& part, ArtPalette& palette, std::string& error);
};

}  // namespace eng
