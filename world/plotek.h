#pragma once
// A picket fence: the dragon or a loose body knocks it flat in a spray of splinters.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/MethodTable.h"

class plotek : public eng::Component {
 public:
  std::vector<std::string> Sounds;  // clips by name, one drawn per break

  // Breaks the fence with the breaker at `Poz`.
  void Rozwal(eng::Vec3 Poz);

  void Fields(eng::FieldVisitor& v) override;
  void OnTriggerEnter2D(eng::Collider2D& other) override;
};
