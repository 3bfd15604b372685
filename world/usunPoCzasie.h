#pragma once
// A limited life for pooled things (decals, crates, interface pop-ups): some seconds after
// it is enabled the object blinks its renderers for a moment and goes back to its pool.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"

namespace eng {
class Renderer;
}  // namespace eng

class usunPoCzasie : public eng::Component {
 public:
  float TimeToRemove = 10;
  std::string PoolName = "P";
  std::vector<eng::Ref<eng::Renderer>> SprajtDoMigania;

  // Show or hide every renderer that blinks.
  void On();
  void Of();

  void Fields(eng::FieldVisitor& v) override;
  void OnEnable() override;
  static void Methods(eng::MethodTable& t);

 private:
  eng::Sequence UsunE();
  void Pokaz(bool on);
};
