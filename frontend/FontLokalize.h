#pragma once
// A label the fixed text table may write; its place in the table's list picks the slot.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace eng {
class UILabel;
}  // namespace eng

class FontLokalize : public eng::Component {
 public:
  int ID = 0;  // kept with the label; the table goes by the list's order
  eng::Ref<eng::UILabel> MyLabel;

  void Fields(eng::FieldVisitor& v) override;
};
