#pragma once
// On every store picture: the objects shown while the item is locked and those shown
// while it is not, and the picture's own sway, begun at a random point of its swing.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace eng {
class Animator;
class GameObject;
}  // namespace eng

class ImageStore : public eng::Component {
 public:
  std::vector<eng::Ref<eng::GameObject>> ImageLock;
  std::vector<eng::Ref<eng::GameObject>> Unlock;
  eng::Ref<eng::Animator> Anim;
  std::string NameOfAnim = "a_item_store";

  void Pokaz(bool zablokowane);

  void Fields(eng::FieldVisitor& v) override;
  void OnEnable() override;
};
