/*
 * Loads, switches on and tears down scenes. Both ways of loading read and check the file, build
 * detached objects and end in Place, which adds the scene to scenes_ and then activates its roots.
 * Asynchronous loads and unloads share one queue, and Progress moves its first request on by one
 * step per call. Destroying or activating objects can call back into this class, so the lists are
 * brought up to date before such calls.
 */
#include "platform/core/SceneManager.h"
#include "platform/core/JsonText.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/JsonReadWorker.h"
#include "platform/core/Log.h"
#include "platform/core/ObjectBuilder.h"

namespace eng {

// These two stay outside scenes_, so looking up a scene by name doesn't find them and replacing
// the live scenes doesn't destroy them.
SceneManager::SceneManager(Engine& engine)
    : engine_(engine),
      kept_(std::make_unique<Scene>("DontDestroyOnLoad", -1, true)),
      templates_(std::make_unique<Scene>("Templates", -1, false)) {}

SceneManager::~SceneManager() = default;

Scene* SceneManager::activeScene() {
  // The first scene in the list is the active one. An empty one is made when there is none, so
  // callers always get a scene.
  if (scenes_.empty()) scenes_.push_back(std::make_unique<Scene>("Untitled", -1, true));
  return scenes_.front().get();
}

Scene* SceneManager::GetSceneByName(const std::string& name) const {
  for (auto& s : scenes_) {
    // A scene waiting for its unload counts as gone, even while its objects still exist.
    if (s->name() == name && !s->unloading_) return s.get();
  }
  return nullptr;
}

bool SceneManager::IsLoaded(const std::string& name) const { return GetSceneByName(name); }

int SceneManager::IndexOf(const std::string& name) const {
  auto it = std::find(buildScenes_.begin(), buildScenes_.end(), name);
  return it == buildScenes_.end() ? -1 : static_cast<int>(it - buildScenes_.begin());
}

std::filesystem::path SceneManager::FileFor(const std::string& name) const {
  return engine_.assetsDir() / "scenes" / (name + ".json");
}

bool SceneManager::ReadScene(const std::string& name, Json& doc) {
  std::string error;
  const bool ok = ObjectBuilder::ReadJsonFile(FileFor(name), doc, error);
  return CheckScene(name, ok, error, doc);
}

bool SceneManager::CheckScene(const std::string& name, bool readOk, const std::string& readError,
                              const Json& doc) {
  std::string error = readError;
  if (readOk) {
    if (doc.is_object() && doc.contains("objects")) return true;
    error = FileFor(name).string() + ": expected an object with a list \"objects\"";
  }
  // Each name is logged once, so a caller that keeps retrying a bad scene doesn't fill the log.
  if (reported_.insert(name).second) Log::Error("scene '", name, "' not loaded: ", error);
  return false;
}

void SceneManager::PlaceAndActivate(std::vector<std::unique_ptr<GameObject>> objs, Scene& scene) {
  std::vector<GameObject*> roots;
  for (auto& o : objs) {
    roots.push_back(o.get());
    scene.AddRoot(std::move(o));
  }
  // Activation waits until all roots are in the scene, so code that runs on waking can find the
  // other roots. The raw pointers were collected before the moves emptied the owners.
  GameObject::ActivateBatch(roots);
}

Scene* SceneManager::BuildScene(const std::string& name, const Json& doc) {
  LoadContext ctx(FileFor(name).string());
  // Bad fields were already reported by an earlier load of this scene.
  ctx.quiet = reported_.count(name) > 0;
  auto objs = ObjectBuilder::BuildList(doc["objects"], ctx);
  if (ctx.errors() > 0) reported_.insert(name);
  return Place(name, std::move(objs));
}

Scene* SceneManager::Place(const std::string& name, std::vector<std::unique_ptr<GameObject>> objs) {
  auto scene = std::make_unique<Scene>(name, IndexOf(name), true);
  Scene* raw = scene.get();
  // Listed before its objects wake, so they can find their own scene by name.
  scenes_.push_back(std::move(scene));
  PlaceAndActivate(std::move(objs), *raw);
  return raw;
}

Scene* SceneManager::LoadScene(const std::string& name, bool additive) {
  Json doc;
  if (!ReadScene(name, doc)) return nullptr;
  // The old scenes go only after the file has been read and checked, so a failed load leaves them
  // running.
  if (!additive) DestroyLiveScenes();
  return BuildScene(name, doc);
}

Scene* SceneManager::LoadScene(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(buildScenes_.size())) {
    Log::Error("no scene with build index ", buildIndex);
    return nullptr;
  }
  return LoadScene(buildScenes_[buildIndex], false);
}

std::shared_ptr<SceneRequest> SceneManager::LoadSceneAsync(const std::string& name, bool additive) {
  auto r = std::make_shared<SceneRequest>();
  r->name = name;
  r->additive = additive;
  pending_.push_back({r, 0, nullptr, nullptr});
  return r;
}

