#pragma once
// An older building spawn point: loads a building template by path and spawns it into
// the building pool. Runs place their buildings through spawn points instead.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"

namespace eng {
class Transform;
}  // namespace eng

class SpamBud : public eng::Component {
 public:
  std::string NamePref;
  eng::Ref<eng::Transform> Zespamowany;

  void Wlacz() {}
  void Usun() {}
  eng::Sequence WczytujePrefa(std::string Nazwa);

  void Fields(eng::FieldVisitor& v) override;
};
