#pragma once
// Measures interface text the way the window draws it (DejaVu Sans), without opening
// the font: labels need their printed width in headless runs too. Sizes are line
// heights (ascent + descent), the same unit the draw list's text commands use.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace eng {

class TextMetrics {
 public:
  // Line height of the font as a share of its em.
  static float LineHeightPerEm();
  // Horizontal advance of one character, in ems.
  static float Advance(char32_t c);
  // Width of one line (no line breaks inside) at the given line height.
  static float LineWidth(std::string_view utf8, float lineHeight);
  // Width of the widest line and the height of all lines.
  static Vec2 Measure(std::string_view utf8, float lineHeight, float lineSpacing = 1);
  // Characters, not bytes (Polish letters take two bytes each).
  static size_t Length(std::string_view utf8);
  static std::u32string Decode(std::string_view utf8);
  // Lines of at most `maxWidth`, broken between words; a word longer than the width
  // keeps a line of its own. Explicit line breaks are kept.
  static std::vector<std::string> Wrap(std::string_view utf8, float lineHeight, float maxWidth);
  static std::vector<std::string> SplitLines(std::string_view utf8);
};

}  // namespace eng
