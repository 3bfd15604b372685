#pragma once
// Text standing in the world (damage numbers, signs): UTF-8, Polish letters included,
// `characterSize` world units per line, anchored by a pivot on the text's box.
#include <string>

#include "platform/render/Renderer.h"

namespace eng {

class TextRenderer : public Renderer {
 public:
  std::string text;
  float characterSize = 0.5f;  // line height in world units
  Vec2 pivot{0.5f, 0.5f};
  Color outlineColor{0, 0, 0, 0};

  void Fields(FieldVisitor& v) override;
  void SetText(std::string t) { text = std::move(t); }

  // An estimate (DejaVu Sans averages a little over half a line per letter); the drawn
  // text is measured by the backend.
  Vec2 approximateSize() const;
  RenderBounds bounds() const override;

 protected:
  void Draw(DrawList& out) override;
};

}  // namespace eng
