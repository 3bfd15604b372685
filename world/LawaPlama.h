#pragma once
// A glowing puddle left by a droplet: it fades over its life (about 5 s with the
// default), puffing green smoke, its poison collider off for the last 30 percent, then
// goes back to the world pool.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"

namespace eng {
class Collider2D;
class Renderer;
}  // namespace eng

class LawaPlama : public eng::Component {
 public:
  eng::Ref<eng::Renderer> Sprajt;
  float LifeTime = 2;
  eng::Ref<eng::Collider2D> Kol;
  float Life = 0;

  void Fields(eng::FieldVisitor& v) override;
  void OnEnable() override;

 private:
  eng::Sequence ZanikE();
};