std::shared_ptr<SceneRequest> SceneManager::UnloadSceneAsync(const std::string& name) {
  auto r = std::make_shared<SceneRequest>();
  r->name = name;
  r->unload = true;
  Scene* s = GetSceneByName(name);
  if (!s) {
    Log::Warning("unload of scene '", name, "', which is not loaded");
    r->failed = true;
    r->done = true;
    r->progress = 1;
    return r;
  }
  // Set at once, though the objects go only when the queue gets here. Until then the name no
  // longer counts as loaded, and a second unload of it ends in the warning above.
  s->unloading_ = true;
  pending_.push_back({r, 0, nullptr, nullptr});
  return r;
}

void SceneManager::Fail(SceneRequest& r) {
  r.failed = true;
  r.progress = 1;
  r.done = true;
}

// Loads take three frame ends or more: the file goes to the reader's thread at the end of
// the frame that asked, is taken parsed at the end of the next, and its objects are built
// from the one after that on, as many each frame as the slice allows, then switched on
// together. So a load never completes in the frame that asked for it, and its progress
// moves in between.
void SceneManager::Advance(Pending& p, LoadSlice& slice) {
  SceneRequest& r = *p.request;
  if (r.unload) {
    // Out of the list first: the scene's objects may load or unload scenes as they go.
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const std::unique_ptr<Scene>& s) {
      return s->name() == r.name && s->unloading_;
    });
    if (it != scenes_.end()) {
      std::unique_ptr<Scene> gone = std::move(*it);
      scenes_.erase(it);
      DestroyScene(*gone);
    }
    r.progress = 1;
    r.done = true;
    return;
  }
  switch (p.stage) {
    case 0:
      p.read = JsonReadWorker::Get().Read(FileFor(r.name));
      r.progress = 0.25f;
      ++p.stage;
      return;
    case 1:
      JsonReadWorker::Get().Wait(*p.read);
      if (!CheckScene(r.name, p.read->ok, p.read->error, p.read->doc)) {
        // The scenes already loaded are left alone, also when the request was to replace them.
        p.read.reset();
        Fail(r);
        return;
      }
      p.build =
          std::make_unique<SlicedBuild>(p.read->doc["objects"], FileFor(r.name).string(), true);
      r.progress = 0.5f;
      ++p.stage;
      return;
    default:
      break;
  }
  if (!p.build->Step(slice)) {
    // The build moves progress from 0.5 to 0.95: with half of it done, this gives 0.725.
    r.progress = 0.5f + 0.45f * p.build->progress();
    return;
  }
  auto objs = p.build->Take();
  // Frees the builder before the document it was given.
  p.build.reset();
  p.read.reset();
  // The old scenes live on until the new objects are fully built, and are gone before the new ones
  // wake.
  if (!r.additive) DestroyLiveScenes();
  Place(r.name, std::move(objs));
  r.progress = 1;
  r.done = true;
}

void SceneManager::Progress(LoadSlice& slice) {
  if (pending_.empty()) return;
  // One request at a time, in the order asked. It is taken out of the queue while it
  // advances, because the objects it switches on may ask for more loads and unloads.
  Pending p = std::move(pending_.front());
  pending_.erase(pending_.begin());
  Advance(p, slice);
  // Back to the front, so an unfinished request keeps its turn ahead of those added while it
  // advanced.
  if (!p.request->done) pending_.insert(pending_.begin(), std::move(p));
}

void SceneManager::DestroyLiveScenes() {
  // Empties scenes_ before anything is destroyed. If code run by the destruction asks for the
  // active scene, it gets a new one and not one that is going away.
  std::vector<std::unique_ptr<Scene>> gone = std::move(scenes_);
  scenes_.clear();
  for (auto& s : gone) DestroyScene(*s);
}

void SceneManager::DestroyScene(Scene& s) {
  s.unloading_ = true;
  // Looks at the list anew each time, since destroying an object may change it. If the destroyed
  // root is still last, it is taken out here, as the loop would otherwise pick it again.
  while (!s.roots_.empty()) {
    GameObject* r = s.roots_.back().get();
    engine_.DestroyImmediate(r);
    if (!s.roots_.empty() && s.roots_.back().get() == r) s.roots_.pop_back();
  }
}

// Pending requests are dropped without being marked done. Objects in kept_ live on until
// DestroyAll.
void SceneManager::DestroyAllButKept() {
  DestroyLiveScenes();
  pending_.clear();
}

void SceneManager::DestroyAll() {
  DestroyAllButKept();
  DestroyScene(*kept_);
}

void SceneManager::AdoptRoot(std::unique_ptr<GameObject> obj) {
  GameObject* raw = obj.get();
  activeScene()->AddRoot(std::move(obj));
  // Placed in the scene first and only then switched on, as with the objects of a loaded scene.
  GameObject::ActivateBatch({raw});
}

void SceneManager::MoveToKept(GameObject* obj) {
  if (!obj) return;
  // Only a root can be taken out of a scene, so a child is cut loose from its parent first. A
  // child of a kept object ends up as a root of the kept scene, and the check below then returns.
  if (obj->parentObject()) obj->SetParentObject(nullptr, true);
  Scene* from = obj->scene();
  if (!from || from == kept_.get()) return;
  auto owned = from->RemoveRoot(obj);
  if (owned) kept_->AddRoot(std::move(owned));
}

}  // namespace eng
