#pragma once
// A sign or an awning that tears into scraps when the dragon, a loose body, debris or a
// car hits it: with no looks it vanishes, with an intact and a torn look it shows the
// torn one, and a single look stays as it is.
#include <string>
#include <vector>

#include "core/AudioEvent.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace eng {
class GameObject;
}  // namespace eng

class RozwNaSkrawki : public eng::Component {
 public:
  std::string AudioString;  // a sound by name, when there is no sound event
  eng::AssetRef<AudioEvent> AudioEv;
  bool SkrawkiPart = true;
  bool Iskry = false;
  eng::Color MyKol{0.5f, 0.5f, 0.5f, 1};
  bool Dym = true;
  bool Lisie = false;
  std::vector<eng::Ref<eng::GameObject>> CalyIRozw;  // intact look, torn look

  void Fields(eng::FieldVisitor& v) override;
  void OnTriggerEnter2D(eng::Collider2D& other) override;

 private:
  void Rozwal(eng::Vec3 B);
  void Dzwiek(eng::Vec3 P);
};
