/*
 * Sends its text as a single draw command carrying position, pivot, size and colours, and
 * estimates a world box for visibility. Both use the absolute y scale, so a flipped object does
 * not get a negative text size.
 */
#include "platform/render/TextRenderer.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"

namespace eng {

REGISTER_COMPONENT(TextRenderer);

void TextRenderer::Fields(FieldVisitor& v) {
  Renderer::Fields(v);
  v("text", text);
  v("characterSize", characterSize);
  v("pivot", pivot);
  v("outlineColor", outlineColor);
}

Vec2 TextRenderer::approximateSize() const {
  size_t letters = 0;
  for (unsigned char ch : text) {
    // Continuation bytes have the top bits 10, so a two-byte letter counts once.
    if ((ch & 0xC0) != 0x80) ++letters;  // count UTF-8 lead bytes only
  }
  Vec3 s = transform().lossyScale();
  float size = characterSize * std::fabs(s.y);
  // Four letters at size 0.5 give a box 1.1 wide and 0.5 high.
  return {static_cast<float>(letters) * size * 0.55f, size};
}

RenderBounds TextRenderer::bounds() const {
  if (text.empty()) return {};
  Vec2 size = approximateSize();
  Vec2 anchor = transform().position().xy();
  // The pivot is a fraction of the box: 0 puts its lower left corner on the anchor, 0.5 its
  // centre.
  Vec2 lo{anchor.x - pivot.x * size.x, anchor.y - pivot.y * size.y};
  return {lo, lo + size, true};
}

void TextRenderer::Draw(DrawList& out) {
  if (text.empty() || color.a <= 0) return;
  DrawCommand cmd = NewCommand();
  cmd.text = text;
  cmd.textPosition = transform().position().xy();
  cmd.textPivot = pivot;
  cmd.textSize = characterSize * std::fabs(transform().lossyScale().y);
  cmd.textColor = color;
  cmd.outlineColor = outlineColor;
  cmd.rotation = transform().eulerAngles().z;
  out.Add(std::move(cmd));
}

}  // namespace eng
