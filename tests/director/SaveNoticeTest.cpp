// A profile that cannot be saved: the player is told on the interface once a run, the
// reason goes to the log, and the game goes on.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "director/Master.h"
#include "frontend/EfektNapis.h"
#include "platform/text/Localization.h"
#include "platform/ui/UILabel.h"
#include "tests/director/FlowFixture.h"
#include "tests/support/LogCapture.h"

namespace flow_test {
namespace {

class UnwritableData : public ::testing::Test {
 protected:
  void SetUp() override {
    // A file where the data folder should be: nothing can be written under it, even
    // for a user whose permissions allow everything.
    file = fs::temp_directory_path() / "burrowdragon-unwritable-data";
    fs::remove_all(file);
    std::ofstream(file) << "not a folder";
    eng::DataFolder::Init(file);
    RunCounters::Register();
  }
  void TearDown() override {
    fs::remove_all(file);
    eng::DataFolder::Reset();
  }

  // Frames until `done`, counting the notices that came up meanwhile.
  bool RunCounting(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames && !done(); ++i) {
      engine.RunFrames(1);
      // Saves are written in the background; waiting for each frame's saves keeps the
      // frame a failure is told in the same from run to run.
      if (DataCr::instance) DataCr::instance->CzekajNaZapisy();
      if (!Flow().PanelDlaGUI) continue;
      for (auto* n : Flow().PanelDlaGUI->gameObject().GetComponentsInChildren<EfektNapis>()) {
        if (n->LebelSrodek &&
            n->LebelSrodek->text() == eng::Localization::Get("PROGRESS_NOT_SAVED")) {
          notices.insert(n->gameObject().instanceId());
        }
      }
    }
    return done();
  }

  fs::path file;
  std::set<uint64_t> notices;
  test_support::LogCapture log;
  eng::Engine engine;
};

TEST_F(UnwritableData, TheFailedSaveIsToldOnceARunAndTheGameGoesOn) {
  engine.scenes().LoadScene("Main");
  ASSERT_TRUE(RunCounting([] { return Flow().Is(State::Gra); }, 900))
      << "the story plays into the run though nothing is saved";
  // A save still waiting when a newer one comes is replaced by it, so the count of
  // failed writes before the run can be one or two.
  EXPECT_GE(DataCr::instance->NieudaneZapisy, 1) << "the new profile and the story's save";
  EXPECT_EQ(notices.size(), 1u) << "one notice for the saves before the run";
  EXPECT_TRUE(log.Mentions("profile not saved")) << "the reason is in the log";

  Master::instance->WyjscieWymuszone = true;
  Master::instance->WyjscieZGry();
  ASSERT_TRUE(
      RunCounting([] { return !Flow().WczytujeCZekaj && Flow().BtnNext->activeSelf(); }, 600));
  EXPECT_EQ(notices.size(), 2u) << "the results' save fails again: told once in this run";
  Flow().Btn_Next();
  ASSERT_TRUE(RunCounting([] { return Flow().Is(State::Store) && !Flow().WczytujeCZekaj; }, 300));
  EXPECT_EQ(notices.size(), 2u);
}

}  // namespace
}  // namespace flow_test
