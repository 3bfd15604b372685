#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "platform/audio/AudioClip.h"

namespace eng {

// The game's sounds by name: "Coin" is <root>/Coin.json, "Muzyka/Battle" is
// <root>/Muzyka/Battle.json, synthesised on first use (see SoundSynth) and shared after that.
// A missing or broken file logs one line (file and field) and gives nullptr, once per name: the
// caller plays nothing and the game goes on. Safe to call from loader threads.
class SoundLibrary {
 public:
  explicit SoundLibrary(std::string rootDir);

  std::shared_ptr<AudioClip> Load(const std::string& name);

  std::string PathFor(const std::string& name) const;
  const std::string& Root() const { return root_; }
  // Forgets everything, failures included (so a fixed file is read again).
  void Clear();
  size_t CachedCount() const;

 private:
  std::shared_ptr<AudioClip> LoadUncached(const std::string& name) const;

  std::string root_;
  mutable std::mutex mutex_;
  std::map<std::string, std::shared_ptr<AudioClip>> cache_;  // nullptr: known to fail
};

}  // namespace eng
