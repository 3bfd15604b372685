#pragma once
// A party over the castle: rainbow bursts, one every second or so, at one of its points.
#include <vector>

#include "core/AudioEvent.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"

class Confetti : public eng::Component {
 public:
  eng::AssetRef<AudioEvent> Boom;
  std::vector<eng::Ref<eng::Transform>> PozObj;  // where the bursts go off
  eng::TemplateRef ConfettiObj;                  // the burst, loaded when enabled

  void Fields(eng::FieldVisitor& v) override;
  void OnEnable() override;

  // The point of the next burst: never the last of several; null with none.
  eng::Transform* LosujPunkt() const;

 private:
  eng::Sequence StrzelajE();
  bool zgloszony_ = false;  // the missing points were logged
};
