#pragma once
// Several sprites that take the wall colour, at once and with every change.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace eng {
class Renderer;
}  // namespace eng

class PodajKolorAr : public eng::Component {
 public:
  std::vector<eng::Ref<eng::Renderer>> Sprajkt;  // empty slots are skipped

  void Fields(eng::FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;
};
