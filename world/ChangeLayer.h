#pragma once
// Draws its renderers on one sorting layer for the first second after each enable, then
// on another (a car that drives out from behind the houses).
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"

namespace eng {
class Renderer;
}  // namespace eng

class ChangeLayer : public eng::Component {
 public:
  std::vector<eng::Ref<eng::Renderer>> Sprajty, SpineSprajty;
  std::string LayerStart, LayerNaktrZmien;

  void Fields(eng::FieldVisitor& v) override;
  void OnEnable() override;

 private:
  eng::Sequence ZmienE();
  void Ustaw(const std::string& warstwa);
};
