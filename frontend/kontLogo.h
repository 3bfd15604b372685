#pragma once
// On the menu castle: hands the game flow the logo holder and the point the settings
// buttons follow, once the castle is shown.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace eng {
class Transform;
}  // namespace eng

class kontLogo : public eng::Component {
 public:
  eng::Ref<eng::Transform> LogoDragon;  // the dragon of the logo; kept for the art
  eng::Ref<eng::Transform> SetingsKont;

  void Fields(eng::FieldVisitor& v) override;
  void Start() override;
};
