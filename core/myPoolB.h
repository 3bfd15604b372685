#pragma once
// Building templates by name that the building spawner consults before loading one.
#include <map>
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace eng {
class Prefab;
}  // namespace eng

class myPoolB : public eng::Component {
 public:
  inline static eng::Ref<myPoolB> instance;
  std::map<std::string, std::shared_ptr<eng::Prefab>> ListaPrefabow;

  void OnEnable() override;
  void OnDestroy() override;
};
