/*
 * Checks the order, replacement, outcomes and shutdown of writes handed to a background writer.
 * Most tests give the writer a fake disk that blocks inside its write function until opened, which
 * pins down what is under way and what still waits. The usual path is to submit, wait for the
 * first write to start, submit more, open the disk and compare what it recorded. The last test
 * uses the default write function on real files.
 */
#include "platform/io/BackgroundFileWriter.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "platform/io/AtomicFile.h"

namespace eng {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

Bytes B(const std::string& s) { return Bytes(s.begin(), s.end()); }

// A disk that writes only when told to, and remembers what it wrote in which order.
class SlowDisk {
 public:
  // The returned function keeps a pointer to this disk, so the disk must outlive the writer; the
  // tests declare it first. A call counts itself as started before it blocks, and "bad" is
  // recorded before it fails.
  BackgroundFileWriter::WriteFn Fn() {
    return [this](const fs::path& path, std::span<const uint8_t> bytes, std::string* error) {
      std::unique_lock lock(mutex_);
      started_ += 1;
      changed_.notify_all();
      changed_.wait(lock, [this] { return open_; });
      const std::string text(bytes.begin(), bytes.end());
      written_.push_back(path.filename().string() + "=" + text);
      if (text == "bad") {
        *error = "disk full";
        return false;
      }
      return true;
    };
  }
  // Returns once n writes have entered the function, though they may still be blocked there.
  void WaitForStart(int n) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return started_ >= n; });
  }
  // Stays open from then on: later writes pass without waiting.
  void Open() {
    std::lock_guard lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }
  std::vector<std::string> Written() {
    std::lock_guard lock(mutex_);
    return written_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool open_ = false;
  int started_ = 0;
  std::vector<std::string> written_;
};

TEST(BackgroundFileWriter, WritesLandInOrderAndANewerOneReplacesOneStillWaiting) {
  SlowDisk disk;
  BackgroundFileWriter writer(disk.Fn());
  const uint64_t first = writer.Submit("profile", B("1"));
  disk.WaitForStart(1);  // the first is under way; the next ones wait
  writer.Submit("profile", B("2"));
  writer.Submit("other", B("x"));
  // This replaces the waiting "2" and lands behind "x", so four submits give three writes and
  // three outcomes.
  const uint64_t last = writer.Submit("profile", B("3"));
  EXPECT_TRUE(writer.Pending("profile"));
  disk.Open();
  writer.WaitIdle();
  EXPECT_FALSE(writer.Pending("profile"));
  EXPECT_EQ(disk.Written(), (std::vector<std::string>{"profile=1", "other=x", "profile=3"}));

  const auto outcomes = writer.TakeOutcomes();
  ASSERT_EQ(outcomes.size(), 3u);
  EXPECT_EQ(outcomes.front().ticket, first);
  EXPECT_EQ(outcomes.back().ticket, last);
  EXPECT_TRUE(writer.TakeOutcomes().empty()) << "each outcome is told once";
}

TEST(BackgroundFileWriter, AFailureComesBackWithItsReason) {
  SlowDisk disk;
  disk.Open();
  BackgroundFileWriter writer(disk.Fn());
  writer.Submit("profile", B("bad"));
  // Without this wait "good" could replace "bad" while it was still queued, and no failure would
  // be reported.
  writer.WaitIdle();
  writer.Submit("profile", B("good"));
  writer.WaitIdle();
  const auto outcomes = writer.TakeOutcomes();
  ASSERT_EQ(outcomes.size(), 2u);
  EXPECT_FALSE(outcomes[0].ok);
  EXPECT_EQ(outcomes[0].error, "disk full");
  EXPECT_TRUE(outcomes[1].ok);
}

TEST(BackgroundFileWriter, NothingWaitingIsLostWhenTheWriterGoes) {
  SlowDisk disk;
  {
    BackgroundFileWriter writer(disk.Fn());
    writer.Submit("profile", B("1"));
    disk.WaitForStart(1);
    writer.Submit("profile", B("2"));
    // The disk must open before the closing brace, since the writer's destructor finishes the
    // queued write and would otherwise block for ever.
    disk.Open();
  }  // as at quit: no wait by hand
  EXPECT_EQ(disk.Written(), (std::vector<std::string>{"profile=1", "profile=2"}));
}

TEST(BackgroundFileWriter, WritesRealFilesAtomically) {
  const fs::path dir =
      fs::temp_directory_path() / ("background-writer-test-" + std::to_string(::getpid()) + "-" +
                                   std::to_string(std::random_device{}()));
  fs::create_directories(dir);
  {
    BackgroundFileWriter writer;
    // How many of these reach the disk depends on timing; only the last contents are certain.
    for (const char* text : {"one", "two", "three"}) writer.Submit(dir / "f", B(text));
    writer.WaitIdle();
  }
  std::string err;
  EXPECT_EQ(ReadFileBytes(dir / "f", 100, &err), B("three"));
  EXPECT_FALSE(fs::exists(TempPathFor(dir / "f")));
  fs::remove_all(dir);
}

}  // namespace
}  // namespace eng
