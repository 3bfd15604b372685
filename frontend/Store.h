#pragma once
// The store, between runs: dragons, upgrades, single-use items and worlds for coins.
//
// For now only the pages the flow reaches into and the coin total on show; buying
// comes with the front end.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace eng {
class UILabel;
}  // namespace eng
class strona;

class Store : public eng::Component {
 public:
  inline static eng::Ref<Store> instance;

  std::vector<eng::Ref<strona>> Strony;
  eng::Ref<eng::UILabel> Monety;

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void OnDestroy() override;
};
