#pragma once
// Sounds loaded by name in the background: the synthesis runs on a worker thread. Headless,
// a request made in one frame is handed over at the end of the next frame, so a run with
// one seed plays out the same however fast the worker is; with a window, at the end of
// the first frame after it that finds it ready.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Engine.h"
#include "platform/core/Sequence.h"

namespace eng {
class SoundLibrary;
}  // namespace eng

// `clip` is null when the name is not a sound (the library has logged it).
struct SoundRequest : eng::AsyncState {
  std::string name;
  eng::AudioClipPtr clip;
  int64_t frame = 0;    // the frame it was asked for in
  bool loaded = false;  // the worker is done with it (guarded by the loader's lock)
};

class SoundLoader : public eng::EngineService {
 public:
  explicit SoundLoader(eng::Engine& engine);
  ~SoundLoader() override;
  static SoundLoader& Get() { return eng::Engine::Get().Service<SoundLoader>(); }

  std::shared_ptr<SoundRequest> LoadAsync(const std::string& name);
  size_t pendingCount() const;

 private:
  void Worker();
  void EndFrame();

  eng::Engine& engine_;
  eng::SoundLibrary& library_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;      // work for the worker
  std::condition_variable finished_;  // a request is loaded
  std::deque<std::shared_ptr<SoundRequest>> queue_;
  std::vector<std::shared_ptr<SoundRequest>> pending_;  // not yet handed over
  bool stop_ = false;
  int hook_ = 0;
  std::thread worker_;
};
