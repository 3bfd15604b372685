/*
 * Turns UTF-8 text into widths: the text is decoded into code points, their advances are summed in
 * whole font units, and the sum is scaled by the line height. Measuring and wrapping both split
 * the text at line breaks first and then share one width function, so their results agree. No
 * state is kept between calls.
 */
#include "platform/text/TextMetrics.h"

#include <algorithm>

namespace eng {
namespace {

struct GlyphAdvance {
  char32_t code;
  int advance;
};

#include "platform/text/GlyphAdvances.inc"

bool IsWide(char32_t c) {
  // Scripts the interface font lacks are drawn by a fallback at about one em each.
  return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0x9FFF) ||
         (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFF60);
}

int AdvanceUnits(char32_t c) {
  // The binary search needs kAdvances in ascending order of code; an entry out of order could be
  // missed and get a fallback width.
  const GlyphAdvance* end = kAdvances + std::size(kAdvances);
  const GlyphAdvance* it = std::lower_bound(
      kAdvances, end, c, [](const GlyphAdvance& g, char32_t v) { return g.code < v; });
  if (it != end && it->code == c) return it->advance;
  // Reached only when the table has no tab. The fallbacks recurse, so 'n' must be in the table or
  // they would never end.
  if (c == '\t') return 4 * AdvanceUnits(' ');
  if (IsWide(c)) return kUnitsPerEm;
  // Other letters are about as wide as an average lower-case one.
  return AdvanceUnits('n');
}

// One code point from UTF-8; a broken sequence yields U+FFFD and skips one byte, so
// that a damaged text still measures instead of stopping.
char32_t NextCodepoint(std::string_view s, size_t& i) {
  unsigned char b = static_cast<unsigned char>(s[i]);
  int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
  if (extra == 0) {
    ++i;
    return b;
  }
  // The sign is tested first, since adding -1 to the unsigned i could wrap. The second test keeps
  // the last continuation byte inside the text.
  if (extra < 0 || i + extra >= s.size()) {
    ++i;
    return 0xFFFD;
  }
  // Keeps five, four or three payload bits of the lead byte for extra 1, 2 or 3. With 0xC5 0x82, c
  // starts as 5 and becomes 5 * 64 + 2 = 0x142.
  char32_t c = b & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    unsigned char cont = static_cast<unsigned char>(s[i + k]);
    if ((cont >> 6) != 2) {
      // Only the lead byte is skipped, so the byte that broke the sequence is decoded afresh: 0xC5
      // 'a' gives U+FFFD, then 'a'.
      ++i;
      return 0xFFFD;
    }
    c = (c << 6) | (cont & 0x3F);
  }
  i += extra + 1;
  return c;
}

}  // namespace

float TextMetrics::LineHeightPerEm() {
  return static_cast<float>(kAscender - kDescender + kLineGap) / kUnitsPerEm;
}

float TextMetrics::Advance(char32_t c) { return static_cast<float>(AdvanceUnits(c)) / kUnitsPerEm; }

std::u32string TextMetrics::Decode(std::string_view utf8) {
  std::u32string out;
  for (size_t i = 0; i < utf8.size();) out.push_back(NextCodepoint(utf8, i));
  return out;
}

size_t TextMetrics::Length(std::string_view utf8) {
  size_t n = 0;
  for (size_t i = 0; i < utf8.size(); ++n) NextCodepoint(utf8, i);
  return n;
}

float TextMetrics::LineWidth(std::string_view utf8, float lineHeight) {
  int units = 0;
  for (size_t i = 0; i < utf8.size();) units += AdvanceUnits(NextCodepoint(utf8, i));
  float em = lineHeight / LineHeightPerEm();
  return static_cast<float>(units) / kUnitsPerEm * em;
}

// The result has at least one line: empty text gives one empty line, and "a\n" gives "a" and an
// empty one.
std::vector<std::string> TextMetrics::SplitLines(std::string_view utf8) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    size_t nl = utf8.find('\n', start);
    std::string_view line = utf8.substr(start, nl == std::string_view::npos ? nl : nl - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  return lines;
}

Vec2 TextMetrics::Measure(std::string_view utf8, float lineHeight, float lineSpacing) {
  float width = 0;
  auto lines = SplitLines(utf8);
  for (auto& l : lines) width = std::max(width, LineWidth(l, lineHeight));
  // Spacing scales only the steps after the first line: 3 lines at height 20 and spacing 1.5 give
  // 20 * (1 + 2 * 1.5) = 80.
  float height = lineHeight * (1 + (static_cast<float>(lines.size()) - 1) * lineSpacing);
  return {width, height};
}

std::vector<std::string> TextMetrics::Wrap(std::string_view utf8, float lineHeight,
                                           float maxWidth) {
  std::vector<std::string> out;
  for (const std::string& para : SplitLines(utf8)) {
    std::string line;
    size_t i = 0;
    // With <= an empty paragraph still gets one pass, and a trailing space yields an empty last
    // word.
    while (i <= para.size()) {
      size_t sp = para.find(' ', i);
      if (sp == std::string::npos) sp = para.size();
      std::string word = para.substr(i, sp - i);
      std::string candidate = line.empty() ? word : line + " " + word;
      if (!line.empty() && LineWidth(candidate, lineHeight) > maxWidth) {
        out.push_back(line);
        line = word;
      } else {
        line = candidate;
      }
      i = sp + 1;
    }
    out.push_back(line);
  }
  return out;
}

}  // namespace eng
