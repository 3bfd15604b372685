#include "director/SoundLoader.h"

#include <algorithm>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/SoundLibrary.h"

SoundLoader::SoundLoader(eng::Engine& engine)
    // The audio system is made first, so it is still there when this loader goes.
    : engine_(engine), library_(engine.Service<eng::AudioSystem>().sounds()) {
  hook_ = engine_.AddHook(eng::Phase::EndFrame, 0, [this] { EndFrame(); });
  worker_ = std::thread([this] { Worker(); });
}

SoundLoader::~SoundLoader() {
  engine_.RemoveHook(hook_);
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  worker_.join();
}

std::shared_ptr<SoundRequest> SoundLoader::LoadAsync(const std::string& name) {
  auto r = std::make_shared<SoundRequest>();
  r->name = name;
  r->frame = eng::Time::frameCount();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.push_back(r);
    pending_.push_back(r);
  }
  wake_.notify_one();
  return r;
}

size_t SoundLoader::pendingCount() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return pending_.size();
}

void SoundLoader::Worker() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
    if (stop_) return;
    std::shared_ptr<SoundRequest> r = queue_.front();
    queue_.pop_front();
    lock.unlock();
    eng::AudioClipPtr clip = library_.Load(r->name);
    lock.lock();
    r->clip = std::move(clip);
    r->loaded = true;
    finished_.notify_all();
  }
}

// Requests of earlier frames are handed over now; this frame's wait for the next one.
// Headless, a request not made yet is waited for, so that a seed plays out the same
// however fast the worker is; with a window it is handed over at the end of the frame
// it is ready in, and the frame goes on meanwhile.
void SoundLoader::EndFrame() {
  const int64_t now = eng::Time::frameCount();
  const bool waits = engine_.headless();
  std::unique_lock<std::mutex> lock(mutex_);
  for (auto& r : pending_) {
    if (r->frame >= now || (!waits && !r->loaded)) continue;
    finished_.wait(lock, [&r] { return r->loaded; });
    r->progress = 1;
    r->done = true;
  }
  std::erase_if(pending_, [](const std::shared_ptr<SoundRequest>& r) { return r->done; });
}
