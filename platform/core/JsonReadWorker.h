#pragma once
// Reads and parses the JSON files of asynchronous loads on a thread of its own, in the
// order asked, so that a frame only builds objects from what is already parsed.
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/core/Engine.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/JsonText.h"

namespace eng {

// One file's read; `doc` and `error` are the main thread's once Wait has returned.
struct JsonRead {
  std::filesystem::path path;
  Json doc;
  std::string error;  // names the file and the problem when !ok
  bool ok = false;

 private:
  friend class JsonReadWorker;
  bool finished = false;
};

class JsonReadWorker : public EngineService {
 public:
  explicit JsonReadWorker(Engine& engine);
  ~JsonReadWorker() override;
  static JsonReadWorker& Get() { return Engine::Get().Service<JsonReadWorker>(); }

  std::shared_ptr<JsonRead> Read(std::filesystem::path path);
  // Returns at once when the read is done, else waits for it.
  void Wait(JsonRead& read);

 private:
  void Run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable finished_;
  std::deque<std::shared_ptr<JsonRead>> queue_;
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace eng
