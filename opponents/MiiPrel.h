#pragma once
// Names the parts of the floating health bar's template: its fill and its percentage.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace eng {
class UILabel;
class UISprite;
}  // namespace eng

class MiiPrel : public eng::Component {
 public:
  eng::Ref<eng::UILabel> Label;
  eng::Ref<eng::UISprite> PrelSprite;

  void Fields(eng::FieldVisitor& v) override;
};
