#pragma once
// Writes small files (the profile) on a thread of its own, so that a save costs the frame
// only the copy of its bytes: the disk's flush, which can take tens of milliseconds, waits
// on the writer instead. Each file goes through WriteFileAtomically, so a process killed at
// any moment leaves the last completed write (or, during the rename, the one before it).
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace eng {

class BackgroundFileWriter {
 public:
  // How one file is written; the atomic write unless a test puts its own.
  using WriteFn =
      std::function<bool(const std::filesystem::path&, std::span<const uint8_t>, std::string*)>;

  struct Outcome {
    uint64_t ticket = 0;
    std::filesystem::path path;
    bool ok = false;
    std::string error;  // why it failed
  };

  explicit BackgroundFileWriter(WriteFn write = {});
  // Writes everything still waiting before the thread ends: quitting loses no save.
  ~BackgroundFileWriter();
  BackgroundFileWriter(const BackgroundFileWriter&) = delete;
  BackgroundFileWriter& operator=(const BackgroundFileWriter&) = delete;

  // Hands `bytes` to the writer and returns at once. Writes land in the order they were
  // handed over; a write of the same file still waiting is dropped for this newer one.
  // Returns the write's ticket (increasing).
  uint64_t Submit(std::filesystem::path path, std::vector<uint8_t> bytes);
  // Blocks until every write handed over so far has finished.
  void WaitIdle();
  // The writes finished since the last call, oldest first (dropped ones are not listed).
  // Meant for the thread that submits, which reports failures where it reports the rest.
  std::vector<Outcome> TakeOutcomes();
  // Whether a write of `path` is waiting or under way.
  bool Pending(const std::filesystem::path& path) const;

 private:
  struct Job {
    uint64_t ticket;
    std::filesystem::path path;
    std::vector<uint8_t> bytes;
  };

  void Run();

  WriteFn write_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;  // a job arrived, or stop
  std::condition_variable idle_;  // a job finished
  std::deque<Job> waiting_;
  std::filesystem::path writing_;  // the file under way; empty when none
  bool busy_ = false;
  bool stop_ = false;
  uint64_t nextTicket_ = 1;
  std::vector<Outcome> outcomes_;
  std::thread thread_;  // last: it starts once everything above exists
};

}  // namespace eng
