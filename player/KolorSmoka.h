#pragma once
// Paints one dragon's body parts in its own colours: every dragon shares the same
// drawings, each kind of dragon wears its own scales.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace eng {
class VectorSprite;
}  // namespace eng

class KolorSmoka : public eng::Component {
 public:
  struct Rola {
    std::string role;
    eng::Color color;
    void Fields(eng::FieldVisitor& v);
  };

  std::vector<eng::Ref<eng::VectorSprite>> Sprajty;
  std::vector<Rola> Role;

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
};
