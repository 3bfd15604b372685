#pragma once
// Scenes by name from assets/scenes/NAME.json; index 0 is the main scene. Scenes load
// alone or beside others, synchronously or over later frames, and unload by name.
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/core/FieldVisitor.h"
#include "platform/core/Scene.h"
#include "platform/core/Sequence.h"
#include "platform/core/SlicedBuild.h"

namespace eng {

class Engine;
struct JsonRead;

// Progress of a scene load or unload; `progress` reaches 1 with `done`.
struct SceneRequest : AsyncState {
  std::string name;
  bool additive = true;
  bool unload = false;
  bool failed = false;
};

class SceneManager {
 public:
  explicit SceneManager(Engine& engine);
  ~SceneManager();

  // Scene names by build index; index 0 is the main scene.
  void SetBuildScenes(std::vector<std::string> names) { buildScenes_ = std::move(names); }
  const std::vector<std::string>& buildScenes() const { return buildScenes_; }

  // The scene new objects go to (the main scene); made empty on demand.
  Scene* activeScene();
  Scene* GetSceneByName(const std::string& name) const;
  bool IsLoaded(const std::string& name) const;
  int sceneCount() const { return static_cast<int>(scenes_.size()); }
  Scene* GetSceneAt(int i) const { return scenes_[i].get(); }
  Scene& keptScene() { return *kept_; }
  Scene& templateScene() { return *templates_; }

  // Synchronous: the objects are created and switched on before it returns. A load that
  // is not additive first empties every scene but the kept one.
  Scene* LoadScene(const std::string& name, bool additive = false);
  Scene* LoadScene(int buildIndex);
  // Asynchronous: completes in a later frame; progress readable meanwhile.
  std::shared_ptr<SceneRequest> LoadSceneAsync(const std::string& name, bool additive = true);
  std::shared_ptr<SceneRequest> UnloadSceneAsync(const std::string& name);

  void AdoptRoot(std::unique_ptr<GameObject> obj);
  void MoveToKept(GameObject* obj);
  // Objects built from data, switched on in one batch (every creation step first).
  void PlaceAndActivate(std::vector<std::unique_ptr<GameObject>> objs, Scene& scene);

  // Once per frame, at its end: the loads advance, building no more than `slice` allows.
  void Progress(LoadSlice& slice);
  void DestroyAll();
  void DestroyAllButKept();

 private:
  struct Pending {
    std::shared_ptr<SceneRequest> request;
    int stage = 0;
    std::shared_ptr<JsonRead> read;  // parsed on the reader's thread
    std::unique_ptr<SlicedBuild> build;
  };
  std::filesystem::path FileFor(const std::string& name) const;
  bool ReadScene(const std::string& name, Json& doc);
  bool CheckScene(const std::string& name, bool readOk, const std::string& error, const Json& doc);
  void Fail(SceneRequest& r);
  Scene* Place(const std::string& name, std::vector<std::unique_ptr<GameObject>> objs);
  Scene* BuildScene(const std::string& name, const Json& doc);
  void DestroyScene(Scene& s);
  void DestroyLiveScenes();
  void Advance(Pending& p, LoadSlice& slice);
  int IndexOf(const std::string& name) const;

  Engine& engine_;
  std::vector<std::string> buildScenes_{"Main"};
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::unique_ptr<Scene> kept_;
  std::unique_ptr<Scene> templates_;
  std::vector<Pending> pending_;
  // Scene files whose problems are in the log already: a segment loaded again and again
  // in a run says what is wrong with it once.
  std::unordered_set<std::string> reported_;
};

}  // namespace eng
