#pragma once
// One page of the store, with the buttons that turn to the pages beside it.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace eng {
class GameObject;
}  // namespace eng

class strona : public eng::Component {
 public:
  eng::Ref<eng::GameObject> BtnL;
  eng::Ref<eng::GameObject> BtnR;

  void Fields(eng::FieldVisitor& v) override;
};
