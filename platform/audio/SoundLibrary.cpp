/*
 * Turns sound names into shared clips, taking them from memory, then from the disk cache, and
 * otherwise rendering them from their JSON files. Load serves both the game and the background
 * threads of PrepareAll; making_ and made_ let threads that want the same name wait for one maker.
 * Freshly rendered samples go through Keep to a writer thread. mutex_ guards the maps and queues
 * but is released for the slow work of reading, rendering and writing.
 */
#include "platform/audio/SoundLibrary.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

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
  // getline yields no empty part after a trailing slash, so "Muzyka/" passes the loop and is
  // refused here.
  return name.back() != '/';
}

// The mixer's settings live beside the sounds but are not one.
constexpr const char* kNotASound = "mixer";

// Two threads: the game's own requests take a third, and the other cores stay free.
constexpr int kPreparers = 2;

}  // namespace

SoundLibrary::SoundLibrary(std::string rootDir) : root_(std::move(rootDir)) {
  while (root_.size() > 1 && root_.back() == '/') root_.pop_back();
}

SoundLibrary::~SoundLibrary() { StopPreparing(); }

std::string SoundLibrary::PathFor(const std::string& name) const {
  return root_ + "/" + name + ".json";
}

// Loading threads read disk_ without mutex_, so set it before PrepareAll or a Load on another
// thread.
void SoundLibrary::SetCache(SoundCache cache) { disk_ = std::move(cache); }

void SoundLibrary::SetBeforeRender(std::function<void(const std::string&)> hook) {
  beforeRender_ = std::move(hook);
}

std::shared_ptr<AudioClip> SoundLibrary::Load(const std::string& name) {
  std::unique_lock lock(mutex_);
  for (;;) {
    const auto it = cache_.find(name);
    if (it != cache_.end()) return it->second;
    if (!making_.count(name)) break;
    // made_ signals that some sound is done, not necessarily this one, so the loop looks again
    // after waking.
    made_.wait(lock);
  }
  making_.insert(name);
  lock.unlock();
  auto clip = LoadUncached(name);
  lock.lock();
  // The name leaves making_ and enters cache_ under one lock, so no other thread can find it in
  // neither and make it again.
  making_.erase(name);
  cache_.emplace(name, clip);
  made_.notify_all();
  return clip;
}

// Also true for a name that failed, since its null entry is in cache_.
bool SoundLibrary::IsReady(const std::string& name) const {
  std::lock_guard lock(mutex_);
  return cache_.count(name) > 0;
}

std::shared_ptr<AudioClip> SoundLibrary::LoadUncached(const std::string& name) {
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
  const std::string bytes = text.str();
  const std::string key = SoundCache::KeyOf(bytes);
  if (auto kept = disk_.Read(key)) {
    return AudioClip::Create(name, 1, SoundSynth::kSampleRate, std::move(*kept));
  }
  nlohmann::json sound;
  std::string error;
  if (!ParseJsonText(bytes, path, sound, error)) {
    AudioLogError(error);
    return nullptr;
  }
  try {
    if (beforeRender_) beforeRender_(name);
    auto clip = AudioClip::Create(name, 1, SoundSynth::kSampleRate, SoundSynth::Render(sound));
    if (clip && disk_.enabled()) Keep(key, clip);
    return clip;
  } catch (const SoundFieldError& e) {
    AudioLogError(path + ": field '" + e.field + "': " + e.what());
  } catch (const std::exception& e) {
    AudioLogError(path + ": " + e.what());
  }
  return nullptr;
}

std::vector<std::string> SoundLibrary::SoundNames() const {
  std::vector<std::pair<uintmax_t, std::string>> found;
  std::error_code ec;
  const std::filesystem::path root(root_);
  for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (!it->is_regular_file(ec) || it->path().extension() != ".json") continue;
    std::string name = it->path().lexically_relative(root).replace_extension().generic_string();
    // Only mixer.json in the root matches; one in a subfolder would be named "sub/mixer" and count
    // as a sound.
    if (name == kNotASound) continue;
    found.emplace_back(it->file_size(ec), std::move(name));
  }
  std::sort(found.begin(), found.end());
  std::vector<std::string> names;
  for (auto& f : found) names.push_back(std::move(f.second));
  return names;
}

void SoundLibrary::PrepareAll() {
  std::vector<std::string> names = SoundNames();
  std::lock_guard guard(mutex_);
  // A second call does nothing while the first call's threads are held here. Once
  // WaitUntilPrepared has taken them, a new call goes through the folder again, and sounds already
  // in cache_ return at once.
  if (!preparers_.empty()) return;
  toPrepare_.assign(names.begin(), names.end());
  // One thread starts from the smallest sounds, which the first frames ask for at once,
  // the other from the largest (the tunes), which take longest to make.
  for (int i = 0; i < kPreparers; ++i) {
    const bool smallestFirst = i % 2 == 0;
    preparers_.emplace_back([this, smallestFirst] {
      std::unique_lock lock(mutex_);
      while (!stop_ && !toPrepare_.empty()) {
        std::string name;
        if (smallestFirst) {
          name = std::move(toPrepare_.front());
          toPrepare_.pop_front();
        } else {
          name = std::move(toPrepare_.back());
          toPrepare_.pop_back();
        }
        // Load locks mutex_ itself, so still holding it here would deadlock.
        lock.unlock();
        Load(name);
        lock.lock();
      }
    });
  }
}

void SoundLibrary::WaitUntilPrepared() {
  // The preparers end once the list is empty; joining them is waiting for the last sound.
  std::vector<std::thread> running;
  {
    std::lock_guard lock(mutex_);
    // The threads are taken out under the lock but joined without it, since they need mutex_ to
    // finish. StopPreparing then has no thread to join twice.
    running.swap(preparers_);
  }
  for (auto& t : running) t.join();
}

void SoundLibrary::StopPreparing() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  // Each preparer finishes the sound it is on before it sees stop_. They must end before keeper_
  // is looked at, because their Load can call Keep, which may start it.
  for (auto& t : preparers_) t.join();
  preparers_.clear();
  // What was made is still written, so the next launch finds it.
  keepWork_.notify_all();
  if (keeper_.joinable()) keeper_.join();
}

void SoundLibrary::Keep(std::string key, std::shared_ptr<const AudioClip> clip) {
  std::lock_guard lock(mutex_);
  toKeep_.emplace_back(std::move(key), std::move(clip));
  // The writer starts with the first sound to keep, so a run that finds all its sounds on disk
  // creates no such thread.
  if (!keeper_.joinable()) keeper_ = std::thread([this] { WriteKept(); });
  keepWork_.notify_one();
}

void SoundLibrary::WriteKept() {
  std::unique_lock lock(mutex_);
  for (;;) {
    keepWork_.wait(lock, [this] { return stop_ || !toKeep_.empty(); });
    // Only an empty queue ends the thread: with stop_ set, entries still waiting here are written
    // first.
    if (toKeep_.empty()) return;
    auto [key, clip] = std::move(toKeep_.front());
    toKeep_.erase(toKeep_.begin());
    lock.unlock();
    disk_.Write(key, clip->Samples());
    lock.lock();
  }
}

void SoundLibrary::Clear() {
  std::lock_guard lock(mutex_);
  // Clips in use elsewhere live on through their own shared_ptr.
  cache_.clear();
}

size_t SoundLibrary::CachedCount() const {
  std::lock_guard lock(mutex_);
  return cache_.size();
}

}  // namespace eng
