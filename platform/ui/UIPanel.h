#pragma once
// A parent of widgets: its alpha fades all of them at once (windows fade in and out
// this way) and its depth lifts them above the widgets of lower panels.
#include "platform/core/Component.h"

namespace eng {

class UIPanel : public Component {
 public:
  float alpha = 1;
  int depth = 0;

  void Fields(FieldVisitor& v) override;
  void SetAlpha(float a) { alpha = a; }
  // Own alpha times that of every panel above.
  float finalAlpha() const;
};

}  // namespace eng
