#pragma once
// A stain mask on a part of the dragon's body: slime and shots splash stains on it,
// which fade away within a few seconds, with a green puff now and then.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"

namespace eng {
class GameObject;
class Renderer;
}  // namespace eng

class PlumMaska : public eng::Component {
 public:
  eng::Ref<eng::GameObject> Maska;  // shown while stains fade
  eng::Ref<eng::GameObject> Lawa;   // the lava overlay, may be absent
  std::vector<eng::Ref<eng::Renderer>> PlamkiSprajty;
  float SizeMin = 0.3f;
  float SizeMax = 0.6f;
  bool OdejmujeAllfe = false;  // the fading runs

  // A new stain (already placed on the body part) to fade with the others.
  void AddPlama(eng::GameObject* Objekt);
  eng::Sequence ZanikanieE();

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
};
