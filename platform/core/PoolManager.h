#pragma once
// Pools by name ("P", "GUI", "B", ...).
#include <string>
#include <unordered_map>

#include "platform/core/Object.h"

namespace eng {

class Engine;
class SpawnPool;

class PoolManager {
 public:
  explicit PoolManager(Engine& engine);
  ~PoolManager();

  SpawnPool* Get(const std::string& name) const;
  bool Exists(const std::string& name) const { return Get(name) != nullptr; }
  // A new, empty pool on a new object of the active scene.
  SpawnPool* Create(const std::string& name);
  // Destroys the pool's object; its objects get their disable calls first.
  void DestroyPool(const std::string& name);

  void Register(SpawnPool& pool);
  void Unregister(SpawnPool& pool);

 private:
  Engine& engine_;
  std::unordered_map<std::string, Ref<SpawnPool>> pools_;
  int hook_ = 0;
};

PoolManager& Pools();

}  // namespace eng
