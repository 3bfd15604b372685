#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundCache.h"

namespace eng {

// The game's sounds by name: "Coin" is <root>/Coin.json, "Muzyka/Battle" is
// <root>/Muzyka/Battle.json, synthesised on first use (see SoundSynth) and shared after that.
// A missing or broken file logs one line (file and field) and gives nullptr, once per name: the
// caller plays nothing and the game goes on. Safe to call from loader threads: a sound another
// thread is making is waited for, never made twice at once.
class SoundLibrary {
 public:
  explicit SoundLibrary(std::string rootDir);
  ~SoundLibrary();

  std::shared_ptr<AudioClip> Load(const std::string& name);
  // Whether Load would return at once.
  bool IsReady(const std::string& name) const;

  // Keeps rendered sounds in `cache` from now on (read first, written after rendering).
  void SetCache(SoundCache cache);
  // Makes every sound of the folder on background threads, so that the game finds them
  // ready; a sound asked for meanwhile is made by whoever asks first, and waited for by
  // whoever asks while it is being made.
  void PrepareAll();
  // Blocks until PrepareAll has made every sound. A headless run waits here before its
  // first frame: it hands sounds over on fixed frames, so it would otherwise wait inside one.
  void WaitUntilPrepared();
  // Every name PrepareAll makes ("Coin", "Muzyka/Battle").
  std::vector<std::string> SoundNames() const;

  std::string PathFor(const std::string& name) const;
  const std::string& Root() const { return root_; }
  // Forgets everything, failures included (so a fixed file is read again).
  void Clear();
  size_t CachedCount() const;

  // Called on the thread that is about to synthesise `name` (not for sounds read from the
  // disk cache): tests hold a synthesis there.
  void SetBeforeRender(std::function<void(const std::string&)> hook);

 private:
  std::shared_ptr<AudioClip> LoadUncached(const std::string& name);
  void StopPreparing();
  // Entries for the disk cache are written on a thread of their own: a frame that made a
  // sound must not wait for the disk.
  void Keep(std::string key, std::shared_ptr<const AudioClip> clip);
  void WriteKept();

  std::string root_;
  SoundCache disk_;
  std::function<void(const std::string&)> beforeRender_;
  mutable std::mutex mutex_;
  std::condition_variable made_;                             // a sound in `making_` is done
  std::map<std::string, std::shared_ptr<AudioClip>> cache_;  // nullptr: known to fail
  std::set<std::string> making_;
  std::deque<std::string> toPrepare_;  // smallest file first
  bool stop_ = false;
  std::vector<std::thread> preparers_;
  std::condition_variable keepWork_;
  std::vector<std::pair<std::string, std::shared_ptr<const AudioClip>>> toKeep_;
  std::thread keeper_;
};

}  // namespace eng
