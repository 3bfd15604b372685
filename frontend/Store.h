#pragma once
// The store, between runs: a bar of category toggles, each with a badge counting the
// purchases the player can afford there, over one page per category. The coins on show
// are the inventory's own label.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace eng {
class GameObject;
class Transform;
class UILabel;
}  // namespace eng
class strona;

class Store : public eng::Component {
 public:
  inline static eng::Ref<Store> instance;

  eng::Ref<eng::Transform> Kategorie;
  eng::Ref<eng::Transform> Stony;
  std::vector<eng::Ref<strona>> Strony;
  std::vector<eng::Ref<eng::UILabel>> IleWKateg;
  std::vector<eng::Ref<eng::GameObject>> Wykrzykiniki;

  // Every page and tile worked out again, and the badges recounted.
  void OdswiezF();
  // Narrow screens get the store at 0.77; the log names the screen's shape.
  void RegulaProporcji(float aspect);
  // The page of a category shown, the other pages hidden.
  void PokazStrone(strona* ktora);

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};
