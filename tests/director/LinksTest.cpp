// The links through which the leaves reach the director: without a manager each reads as
// nothing, and a manager that has gone is not reached through a stale pointer.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/AudioLinks.h"
#include "core/LevelLinks.h"
#include "core/PlayerData.h"
#include "core/ProfileLinks.h"
#include "core/RunLinks.h"
#include "director/AudioManager.h"
#include "director/DataCr.h"
#include "director/Inventory.h"
#include "director/LewelMenager.h"
#include "director/PlayerManager.h"
#include "director/SpamWorld.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/io/DataFolder.h"

namespace fs = std::filesystem;

namespace {

// A fresh data folder and a bare engine for each test. The folder takes the test's name, so two
// tests of this fixture never share one. No manager exists until a test calls Make, which is what
// the first test relies on.
class Links : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("burrowdragon-links-" +
           std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // A folder left behind by an interrupted run would otherwise bring its old contents into this
    // one.
    fs::remove_all(dir);
    eng::DataFolder::Init(dir);
  }
  void TearDown() override {
    // The wait has to come before the removal: a write still in progress could put a file back
    // into the folder.
    DataCr::CzekajNaZapisy();
    fs::remove_all(dir);
  }
  template <class T>
  static T* Make(const char* name) {
    return eng::CreateGameObject(name)->AddComponent<T>();
  }
  // Destroys the whole game object at once, not at the end of a frame, so a link read on the very
  // next line must already see the manager as gone. The pointer passed in dangles afterwards.
  static void Gone(eng::Component* c) { eng::DestroyImmediate(&c->gameObject()); }

  fs::path dir;
  eng::Engine engine;
};

TEST_F(Links, EveryLinkReadsAsNothingWithoutItsManager) {
  EXPECT_FALSE(AudioLinks::JestAudioManager());
  EXPECT_EQ(AudioLinks::Audio1Source(), nullptr);
  EXPECT_EQ(AudioLinks::Audio4Source(), nullptr);
  EXPECT_EQ(AudioLinks::MusicSource(), nullptr);
  // These calls return nothing to check. The test is that they come back without a manager, here
  // even with a null second-hand argument in Audio3S.
  AudioLinks::Audio2FromString("hit", 1, 1);
  AudioLinks::Audio3S(nullptr, 1, 1);
  AudioLinks::PlayMusic();
  AudioLinks::PlayJingleSound("0_Victory Ivo Marlan", 0.95f);
  AudioLinks::SnapMusicOff(1);

  EXPECT_EQ(ProfileLinks::InstDataKlas(), nullptr);
  ProfileLinks::SaveZmienne();
  ProfileLinks::SendDataToCloud();
  ProfileLinks::SprawdzChmure();

  EXPECT_FALSE(LevelLinks::JestLewelMenager());
  EXPECT_FALSE(LevelLinks::Poscig());
  EXPECT_EQ(LevelLinks::ZombiWGrzee(), nullptr);
  EXPECT_EQ(LevelLinks::ScigaczeWGrze(), nullptr);
  EXPECT_EQ(LevelLinks::LatajacyWGrze(), nullptr);
  LevelLinks::KtoryBoss();
  EXPECT_TRUE(LevelLinks::JakieBossyDict().empty());
  EXPECT_EQ(LevelLinks::KtoryZamekFF(0, 0), "");
  EXPECT_FALSE(LevelLinks::JestSpamWorld());
  EXPECT_FLOAT_EQ(LevelLinks::Dystans(), 0);
  EXPECT_EQ(LevelLinks::KrawedzObrazuL(), nullptr);
  // The write is dropped, not kept for later: after asking for x = 5 the read still gives 0.
  LevelLinks::UstawPozOfEnd({5, 5, 0});
  EXPECT_FLOAT_EQ(LevelLinks::PozOfEnd().x, 0);
  // Without a streamer the link hands back an empty sequence, and callers have to be able to start
  // such a sequence too, as the next check does.
  EXPECT_FALSE(LevelLinks::WczyscPamiec().valid());
  // The story's castle load, awaited without a streamer, ends at once.
  EXPECT_FALSE(LevelLinks::StartSequenceSpamWorld(LevelLinks::WczytajLewelZamekwMenu("Zamek")));

  EXPECT_FALSE(RunLinks::JestPlayerManager());
  EXPECT_FLOAT_EQ(RunLinks::LifeT(), 0);
  RunLinks::SetLife(2);
  // The same pattern as the end position: setting true with no manager leaves the read at false.
  RunLinks::UstawNiesmierelnyy(true);
  EXPECT_FALSE(RunLinks::Niesmierelnyy());
  EXPECT_FALSE(RunLinks::WynikZapisany());
  RunLinks::ZmianaSmokaFunkja("Smoki/Smok0", {0, 0, 0});
  EXPECT_FALSE(RunLinks::JestInventory());
  EXPECT_EQ(RunLinks::TotalCoin(), 0);
  EXPECT_EQ(RunLinks::WybSmokNaStale(), nullptr);
}

