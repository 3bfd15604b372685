/*
 * Breaks text into lines, measures them and emits one draw command for each line that is not
 * empty. EmitWidget works out the lines and the screen map once and hands them to EmitLines, which
 * runs a second time for a shadow. Measure serves both the reported size and the box the lines are
 * placed in, so the two agree.
 */
#include "platform/ui/UILabel.h"

#include <charconv>
#include <cmath>

#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/text/TextMetrics.h"

namespace eng {

REGISTER_COMPONENT(UILabel);

void UILabel::Fields(FieldVisitor& v) {
  UIWidget::Fields(v);
  v("text", text_);
  v("fontSize", fontSize);
  v("alignment", alignment);
  v("effectStyle", effectStyle);
  v("effectColor", effectColor);
  v("effectDistance", effectDistance);
  v("maxWidth", maxWidth);
  v("spacing", spacing);
}

size_t UILabel::length() const { return TextMetrics::Length(text_); }

bool UILabel::TryParseInt(int& out) const {
  std::string_view s = text_;
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  // std::from_chars accepts a minus sign but not a plus, so the plus is dropped first.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  int value = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // The end check rejects trailing text such as "12px", and ec reports numbers too large for an
  // int. `out` is written only after both pass.
  if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return false;
  out = value;
  return true;
}

int UILabel::ParseInt(int fallback) const {
  int v = fallback;
  if (!TryParseInt(v)) {
    Log::Warning("label '", gameObject().name(), "' text '", text_, "' is not a whole number");
    return fallback;
  }
  return v;
}

std::vector<std::string> UILabel::lines() const {
  if (maxWidth > 0) return TextMetrics::Wrap(text_, fontSize, maxWidth);
  return TextMetrics::SplitLines(text_);
}

Vec2 UILabel::Measure(const std::vector<std::string>& ls) const {
  float w = 0;
  for (auto& l : ls) w = std::max(w, TextMetrics::LineWidth(l, fontSize));
  // The first line takes one full line height and each further one takes spacing times that: three
  // lines at size 32 and spacing 1.5 make 32 * (1 + 2 * 1.5) = 128.
  float h = fontSize * (1 + (static_cast<float>(ls.size()) - 1) * spacing);
  return {w, h};
}

Vec2 UILabel::printedSize() const { return Measure(lines()); }

void UILabel::EmitLines(DrawList& out, const std::vector<std::string>& ls, const UIScreenMap& map,
                        Vec2 offset, Color textColor, Color outline) {
  UIRect box = UIRect::FromSize(Measure(ls), pivot);
  float ax = alignment == UITextAlignment::Left    ? 0.0f
             : alignment == UITextAlignment::Right ? 1.0f
                                                   : 0.5f;
  // The same ax picks the point in the box and the pivot of the text, so right-aligned lines end
  // together at xMax.
  float x = box.xMin + ax * box.width() + offset.x;
  // The label's turn on the screen; its line height in pixels.
  float rotation = mathf::Atan2Deg(map.xAxis.y, map.xAxis.x);
  float pixelsUp = map.yAxis.magnitude();
  for (size_t i = 0; i < ls.size(); ++i) {
    // A blank line draws nothing, but i still advances and its height is kept.
    if (ls[i].empty()) continue;
    float y = box.yMax - fontSize * 0.5f - static_cast<float>(i) * fontSize * spacing + offset.y;
    DrawCommand cmd = MakeCommand();
    cmd.text = ls[i];
    cmd.textPosition = map.Apply({x, y});
    cmd.textPivot = {ax, 0.5f};
    cmd.textSize = fontSize * pixelsUp;
    cmd.textColor = textColor;
    cmd.outlineColor = outline;
    // Rounding in the axes can leave a tiny angle; an upright label gets exactly 0.
    cmd.rotation = std::fabs(rotation) < 1e-3f ? 0 : rotation;
    out.Add(std::move(cmd));
  }
}

void UILabel::EmitWidget(DrawList& out, const UISpace& space, Color c) {
  if (text_.empty()) return;
  // The outline fades with the text.
  Color effect = effectColor;
  effect.a *= c.a;
  auto ls = lines();
  UIScreenMap map = space.MapOf(transform());
  if (effectStyle == UILabelEffect::Shadow) {
    // effectDistance counts downwards while local y points up, hence the minus. The shadow is
    // emitted before the text itself.
    EmitLines(out, ls, map, {effectDistance.x, -effectDistance.y}, effect, Color::clear());
  }
  EmitLines(out, ls, map, {0, 0}, c,
            effectStyle == UILabelEffect::Outline ? effect : Color::clear());
}

}  // namespace eng
