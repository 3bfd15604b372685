#pragma once
// A castle's tower: the bulb at its top, the hole the dragon bursts out of and the
// princess at the window. The boss-spawn segment shows the next castle's tower far off.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace eng {
class GameObject;
}  // namespace eng

class Wieza : public eng::Component {
 public:
  eng::Ref<eng::GameObject> Zarowka;
  eng::Ref<eng::GameObject> Dziura;
  eng::Ref<eng::GameObject> Ksiezniczka;

  void Fields(eng::FieldVisitor& v) override;
};
