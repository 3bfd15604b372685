#pragma once
// Shows its list of objects whenever its own object is shown, so that a button hidden
// meanwhile (the menu buttons hide themselves when pressed) comes back with its group.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace eng {
class GameObject;
}  // namespace eng

class WlaczWszystko : public eng::Component {
 public:
  std::vector<eng::Ref<eng::GameObject>> ObiektyDoWl;

  void Fields(eng::FieldVisitor& v) override;
  void OnEnable() override;
};
