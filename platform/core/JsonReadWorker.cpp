/*
 * Runs a single thread that takes reads from a queue in order, parses each outside the lock and
 * publishes the result under it, where Wait sees the finished flag.
 */
#include "platform/core/JsonReadWorker.h"

#include "platform/core/ObjectBuilder.h"

namespace eng {

// thread_ is the last member declared, so the mutex, conditions and queue exist before Run starts.
JsonReadWorker::JsonReadWorker(Engine&) : thread_([this] { Run(); }) {}

JsonReadWorker::~JsonReadWorker() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

std::shared_ptr<JsonRead> JsonReadWorker::Read(std::filesystem::path path) {
  auto r = std::make_shared<JsonRead>();
  r->path = std::move(path);
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(r);
  }
  wake_.notify_one();
  return r;
}

void JsonReadWorker::Wait(JsonRead& read) {
  std::unique_lock lock(mutex_);
  finished_.wait(lock, [&] { return read.finished; });
}

void JsonReadWorker::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
    // Stopping comes before the queue: reads still waiting at shutdown are dropped, and the
    // destructor waits only for the current one.
    if (stop_) return;
    std::shared_ptr<JsonRead> r = std::move(queue_.front());
    queue_.pop_front();
    lock.unlock();
    // Only this thread touches the read until it is marked finished.
    Json doc;
    std::string error;
    const bool ok = ObjectBuilder::ReadJsonFile(r->path, doc, error);
    lock.lock();
    r->doc = std::move(doc);
    r->error = std::move(error);
    r->ok = ok;
    r->finished = true;
    finished_.notify_all();
  }
}

}  // namespace eng
