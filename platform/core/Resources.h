#pragma once
// Templates and data assets by resource path ("A_Pref/Zombie" is
// assets/resources/A_Pref/Zombie.json), loaded synchronously or over a later frame,
// cached, and released when nothing uses them any more.
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/Assets.h"
#include "platform/core/Math.h"

namespace eng {

class Engine;
class GameObject;
using Json = nlohmann::json;
class Transform;

class Resources {
 public:
  explicit Resources(Engine& engine);
  ~Resources();

  // Null (and one log line naming the file and the field) when the path fails.
  std::shared_ptr<Prefab> LoadPrefab(const std::string& path);
  // Completes at the end of a later frame.
  std::shared_ptr<PrefabRequest> LoadPrefabAsync(const std::string& path);
  std::shared_ptr<DataAsset> LoadAsset(const std::string& path);
  template <class T>
  std::shared_ptr<T> Load(const std::string& path) {
    auto a = std::dynamic_pointer_cast<T>(LoadAsset(path));
    return a;
  }
  bool Exists(const std::string& path) const;
  std::filesystem::path FileFor(const std::string& path) const;

  // Drops cached templates and assets that nothing else holds; returns how many.
  int UnloadUnusedAssets();
  void Progress();  // once per frame, at its end
  void Clear();
  size_t cachedCount() const { return prefabs_.size() + assets_.size(); }

 private:
  bool ValidPath(const std::string& path) const;
  bool ReadResource(const char* kind, const std::string& path, Json& doc);
  // Marks a template as being built; false (and one log line) for a template that
  // failed before, that includes itself, or that nests templates too deep.
  bool EnterTemplate(const std::string& path);
  std::shared_ptr<Prefab> BuildPrefab(const std::string& path);

  static constexpr size_t kMaxTemplateNesting = 16;

  Engine& engine_;
  std::unordered_map<std::string, std::shared_ptr<Prefab>> prefabs_;
  std::unordered_map<std::string, std::shared_ptr<DataAsset>> assets_;
  std::vector<std::shared_ptr<PrefabRequest>> pending_;
  std::unordered_set<std::string> failed_;
  std::vector<std::string> loading_;  // templates being built, outermost first
  std::unordered_set<std::string> inCycle_;
};

// Instances of templates: fields copied, the creation and enable calls run before the
// call returns.
GameObject* Instantiate(const Prefab& prefab, Vec3 position, Quat rotation,
                        Transform* parent = nullptr);
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);

}  // namespace eng
