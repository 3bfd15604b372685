#pragma once
// A named pool of reusable objects. Spawning hands out a parked copy of a template (or
// makes one); despawning switches it off and parks it under the pool's object again.
#include <string>
#include <vector>

#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace eng {

class SpawnPool : public Component {
 public:
  struct Preload {
    TemplateRef prefab;
    int count = 0;
    void Fields(FieldVisitor& v);
  };

  std::string poolName;
  std::vector<Preload> preload;

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void OnDestroy() override;

  const std::string& name() const { return poolName; }
  // Registers the pool under a name (pools made at run time are named after creation).
  void SetPoolName(const std::string& name);

  // Creation (first life only), enable and spawned calls all run before it returns.
  GameObject* Spawn(const std::shared_ptr<Prefab>& prefab, Vec3 position, Quat rotation,
                    Transform* parent = nullptr);
  GameObject* Spawn(const TemplateRef& prefab, Vec3 position, Quat rotation,
                    Transform* parent = nullptr);
  GameObject* Spawn(const std::string& path, Vec3 position, Quat rotation,
                    Transform* parent = nullptr);
  // Now, or after `delay` game seconds. Despawning what this pool did not hand out, or
  // what is already parked, does nothing.
  void Despawn(GameObject* obj, double delay = 0);
  bool IsSpawned(const GameObject* obj) const;
  void DespawnAll();
  // Adds a template (if missing) and makes parked copies up to `count`.
  void AddPrefab(const std::shared_ptr<Prefab>& prefab, int count);
  bool HasPrefab(const std::string& name) const;
  int spawnedCount() const;
  int parkedCount() const;
  std::vector<GameObject*> spawned() const;

  // Due delayed despawns; run by the pool manager once per frame.
  void ProcessDelayed(double now);

 private:
  struct Entry {
    std::shared_ptr<Prefab> prefab;
    std::vector<Ref<GameObject>> active;
    std::vector<Ref<GameObject>> parked;
  };
  struct Delayed {
    Ref<GameObject> obj;
    double at;
  };
  Entry& EntryFor(const std::shared_ptr<Prefab>& prefab);
  GameObject* MakeParked(Entry& e);
  void DespawnNow(GameObject* obj);
  static void Prune(std::vector<Ref<GameObject>>& list);

  std::vector<Entry> entries_;
  std::vector<Delayed> delayed_;
  bool registered_ = false;
};

}  // namespace eng
