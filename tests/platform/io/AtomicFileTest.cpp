/*
 * Checks atomic saves, bounded reads and the moving aside of damaged files against a real
 * temporary folder. The fixture gives each test its own folder and one target path, with helpers
 * to write a file, read it back and list what the folder holds. The tests set up a state on disk,
 * call the function under test, then check its result, its error text and what is left in the
 * folder. The full listing matters as much as the contents, since it shows a forgotten temporary
 * file or an unexpected backup.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform/io/AtomicFile.h"

namespace eng {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

Bytes B(const std::string& s) { return Bytes(s.begin(), s.end()); }

class AtomicFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    // The process id and a random number keep runs at the same time out of each other's folders.
    dir_ = fs::temp_directory_path() /
           ("atomic-file-test-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
    fs::create_directories(dir_);
    file_ = dir_ / "Data_KV7.XML";
  }
  // A failed test can leave the folder read-only, and then its entries could not be deleted, so
  // the owner's rights come back first. The error_code forms keep a cleanup problem from throwing.
  void TearDown() override {
    std::error_code ec;
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir_, ec);
  }

  static void Put(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
  }
  // A failed read marks the test as failed but still returns an empty string, so the caller goes
  // on to its own comparison. Files here must stay within 1 MiB.
  static std::string Get(const fs::path& p) {
    std::string err;
    const auto bytes = ReadFileBytes(p, 1 << 20, &err);
    EXPECT_TRUE(bytes) << err;
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
  }
  // Sorted because directory_iterator gives entries in no fixed order.
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir_)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }

  fs::path dir_;
  fs::path file_;
};

TEST_F(AtomicFileTest, SavesKeepThePreviousContentsAsBackup) {
  std::string err;
  ASSERT_TRUE(WriteFileAtomically(file_, B("first"), &err)) << err;
  EXPECT_EQ(Get(file_), "first");
  EXPECT_EQ(Names(), (std::vector<std::string>{"Data_KV7.XML"}));

  // Two more saves show that the backup is one step deep: after "third!" it holds "second", and
  // "first" is gone.
  ASSERT_TRUE(WriteFileAtomically(file_, B("second"), &err)) << err;
  ASSERT_TRUE(WriteFileAtomically(file_, B("third!"), &err)) << err;
  EXPECT_EQ(Get(file_), "third!");
  EXPECT_EQ(Get(BackupPathFor(file_)), "second");
  EXPECT_EQ(Names(), (std::vector<std::string>{"Data_KV7.XML", "Data_KV7.XML.bak"}));
}

TEST_F(AtomicFileTest, LeftoversOfAnInterruptedSaveDoNotHurt) {
  // What a crash in the middle of a save leaves: the old profile intact, a half-written
  // temporary file and the backup of an older save.
  Put(file_, "old profile");
  Put(TempPathFor(file_), "half wri");
  Put(BackupPathFor(file_), "older profile");
  EXPECT_EQ(Get(file_), "old profile");

  std::string err;
  // This save has to get past both leftovers: the temporary file is consumed and the backup now
  // holds the version just replaced.
  ASSERT_TRUE(WriteFileAtomically(file_, B("new profile"), &err)) << err;
  EXPECT_EQ(Get(file_), "new profile");
  EXPECT_EQ(Get(BackupPathFor(file_)), "old profile");
  EXPECT_FALSE(fs::exists(TempPathFor(file_)));
}

TEST_F(AtomicFileTest, FailedSavesLeaveTheOldFileAndNoTemporary) {
  struct Case {
    const char* name;
    fs::path target;
  };
  fs::create_directories(dir_ / "taken");  // a folder where the file should go
  const Case cases[] = {
      {"folder missing", dir_ / "no" / "such" / "file"},
      {"target is a folder", dir_ / "taken"},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.name);
    std::string err;
    EXPECT_FALSE(WriteFileAtomically(tc.target, B("data"), &err));
    // The message must name the folder, so that a user can tell where the save failed.
    EXPECT_NE(err.find(tc.target.parent_path().string()), std::string::npos) << err;
    EXPECT_FALSE(fs::exists(TempPathFor(tc.target)));
  }
  EXPECT_TRUE(fs::is_directory(dir_ / "taken"));
}

TEST_F(AtomicFileTest, FullDiskKeepsTheOldFile) {
  // A file size limit makes writes fail part way, as a full disk does.
  Put(file_, "old profile");
  // By default this signal ends the process when a write passes the limit; ignored, the write
  // returns an error instead.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Only the soft limit is lowered, because an unprivileged process may raise that again up to the
  // hard limit.
  rlimit small = saved;
  small.rlim_cur = 100;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  std::string err;
  // 4096 bytes cannot fit under the limit of 100. The result is kept in a variable so that the
  // limit, which holds for the whole process, is lifted before any check prints.
  const bool ok = WriteFileAtomically(file_, Bytes(4096, 'x'), &err);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, SIG_DFL);

  EXPECT_FALSE(ok);
  EXPECT_NE(err.find("cannot write"), std::string::npos) << err;
  EXPECT_EQ(Get(file_), "old profile");
  EXPECT_EQ(Names(), (std::vector<std::string>{"Data_KV7.XML"}));
}

TEST_F(AtomicFileTest, UnwritableFolderFailsCleanly) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  Put(file_, "old profile");
  // Read and execute still allow listing the folder and opening its files, but no new entry can be
  // created, which stops the save at its temporary file.
  fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
  std::string err;
  EXPECT_FALSE(WriteFileAtomically(file_, B("new"), &err));
  EXPECT_NE(err.find("cannot create"), std::string::npos) << err;
  fs::permissions(dir_, fs::perms::owner_all);
  EXPECT_EQ(Get(file_), "old profile");
  EXPECT_EQ(Names(), (std::vector<std::string>{"Data_KV7.XML"}));
}

TEST_F(AtomicFileTest, ReadFileBytesHonoursTheLimit) {
  Put(file_, "12345");
  std::string err;
  // The limit is inclusive: five bytes pass with a limit of 5 and are refused with 4.
  EXPECT_EQ(ReadFileBytes(file_, 5, &err), B("12345"));
  EXPECT_EQ(ReadFileBytes(file_, 4, &err), std::nullopt);
  EXPECT_NE(err.find("larger than 4 bytes"), std::string::npos) << err;

  Put(file_, "");
  // An empty file is a success with no bytes, distinct from the nullopt of a failure, even with a
  // limit of 0.
  EXPECT_EQ(ReadFileBytes(file_, 0, &err), Bytes{});

  EXPECT_EQ(ReadFileBytes(dir_ / "missing", 100, &err), std::nullopt);
  EXPECT_NE(err.find("cannot open"), std::string::npos) << err;
  EXPECT_EQ(ReadFileBytes(dir_, 100, &err), std::nullopt);
  EXPECT_NE(err.find("not a regular file"), std::string::npos) << err;
}

TEST_F(AtomicFileTest, NamedPipesAreNeitherWaitedOnNorReplaced) {
  // Opening a pipe for reading or writing blocks until the other end opens: for ever.
  ASSERT_EQ(::mkfifo(file_.c_str(), 0644), 0);
  ASSERT_EQ(::mkfifo(TempPathFor(file_).c_str(), 0644), 0);
  std::string err;
  EXPECT_EQ(ReadFileBytes(file_, 100, &err), std::nullopt);
  EXPECT_NE(err.find("not a regular file"), std::string::npos) << err;
  EXPECT_FALSE(WriteFileAtomically(file_, B("new"), &err));
  EXPECT_NE(err.find("not a regular file"), std::string::npos) << err;
  EXPECT_TRUE(fs::is_fifo(file_));
  // A refused save must not have made a backup of the pipe either.
  EXPECT_FALSE(fs::exists(BackupPathFor(file_)));

  // A pipe left where the temporary file goes is replaced, not written into.
  fs::remove(file_);
  ASSERT_TRUE(WriteFileAtomically(file_, B("new"), &err)) << err;
  EXPECT_EQ(Get(file_), "new");
}

// Each move takes the next number, so the second damaged file gets -2 and the first copy under -1
// is not overwritten.
TEST_F(AtomicFileTest, MoveAsideKeepsEveryDamagedCopy) {
  std::string err;
  fs::path moved;
  Put(file_, "damaged once");
  ASSERT_TRUE(MoveAside(file_, &err, &moved)) << err;
  EXPECT_EQ(moved.filename(), "Data_KV7.XML.damaged-1");
  Put(file_, "damaged twice");
  ASSERT_TRUE(MoveAside(file_, &err, &moved)) << err;
  EXPECT_EQ(moved.filename(), "Data_KV7.XML.damaged-2");

  EXPECT_FALSE(fs::exists(file_));
  EXPECT_EQ(Get(dir_ / "Data_KV7.XML.damaged-1"), "damaged once");
  EXPECT_EQ(Get(dir_ / "Data_KV7.XML.damaged-2"), "damaged twice");

  // The file was moved away above, so there is nothing left to move, and that is reported as a
  // failure.
  EXPECT_FALSE(MoveAside(file_, &err));
  EXPECT_NE(err.find("cannot move aside"), std::string::npos) << err;
}

}  // namespace
}  // namespace eng
