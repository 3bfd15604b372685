#pragma once
// Animation data by name, loaded once and shared: clips from assets/anim/clips/,
// state machines from assets/anim/controllers/, skeletons from assets/anim/skeletons/.
// A name that fails to load is logged once and then answers null.
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>

#include "platform/core/Engine.h"

namespace eng {

class AnimationClip;
class AnimatorController;
class SkeletonData;

class AnimLibrary : public EngineService {
 public:
  explicit AnimLibrary(Engine& engine);
  static AnimLibrary& Get();

  std::shared_ptr<const AnimationClip> Clip(const std::string& name);
  std::shared_ptr<const AnimatorController> Controller(const std::string& name);
  std::shared_ptr<const SkeletonData> Skeleton(const std::string& name);

  // Data made in code or read from a text, under a name (replacing what was there);
  // the text readers return null, logged, when the text is not usable.
  void AddClip(const std::string& name, std::shared_ptr<const AnimationClip> clip);
  void AddController(const std::string& name, std::shared_ptr<const AnimatorController> c);
  void AddSkeleton(const std::string& name, std::shared_ptr<const SkeletonData> data);
  std::shared_ptr<const AnimationClip> AddClipJson(const std::string& name,
                                                   const std::string& text);
  std::shared_ptr<const AnimatorController> AddControllerJson(const std::string& name,
                                                              const std::string& text);
  std::shared_ptr<const SkeletonData> AddSkeletonJson(const std::string& name,
                                                      const std::string& text);

  std::filesystem::path FileFor(const char* folder, const std::string& name) const;
  void Clear();

 private:
  template <class T>
  using Cache = std::unordered_map<std::string, std::shared_ptr<const T>>;

  using Json = nlohmann::json;
  std::shared_ptr<const AnimationClip> ParseClip(const std::string& name, const Json& doc,
                                                 const std::string& file);
  std::shared_ptr<const AnimatorController> ParseController(const std::string& name,
                                                            const Json& doc,
                                                            const std::string& file);
  std::shared_ptr<const SkeletonData> ParseSkeleton(const std::string& name, const Json& doc,
                                                    const std::string& file);
  // Null document (and one log line) when the name is bad or the file unreadable.
  bool ReadFile(const char* folder, const std::string& name, Json& doc, std::string& file);
  static bool ParseText(const std::string& name, const std::string& text, Json& doc);

  Engine& engine_;
  Cache<AnimationClip> clips_;
  Cache<AnimatorController> controllers_;
  Cache<SkeletonData> skeletons_;
};

}  // namespace eng
