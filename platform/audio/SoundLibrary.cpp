#include "platform/audio/SoundLibrary.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/audio/AudioLog.h"
#include "platform/audio/SoundSynth.h"
#include "platform/core/JsonText.h"

namespace eng {

namespace {

// Names come from game data; keep them inside the sound folder.
bool IsSafeName(const std::string& name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
  std::istringstream parts(name);
  std::string part;
  while (std::getline(parts, part, '/')) {
    if (part.empty() || part == "." || part == "..") return false;
  }
  return name.back() != '/';
}

}  // namespace

SoundLibrary::SoundLibrary(std::string rootDir) : root_(std::move(rootDir)) {
  while (root_.size() > 1 && root_.back() == '/') root_.pop_back();
}

std::string SoundLibrary::PathFor(const std::string& name) const {
  return root_ + "/" + name + ".json";
}

std::shared_ptr<AudioClip> SoundLibrary::Load(const std::string& name) {
  // Synthesis runs under the lock: two loaders asking for the same music must not both build it.
  std::lock_guard lock(mutex_);
  const auto it = cache_.find(name);
  if (it != cache_.end()) return it->second;
  auto clip = LoadUncached(name);
  cache_.emplace(name, clip);
  return clip;
}

std::shared_ptr<AudioClip> SoundLibrary::LoadUncached(const std::string& name) const {
  if (!IsSafeName(name)) {
    AudioLogError("bad sound name '" + name + "' (a path inside " + root_ + ", no '..')");
    return nullptr;
  }
  const std::string path = PathFor(name);
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    AudioLogError(path + ": no such sound file");
    return nullptr;
  }
  std::stringstream text;
  text << in.rdbuf();
  nlohmann::json sound;
  std::string error;
  if (!ParseJsonText(text.str(), path, sound, error)) {
    AudioLogError(error);
    return nullptr;
  }
  try {
    auto samples = SoundSynth::Render(sound);
    return AudioClip::Create(name, 1, SoundSynth::kSampleRate, std::move(samples));
  } catch (const SoundFieldError& e) {
    AudioLogError(path + ": field '" + e.field + "': " + e.what());
  } catch (const std::exception& e) {
    AudioLogError(path + ": " + e.what());
  }
  return nullptr;
}

void SoundLibrary::Clear() {
  std::lock_guard lock(mutex_);
  cache_.clear();
}

size_t SoundLibrary::CachedCount() const {
  std::lock_guard lock(mutex_);
  return cache_.size();
}

}  // namespace eng
