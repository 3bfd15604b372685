#pragma once
// A paper scrap on the interface that shows one of its pictures, picked anew each time.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace eng {
class VectorSprite;
}  // namespace eng

class skrawek : public eng::Component {
 public:
  eng::Ref<eng::VectorSprite> SkrawekUI;
  std::vector<std::string> TablicaIdSprajtow;  // art names

  void Fields(eng::FieldVisitor& v) override;
  void OnEnable() override;
};
