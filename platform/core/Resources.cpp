/*
 * Loads templates and data assets from JSON files by resource path and caches them. A synchronous
 * template load runs from LoadPrefab through EnterTemplate, which guards the nesting, to
 * BuildTemplate and Keep. An asynchronous one waits in pending_, is moved on by Advance at each
 * Progress call, and ends in the same Keep and the same cache. Paths that failed are put in
 * failed_, which later loads look up before they read a file. TemplateRef sits on top and asks for
 * its template on first use.
 */
#include "platform/core/Resources.h"
#include "platform/core/JsonText.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/JsonReadWorker.h"
#include "platform/core/JsonText.h"
#include "platform/core/Log.h"
#include "platform/core/ObjectBuilder.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TypeRegistry.h"

namespace eng {

Prefab::Prefab(std::string path, std::unique_ptr<GameObject> root)
    : path_(std::move(path)), root_(std::move(root)) {}
Prefab::~Prefab() = default;

TemplateRef::TemplateRef(std::shared_ptr<Prefab> prefab) : prefab_(std::move(prefab)) {
  if (prefab_) path_ = prefab_->path();
}

// Forgets the held template and the earlier failure, so that the next get() loads from the new
// path.
void TemplateRef::SetPath(std::string p) {
  path_ = std::move(p);
  prefab_.reset();
  failed_ = false;
}

Prefab* TemplateRef::get() const { return shared().get(); }

std::shared_ptr<Prefab> TemplateRef::shared() const {
  // Loads on first use and remembers a failure, so a bad reference asks once until SetPath.
  // Without an engine nothing is marked as failed, and a later call can still load.
  if (!prefab_ && !failed_ && !path_.empty() && Engine::Exists()) {
    prefab_ = Engine::Get().resources().LoadPrefab(path_);
    failed_ = !prefab_;
  }
  return prefab_;
}

GameObject* TemplateRef::root() const {
  Prefab* p = get();
  return p ? p->root() : nullptr;
}

std::shared_ptr<DataAsset> LoadDataAssetUntyped(const std::string& path) {
  if (!Engine::Exists()) return nullptr;
  return Engine::Get().resources().LoadAsset(path);
}

Resources::Resources(Engine& engine) : engine_(engine) {}
Resources::~Resources() { Clear(); }

bool Resources::ValidPath(const std::string& path) const {
  // Resource paths are names inside the resources folder, never a way out of it.
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
  // Compares whole path parts: "A/../B" is refused, while a name such as "a..b" passes.
  for (const auto& part : std::filesystem::path(path)) {
    if (part == "..") return false;
  }
  return true;
}

std::filesystem::path Resources::FileFor(const std::string& path) const {
  return engine_.assetsDir() / "resources" / (path + ".json");
}

bool Resources::Exists(const std::string& path) const {
  return ValidPath(path) && std::filesystem::exists(FileFor(path));
}

bool Resources::ReadResource(const char* kind, const std::string& path, Json& doc) {
  // A path that failed is reported once; callers that retry every frame stay quiet.
  if (failed_.count(path)) return false;
  std::string error;
  if (!ValidPath(path)) {
    error = "not a resource path";
  } else if (ObjectBuilder::ReadJsonFile(FileFor(path), doc, error)) {
    return true;
  }
  ReportFailure(kind, path, error);
  return false;
}

// Templates and data assets share failed_, so a path that failed as one kind is refused as the
// other too, until Clear.
void Resources::ReportFailure(const char* kind, const std::string& path, const std::string& error) {
  Log::Error(kind, " '", path, "' not loaded: ", error);
  failed_.insert(path);
}

bool Resources::CheckTemplate(const std::string& path, const Json& doc) const {
  if (doc.is_object() && doc.contains("object")) return true;
  Log::Error("template '", path, "' not loaded: ", FileFor(path).string(),
             ": expected an object with an entry \"object\"");
  return false;
}

std::shared_ptr<Prefab> Resources::Keep(const std::string& path, std::unique_ptr<GameObject> root) {
  // A failed build is not cached, so a Prefab made here has a root.
  if (!root) return nullptr;
  // The template's objects sit in a scene that is never live, so they never wake up.
  ObjectBuilder::AssignScene(*root, &engine_.scenes().templateScene());
  auto prefab = std::make_shared<Prefab>(path, std::move(root));
  prefabs_[path] = prefab;
  return prefab;
}

std::shared_ptr<Prefab> Resources::LoadPrefab(const std::string& path) {
  if (auto it = prefabs_.find(path); it != prefabs_.end()) return it->second;
  // A refusal here returns without marking the path: it has failed before, is part of a loop that
  // is dropped as its builds end, or is only nested too deep at this place.
  if (!EnterTemplate(path)) return nullptr;
  std::unique_ptr<GameObject> root = BuildTemplate(path);
  // Loads nested in the build have removed their own entries by now, so the last one is this path.
  loading_.pop_back();
  // A template in a cycle is dropped even if it built: it would hold a cut copy of itself.
  if (inCycle_.count(path)) root.reset();
  if (!root) {
    failed_.insert(path);
    return nullptr;
  }
  return Keep(path, std::move(root));
}

bool Resources::EnterTemplate(const std::string& path) {
  if (failed_.count(path)) return false;
  auto open = std::find(loading_.begin(), loading_.end(), path);
  if (open != loading_.end()) {
    // With A including B and B including A, loading_ is [A, B] when A is asked for again. Both go
    // into inCycle_ and the log reads "A -> B -> A". If C had started the chain, it would stand
    // before `open` and stay out of the loop.
    std::string cycle;
    for (auto it = open; it != loading_.end(); ++it) {
      cycle += *it + " -> ";
      inCycle_.insert(*it);
    }
    Log::Error("template '", path, "' not loaded: it includes itself (", cycle, path,
               "); none of these templates is loaded");
    return false;
  }
  // Sixteen templates may be open at once and the seventeenth is refused. It is not put in
  // failed_, so it can still load from a shallower place.
  if (loading_.size() >= kMaxTemplateNesting) {
    Log::Error("template '", path, "' not loaded: templates include each other more than ",
               kMaxTemplateNesting, " deep");
    return false;
  }
  loading_.push_back(path);
  return true;
}

std::unique_ptr<GameObject> Resources::BuildTemplate(const std::string& path) {
  Json doc;
  if (!ReadResource("template", path, doc)) return nullptr;
  if (!CheckTemplate(path, doc)) return nullptr;
  LoadContext ctx(FileFor(path).string());
  return ObjectBuilder::Build(doc["object"], ctx);
}

std::shared_ptr<PrefabRequest> Resources::LoadPrefabAsync(const std::string& path) {
  auto r = std::make_shared<PrefabRequest>();
  r->path = path;
  Pending p{r, nullptr, nullptr};
  // What is cached, known to fail or no resource path at all is settled without a read.
  if (!prefabs_.count(path) && !failed_.count(path) && ValidPath(path)) {
    // A request without a read is settled in Advance, so the caller gets its request back in the
    // same way and finds the result later.
    p.read = JsonReadWorker::Get().Read(FileFor(path));
  }
  pending_.push_back(std::move(p));
  return r;
}

std::shared_ptr<DataAsset> Resources::LoadAsset(const std::string& path) {
  if (auto it = assets_.find(path); it != assets_.end()) return it->second;
  Json doc;
  if (!ReadResource("data asset", path, doc)) return nullptr;
  // Asks contains() first, because operator[] on a document that isn't const would add the missing
  // entry.
  const Json* typeEntry = doc.is_object() && doc.contains("type") ? &doc["type"] : nullptr;
  std::string type = typeEntry && typeEntry->is_string() ? typeEntry->get<std::string>() : "";
  const DataAssetType* t = TypeRegistry::Get().FindDataAsset(type);
  if (!t) {
    Log::Error("data asset '", path, "' not loaded: ", FileFor(path).string(),
               ": field 'type': unknown data asset type ",
               typeEntry ? JsonPreview(*typeEntry) : std::string("(none)"));
    failed_.insert(path);
    return nullptr;
  }
  std::shared_ptr<DataAsset> asset = t->create();
  asset->SetAssetPath(path);
  LoadContext ctx(FileFor(path).string());
  ObjectBuilder::LoadFields(*asset, doc, ctx);
  if (ctx.errors() > 0) {
    // Half a table (a list cut short, a price of nothing) is worse than the built-in one.
    Log::Warning("data asset '", path, "': ", ctx.errors(),
                 " bad field(s), see above; its built-in defaults are used instead");
    // Starts again from a new object, since LoadFields may already have changed some fields of the
    // first. The default asset is cached like a good one, so the file isn't read again while it
    // stays cached.
    asset = t->create();
    asset->SetAssetPath(path);
  }
  assets_[path] = asset;
  return asset;
}

int Resources::UnloadUnusedAssets() {
  int released = 0;
  for (auto it = prefabs_.begin(); it != prefabs_.end();) {
    // A count of 1 means that only the cache holds it; a TemplateRef that has resolved counts as a
    // user. Templates go before assets, so an asset held only by a template released here can go
    // in the same call.
    if (it->second.use_count() == 1) {
      it = prefabs_.erase(it);
      ++released;
    } else {
      ++it;
    }
  }
  for (auto it = assets_.begin(); it != assets_.end();) {
    if (it->second.use_count() == 1) {
      it = assets_.erase(it);
      ++released;
    } else {
      ++it;
    }
  }
  return released;
}

// Asynchronous loads finish at the end of the frame after the one that asked, or later
// when their objects take more than that frame's slice to build.
bool Resources::Advance(Pending& p, LoadSlice& slice) {
  PrefabRequest& r = *p.request;
  // A request below 0.5 is only marked, and the work starts at the next call. Later values never
  // fall below 0.5, so this step isn't taken twice.
  if (r.progress < 0.5f) {
    r.progress = 0.5f;
    return false;
  }
  if (!p.build) {
    auto cached = prefabs_.find(r.path);
    // Without a read the path was cached, failed or invalid when it was asked for. LoadPrefab then
    // returns quickly, unless the cached template was unloaded in between, in which case it is
    // loaded here in one go.
    if (cached != prefabs_.end() || !p.read) {
      r.asset = cached != prefabs_.end() ? cached->second : LoadPrefab(r.path);
      r.progress = 1;
      r.done = true;
      return true;
    }
    // The reader's thread fills in the result, so ok, error and doc may be looked at only after
    // this wait.
    JsonReadWorker::Get().Wait(*p.read);
    if (!p.read->ok || !CheckTemplate(r.path, p.read->doc)) {
      if (!p.read->ok && !failed_.count(r.path)) ReportFailure("template", r.path, p.read->error);
      r.progress = 1;
      r.done = true;
      return true;
    }
    p.build = std::make_unique<SlicedBuild>(p.read->doc["object"], FileFor(r.path).string(), false);
  } else if (slice.spent()) {
    return false;
  }
  if (!p.build->Step(slice)) {
    // Building covers 0.5 to 0.95, so half the objects give 0.725; 1 is left for a request that is
    // done.
    r.progress = 0.5f + 0.45f * p.build->progress();
    return false;
  }
  auto roots = p.build->Take();
  // The builder goes before the document it was given, so the JSON outlives it.
  p.build.reset();
  p.read.reset();
  // A synchronous load of the same path may have come first.
  auto cached = prefabs_.find(r.path);
  if (cached != prefabs_.end()) {
    r.asset = cached->second;
  } else if (inCycle_.count(r.path) || failed_.count(r.path)) {
    // Its templates turned out to include it: none of the loop is kept.
    failed_.insert(r.path);
  } else {
    r.asset = Keep(r.path, roots.empty() ? nullptr : std::move(roots.front()));
  }
  r.progress = 1;
  r.done = true;
  return true;
}

void Resources::Progress(LoadSlice& slice) {
  // Building a template runs no game code, so nothing can ask for more loads meanwhile.
  std::erase_if(pending_, [&](Pending& p) { return Advance(p, slice); });
}

// Failed paths may be tried again after this. Requests still waiting are dropped without being
// marked done.
void Resources::Clear() {
  failed_.clear();
  inCycle_.clear();
  pending_.clear();
  prefabs_.clear();
  assets_.clear();
}

// Needs a prefab with a root, since the pointer is followed without a check.
GameObject* Instantiate(const Prefab& prefab, Vec3 position, Quat rotation, Transform* parent) {
  return Instantiate(*prefab.root(), position, rotation, parent);
}

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
  return Instantiate(*prefab.root(), parent, false);
}

}  // namespace eng
