#pragma once
// A stretch of terrain in the theme: its fill mesh takes the fill colour and its edge
// strip (the grass under the top line) the edge colour, at once and with every change.
// Without an edge strip it themes the fill alone.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace eng {
class Renderer;
}  // namespace eng

class TereinKolor : public eng::Component {
 public:
  eng::Ref<eng::Renderer> MatFill;   // its own renderer
  eng::Ref<eng::Renderer> MatEdger;  // the edge strip's renderer, among its children

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};
