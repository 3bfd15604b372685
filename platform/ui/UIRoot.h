#pragma once
// The top of an interface tree: sets how many virtual units the screen is high (the
// width follows the window's aspect), so that the layout keeps its proportions on any
// screen. Widgets outside any root use the default 720 units.
#include "platform/core/Component.h"

namespace eng {

class UIRoot : public Component {
 public:
  int manualHeight = 720;

  void Fields(FieldVisitor& v) override;
};

}  // namespace eng
