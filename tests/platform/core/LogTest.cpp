// The log's routing: every line reaches the file, the console only from its level up
// (warnings and errors unless told), and a file that cannot be opened is reported.
#include "platform/core/Log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace eng {
namespace {

namespace fs = std::filesystem;

class LogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id in the name keeps test processes that run side by side out of each other's
    // files.
    dir = fs::temp_directory_path() / ("log_" + std::to_string(::getpid()));
    fs::create_directories(dir);
  }
  void TearDown() override {
    // The log's settings are static and outlive the fixture, so they are put back here; the file
    // is let go before its folder is removed.
    Log::SetFile({});
    Log::SetConsoleLevel(LogLevel::Warning);
    fs::remove_all(dir);
  }
  std::string Console(LogLevel from) {
    Log::SetConsoleLevel(from);
    testing::internal::CaptureStderr();
    WriteOneOfEach();
    return testing::internal::GetCapturedStderr();
  }
  static void WriteOneOfEach() {
    Log::Debug("KasujTeren1");
    Log::Info("window opened");
    Log::Warning("no sound device");
    Log::Error("scene not loaded");
  }
  fs::path dir;
};

TEST_F(LogTest, ConsoleShowsWarningsAndErrorsUnlessVerbose) {
  EXPECT_EQ(Console(LogLevel::Warning), "warning: no sound device\nerror: scene not loaded\n");
  EXPECT_EQ(
      Console(LogLevel::Debug),
      "debug: KasujTeren1\nwindow opened\nwarning: no sound device\nerror: scene not loaded\n");
}

TEST_F(LogTest, TheFileHoldsEveryLineWithItsLevel) {
  ASSERT_TRUE(Log::SetFile(dir / "log.txt"));
  testing::internal::CaptureStderr();
  WriteOneOfEach();
  testing::internal::GetCapturedStderr();
  // Lets go of the file first, so that reading it back does not depend on lines still waiting in a
  // buffer.
  Log::SetFile({});
  std::ifstream in(dir / "log.txt");
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(
      text.str(),
      "debug: KasujTeren1\nwindow opened\nwarning: no sound device\nerror: scene not loaded\n");
}

TEST_F(LogTest, AFileThatCannotBeOpenedIsSaid) {
  // `file` is a plain file, so a path that uses it as a folder cannot be opened, whatever rights
  // the test runs with.
  std::ofstream(dir / "file") << "x";
  EXPECT_FALSE(Log::SetFile(dir / "file" / "log.txt"));
  // An empty path asks for no file at all, which counts as success.
  EXPECT_TRUE(Log::SetFile({}));
}

}  // namespace
}  // namespace eng
