#include "platform/io/BackgroundFileWriter.h"

#include <algorithm>
#include <utility>

#include "platform/io/AtomicFile.h"

namespace eng {
namespace {
// Outcomes nobody collects are not kept without end; the newest matter most.
constexpr size_t kMaxOutcomes = 64;
}  // namespace

BackgroundFileWriter::BackgroundFileWriter(WriteFn write)
    : write_(write ? std::move(write) : WriteFn(&WriteFileAtomically)),
      thread_([this] { Run(); }) {}

BackgroundFileWriter::~BackgroundFileWriter() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

uint64_t BackgroundFileWriter::Submit(std::filesystem::path path, std::vector<uint8_t> bytes) {
  uint64_t ticket;
  {
    std::lock_guard lock(mutex_);
    ticket = nextTicket_++;
    // Only the newest contents of a file matter; an older one not yet started is dropped,
    // and the newer goes to the back so that writes still land in the order made.
    std::erase_if(waiting_, [&](const Job& j) { return j.path == path; });
    waiting_.push_back({ticket, std::move(path), std::move(bytes)});
  }
  wake_.notify_one();
  return ticket;
}

void BackgroundFileWriter::WaitIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return waiting_.empty() && !busy_; });
}

std::vector<BackgroundFileWriter::Outcome> BackgroundFileWriter::TakeOutcomes() {
  std::lock_guard lock(mutex_);
  return std::exchange(outcomes_, {});
}

bool BackgroundFileWriter::Pending(const std::filesystem::path& path) const {
  std::lock_guard lock(mutex_);
  if (busy_ && writing_ == path) return true;
  return std::any_of(waiting_.begin(), waiting_.end(),
                     [&](const Job& j) { return j.path == path; });
}

void BackgroundFileWriter::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    // Stopping still writes what is waiting.
    wake_.wait(lock, [this] { return stop_ || !waiting_.empty(); });
    if (waiting_.empty()) return;
    Job job = std::move(waiting_.front());
    waiting_.pop_front();
    busy_ = true;
    writing_ = job.path;
    lock.unlock();

    Outcome outcome{job.ticket, job.path, false, {}};
    outcome.ok = write_(job.path, job.bytes, &outcome.error);

    lock.lock();
    busy_ = false;
    writing_.clear();
    if (outcomes_.size() >= kMaxOutcomes) outcomes_.erase(outcomes_.begin());
    outcomes_.push_back(std::move(outcome));
    idle_.notify_all();
  }
}

}  // namespace eng
