#pragma once
// The language window: one toggle per language. It opens with the current language's
// toggle on; when it goes, the menu logo follows the chosen language.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace eng {
class UIToggle;
}  // namespace eng

class OknoJezyki : public eng::Component {
 public:
  std::vector<eng::Ref<eng::UIToggle>> ToggleJezyki;

  void Fields(eng::FieldVisitor& v) override;
  void Start() override;
  void OnDisable() override;
};
