#pragma once
// Interface text: UTF-8, a colour, a line height in virtual units, alignment, and an
// outline or a drop shadow in the effect colour. Its size is the printed size of the
// text (measured with the interface font's advances), wrapped at maxWidth when set.
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/UIWidget.h"

namespace eng {

enum class UITextAlignment : int { Left, Center, Right };
enum class UILabelEffect : int { None, Shadow, Outline };

class UILabel : public UIWidget {
 public:
  float fontSize = 32;  // line height, virtual units
  UITextAlignment alignment = UITextAlignment::Center;
  UILabelEffect effectStyle = UILabelEffect::None;
  Color effectColor = Color::black();
  Vec2 effectDistance{2, 2};  // shadow offset, right and down
  float maxWidth = 0;         // 0: lines break only where the text does
  float spacing = 1;          // line spacing, in line heights

  void Fields(FieldVisitor& v) override;

  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  // Characters, not bytes.
  size_t length() const;
  // The text as a whole number; false (and out untouched) when it is not one.
  bool TryParseInt(int& out) const;
  // The text as a whole number, or `fallback` (logged) when it is not one.
  int ParseInt(int fallback = 0) const;

  std::vector<std::string> lines() const;
  Vec2 printedSize() const;
  float printedWidth() const { return printedSize().x; }
  Vec2 size() const override { return printedSize(); }

 protected:
  void EmitWidget(DrawList& out, const UISpace& space, Color color) override;

 private:
  Vec2 Measure(const std::vector<std::string>& lines) const;
  void EmitLines(DrawList& out, const std::vector<std::string>& lines, const UIScreenMap& map,
                 Vec2 offset, Color textColor, Color outline);

  std::string text_;
};

}  // namespace eng
