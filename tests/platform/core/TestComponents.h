#pragma once
// Small components that write what happens to them into a shared journal.
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"

namespace testing_core {

inline std::vector<std::string>& Journal() {
  static std::vector<std::string> j;
  return j;
}

class Probe : public eng::Component {
 public:
  std::string label = "probe";
  int value = 0;
  eng::Ref<eng::GameObject> target;
  eng::Ref<eng::Transform> targetTransform;

  void Fields(eng::FieldVisitor& v) override {
    v("label", label);
    v("value", value);
    v("target", target);
    v("targetTransform", targetTransform);
  }
  void Awake() override { Journal().push_back(label + ".Awake"); }
  void OnEnable() override { Journal().push_back(label + ".OnEnable"); }
  void Start() override { Journal().push_back(label + ".Start"); }
  void Update() override {
    if (logUpdate) Journal().push_back(label + ".Update");
  }
  void OnDisable() override { Journal().push_back(label + ".OnDisable"); }
  void OnDestroy() override { Journal().push_back(label + ".OnDestroy"); }
  void OnSpawned() override { Journal().push_back(label + ".OnSpawned"); }
  void OnDespawned() override { Journal().push_back(label + ".OnDespawned"); }
  void Ping() { Journal().push_back(label + ".Ping"); }
  void SetValue(int v) { value = v; }
  static void Methods(eng::MethodTable& t) {
    t.Add("Ping", &Probe::Ping);
    t.Add("SetValue", &Probe::SetValue);
  }
  bool logUpdate = false;
};

// Spawns a template from pool "P" inside its own spawned call.
class NestedSpawner : public eng::Component {
 public:
  eng::TemplateRef prefab;
  eng::Ref<eng::GameObject> spawned;
  void Fields(eng::FieldVisitor& v) override { v("prefab", prefab); }
  void OnSpawned() override;
};

// Spawns `prefab` from pool "P" as it goes back to the pool, as a bullet leaves a burst.
class DespawnSpawner : public eng::Component {
 public:
  eng::TemplateRef prefab;
  eng::Ref<eng::GameObject> spawned;
  void Fields(eng::FieldVisitor& v) override { v("prefab", prefab); }
  void OnDespawned() override;
};

// Asks for scene loads while its own scene is being switched on.
class SceneAsker : public eng::Component {
 public:
  std::string load;
  int times = 1;
  void Fields(eng::FieldVisitor& v) override {
    v("load", load);
    v("times", times);
  }
  void Awake() override;
};

}  // namespace testing_core
