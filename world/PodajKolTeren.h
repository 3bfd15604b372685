#pragma once
// A terrain shadow sprite: it takes the terrain fill at half alpha, at once and with every change.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace eng {
class Renderer;
}  // namespace eng

class PodajKolTeren : public eng::Component {
 public:
  eng::Ref<eng::Renderer> Sprajkt;

  void Fields(eng::FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;
};