TEST_F(Links, ReachTheLiveManagerAndNothingOnceItHasGone) {
  DataCr* data = Make<DataCr>("DataCr");
  ASSERT_EQ(ProfileLinks::InstDataKlas(), data->InstDataKlas.get());
  // The director's name for the record is the base's record itself.
  DataCr::PlayerData* viaDirector = data->InstDataKlas.get();
  // Written through the link and read through the director's pointer, so 77 arrives only if both
  // lead to one record and no copy lies between them.
  ProfileLinks::InstDataKlas()->TotalCoin = 77;
  EXPECT_EQ(viaDirector->TotalCoin, 77);

  PlayerManager* pm = Make<PlayerManager>("PlayerManager");
  RunLinks::UstawNiesmierelnyy(true);
  EXPECT_TRUE(pm->Niesmierelnyy);
  pm->LifeT = 2.5f;
  EXPECT_FLOAT_EQ(RunLinks::LifeT(), 2.5f);

  AudioManager* am = Make<AudioManager>("AudioManager");
  EXPECT_NE(AudioLinks::Audio4Source(), nullptr);
  EXPECT_EQ(AudioLinks::MusicSource(), am->MusicSource.get());

  SpamWorld* sw = Make<SpamWorld>("SpamWorld");
  // The values set here (12 for the end position, 2.5 for life, true for the flag) all differ from
  // the empty answers, so the checks after the managers go can tell a cleared link from a
  // remembered value.
  LevelLinks::UstawPozOfEnd({12, -3, 0});
  EXPECT_FLOAT_EQ(sw->PozOfEnd.x, 12);
  LewelMenager* lm = Make<LewelMenager>("LewelMenager");
  EXPECT_EQ(LevelLinks::ZombiWGrzee(), &lm->ZombiWGrzee);

  // From here on the local pointers must not be used. No frame is run between the destruction and
  // the checks, so the links have to notice the loss by themselves.
  Gone(data);
  Gone(pm);
  Gone(am);
  Gone(sw);
  Gone(lm);
  EXPECT_EQ(ProfileLinks::InstDataKlas(), nullptr);
  EXPECT_FLOAT_EQ(RunLinks::LifeT(), 0);
  EXPECT_FALSE(RunLinks::Niesmierelnyy());
  EXPECT_EQ(AudioLinks::Audio4Source(), nullptr);
  EXPECT_EQ(AudioLinks::MusicSource(), nullptr);
  EXPECT_FLOAT_EQ(LevelLinks::PozOfEnd().x, 0);
  EXPECT_EQ(LevelLinks::ZombiWGrzee(), nullptr);
  // Starting the empty sequence gives a handle that reads as false, the same answer as before any
  // streamer existed.
  EXPECT_FALSE(LevelLinks::StartSequenceSpamWorld(LevelLinks::WczyscPamiec()));
}

}  // namespace
