/*
 * Answers lookups from one map per kind of data and fills the maps on demand. A miss goes through
 * ReadFile to a Parse function, which gives the reader a fresh AnimLoadContext, and the result is
 * stored even when it is null. Reading a state machine calls back into Clip(), so its clips land
 * in the clip map on the way. The Add functions write to the same maps, which is why added data
 * takes the place of a file with the same name. The maps have no lock of their own.
 */
#include "platform/anim/AnimLibrary.h"

#include "platform/anim/AnimJson.h"
#include "platform/anim/AnimLoadContext.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/SkeletonData.h"
#include "platform/anim/SkeletonJson.h"
#include "platform/core/Log.h"
#include "platform/core/ObjectBuilder.h"

namespace eng {
namespace {

// Checks the path part by part: "doors/Lid" passes, "../Lid" and "doors/../Lid" do not. Only a
// whole part counts, so "a..b" is allowed.
bool ValidName(const std::string& name) {
  // Names are files inside the animation folders, never a way out of them.
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
  for (const auto& part : std::filesystem::path(name)) {
    if (part == "..") return false;
  }
  return true;
}

// Calls parse only when the name has no entry yet. A stored null is an entry too, so a name that
// failed is not tried again until it is replaced or the library is cleared.
template <class T, class Parse>
std::shared_ptr<const T> Cached(std::unordered_map<std::string, std::shared_ptr<const T>>& cache,
                                const std::string& name, Parse parse) {
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  std::shared_ptr<const T> value = parse();
  // Looks the name up afresh instead of keeping a position from before parse(), which may itself
  // add entries to the library.
  cache[name] = value;  // a failure is remembered, so it is logged once
  return value;
}

}  // namespace

AnimLibrary::AnimLibrary(Engine& engine) : engine_(engine) {}

AnimLibrary& AnimLibrary::Get() { return Engine::Get().Service<AnimLibrary>(); }

// FileFor("clips", "doors/Lid") gives anim/clips/doors/Lid.json under the assets folder. The name
// is not checked here; ReadFile does that first.
std::filesystem::path AnimLibrary::FileFor(const char* folder, const std::string& name) const {
  return engine_.assetsDir() / "anim" / folder / (name + ".json");
}

// Sets file once the name has passed, and the Parse functions use it to label their messages. Each
// way of failing logs its own line, so callers just return null.
bool AnimLibrary::ReadFile(const char* folder, const std::string& name, Json& doc,
                           std::string& file) {
  if (!ValidName(name)) {
    Log::Error("animation data '", name, "' (", folder, ") not loaded: not a valid name");
    return false;
  }
  std::filesystem::path path = FileFor(folder, name);
  file = path.string();
  std::string error;
  if (!ObjectBuilder::ReadJsonFile(path, doc, error)) {
    Log::Error("animation data '", name, "' not loaded: ", error);
    return false;
  }
  return true;
}

bool AnimLibrary::ParseText(const std::string& name, const std::string& text, Json& doc) {
  // The last argument turns exceptions off: malformed text gives a discarded value, which is
  // tested next.
  doc = Json::parse(text, nullptr, false);
  if (doc.is_discarded()) {
    Log::Error("animation data '", name, "' not loaded: not valid JSON");
    return false;
  }
  return true;
}

// Here file is only a label for messages and need not be a path; AddClipJson passes "clip 'NAME'".
std::shared_ptr<const AnimationClip> AnimLibrary::ParseClip(const std::string& name,
                                                            const Json& doc,
                                                            const std::string& file) {
  AnimLoadContext ctx(file);
  return AnimJson::ReadClip(doc, name, ctx);
}

std::shared_ptr<const AnimatorController> AnimLibrary::ParseController(const std::string& name,
                                                                       const Json& doc,
                                                                       const std::string& file) {
  AnimLoadContext ctx(file);
  // Clips are resolved while the state machine is read, and its states keep the pointers. Clips
  // made in code must therefore be added first, and replacing one later does not change a state
  // machine already read.
  return AnimJson::ReadController(doc, name, ctx,
                                  [this](const std::string& clip) { return Clip(clip); });
}

std::shared_ptr<const SkeletonData> AnimLibrary::ParseSkeleton(const std::string& name,
                                                               const Json& doc,
                                                               const std::string& file) {
  AnimLoadContext ctx(file);
  return SkeletonJson::Read(doc, name, ctx);
}

// May return null. A clip added under this name is returned without looking for a file, and it
// also replaces an earlier failure.
std::shared_ptr<const AnimationClip> AnimLibrary::Clip(const std::string& name) {
  return Cached(clips_, name, [&]() -> std::shared_ptr<const AnimationClip> {
    Json doc;
    std::string file;
    return ReadFile("clips", name, doc, file) ? ParseClip(name, doc, file) : nullptr;
  });
}

std::shared_ptr<const AnimatorController> AnimLibrary::Controller(const std::string& name) {
  return Cached(controllers_, name, [&]() -> std::shared_ptr<const AnimatorController> {
    Json doc;
    std::string file;
    return ReadFile("controllers", name, doc, file) ? ParseController(name, doc, file) : nullptr;
  });
}

std::shared_ptr<const SkeletonData> AnimLibrary::Skeleton(const std::string& name) {
  return Cached(skeletons_, name, [&]() -> std::shared_ptr<const SkeletonData> {
    Json doc;
    std::string file;
    return ReadFile("skeletons", name, doc, file) ? ParseSkeleton(name, doc, file) : nullptr;
  });
}

// Users of the earlier clip keep it through their own pointers; only later lookups see the new
// one. Adding null makes the name answer null without trying the file.
void AnimLibrary::AddClip(const std::string& name, std::shared_ptr<const AnimationClip> clip) {
  clips_[name] = std::move(clip);
}

void AnimLibrary::AddController(const std::string& name,
                                std::shared_ptr<const AnimatorController> c) {
  controllers_[name] = std::move(c);
}

void AnimLibrary::AddSkeleton(const std::string& name, std::shared_ptr<const SkeletonData> data) {
  skeletons_[name] = std::move(data);
}

// Stores the clip only if it could be read, so a bad text leaves the earlier entry in place. The
// name is a plain key here and does not pass through ValidName, as no file is opened.
std::shared_ptr<const AnimationClip> AnimLibrary::AddClipJson(const std::string& name,
                                                              const std::string& text) {
  Json doc;
  auto clip = ParseText(name, text, doc) ? ParseClip(name, doc, "clip '" + name + "'") : nullptr;
  if (clip) AddClip(name, clip);
  return clip;
}

// Clips named in the text are looked up during this call, so add them beforehand.
std::shared_ptr<const AnimatorController> AnimLibrary::AddControllerJson(const std::string& name,
                                                                         const std::string& text) {
  Json doc;
  auto c = ParseText(name, text, doc) ? ParseController(name, doc, "state machine '" + name + "'")
                                      : nullptr;
  if (c) AddController(name, c);
  return c;
}

std::shared_ptr<const SkeletonData> AnimLibrary::AddSkeletonJson(const std::string& name,
                                                                 const std::string& text) {
  Json doc;
  auto s =
      ParseText(name, text, doc) ? ParseSkeleton(name, doc, "skeleton '" + name + "'") : nullptr;
  if (s) AddSkeleton(name, s);
  return s;
}

// Also forgets remembered failures, so the next lookup tries the file again. Data added from code
// is dropped too and has to be added again, while pointers already handed out stay valid.
void AnimLibrary::Clear() {
  clips_.clear();
  controllers_.clear();
  skeletons_.clear();
}

}  // namespace eng
