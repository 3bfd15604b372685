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
#include "platform/core/SlicedBuild.h"

namespace eng {

class Engine;
class GameObject;
struct JsonRead;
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
  // Once per frame, at its end: the loads advance, building no more than `slice` allows.
  void Progress(LoadSlice& slice);
  void Clear();
  size_t cachedCount() const { return prefabs_.size() + assets_.size(); }

 private:
  struct Pending {
    std::shared_ptr<PrefabRequest> request;
    std::shared_ptr<JsonRead> read;  // parsed on the reader's thread
    std::unique_ptr<SlicedBuild> build;
  };
  bool ValidPath(const std::string& path) const;
  bool ReadResource(const char* kind, const std::string& path, Json& doc);
  void ReportFailure(const char* kind, const std::string& path, const std::string& error);
  bool CheckTemplate(const std::string& path, const Json& doc) const;
  std::shared_ptr<Prefab> Keep(const std::string& path, std::unique_ptr<GameObject> root);
  // True once the request is done.
  bool Advance(Pending& p, LoadSlice& slice);
  // Marks a template as being built; false (and one log line) for a template that
  // failed before, that includes itself, or that nests templates too deep.
  bool EnterTemplate(const std::string& path);
  std::unique_ptr<GameObject> BuildTemplate(const std::string& path);

  static constexpr size_t kMaxTemplateNesting = 16;

  Engine& engine_;
  std::unordered_map<std::string, std::shared_ptr<Prefab>> prefabs_;
  std::unordered_map<std::string, std::shared_ptr<DataAsset>> assets_;
  std::vector<Pending> pending_;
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
