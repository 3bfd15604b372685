#pragma once
// One sub-page of a store page: either all tiles or all decoration, as its first child
// decides, with the children's places as laid out.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace eng {
class Transform;
}  // namespace eng
class ItemStore;

class MiniStrona : public eng::Component {
 public:
  std::vector<eng::Ref<ItemStore>> ItemsyDoAnim;
  std::vector<eng::Ref<eng::Transform>> ListaDzieci;
  std::vector<eng::Vec3> PozLocal;

  void ZapiszPozycje();
};
