/*
 * These tests start DataCr against a throwaway folder and check what it loads, repairs, saves and
 * keeps aside. Most of them lay out files first, since DataCr reads its profile while the
 * component is being added, then look at the live InstDataKlas and at the decoded file. Saves
 * finish in the background, so a test has to wait with CzekajNaZapisy before it reads or removes
 * files; OnDisk does that itself. The counter Kroki serves as the witness throughout: a fresh
 * profile is saved as 1 and each later save adds one, so its value tells how many saves took
 * place.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <string>

#include "director/DataCr.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/DataFolder.h"
#include "platform/io/NrbfReader.h"
#include "platform/io/NrbfWriter.h"

namespace fs = std::filesystem;
using PD = DataCr::PlayerData;

namespace {

class Profile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the path, so tests of one run never share a folder.
    dir = fs::temp_directory_path() /
          ("burrowdragon-profile-" +
           std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that was cut short may have left files here, and an old profile or damaged copy would
    // change what the test sees.
    fs::remove_all(dir);
    // Has to come before Start(), because a DataCr looks for its file as soon as it is added.
    eng::DataFolder::Init(dir);
  }
  void TearDown() override {
    DataCr::CzekajNaZapisy();  // no save may land in the folder as it goes
    fs::remove_all(dir);
  }

  DataCr* Start() { return eng::CreateGameObject("DataCr")->AddComponent<DataCr>(); }
  // The holder goes, as at quit or a scene reload, and a new one loads the file.
  DataCr* Restart(DataCr* d) {
    // The old holder must be gone before the new one reads: destroying it waits for its pending
    // saves, so the file is complete by then.
    eng::DestroyImmediate(&d->gameObject());
    return Start();
  }
  fs::path File() const { return dir / "Data_KV7.XML"; }
  fs::path Backup() const { return eng::BackupPathFor(File()); }
  // Encodes a profile that counts as played. Kroki is 40 because a counter of 0 would be taken for
  // no profile at all, and 40 is easy to tell from the 1 of a fresh one.
  static std::vector<uint8_t> Played(int32_t coins) {
    PD pd;
    pd.Reset();
    pd.Kroki = 40;
    pd.TotalCoin = coins;
    pd.Intro = true;
    return player_data_file::Encode(pd);
  }
  // Writes straight to the path, without the temporary file and backup of an atomic write, so a
  // test decides exactly which files exist.
  static void Put(const fs::path& p, const std::vector<uint8_t>& bytes) {
    std::ofstream(p, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }
  // A file that can't be read gives an empty vector, so a comparison with real bytes fails instead
  // of crashing.
  static std::vector<uint8_t> Get(const fs::path& p) {
    std::string error;
    return eng::ReadFileBytes(p, 1 << 20, &error).value_or(std::vector<uint8_t>{});
  }
  // Waits for pending saves first; without that it could decode the file from one save earlier.
  PD OnDisk() const {
    DataCr::CzekajNaZapisy();
    std::string error;
    auto bytes = eng::ReadFileBytes(File(), 1 << 20, &error);
    EXPECT_TRUE(bytes) << error;
    auto pd = player_data_file::Decode(*bytes, error);
    EXPECT_TRUE(pd) << error;
    return pd.value_or(PD());
  }
  void WriteRaw(const std::vector<uint8_t>& bytes) { Put(File(), bytes); }

  fs::path dir;
  eng::Engine engine;
};

TEST_F(Profile, FileHoldsTheFieldsInOrderWithTheirTypes) {
  PD pd;
  pd.Reset();
  auto r = eng::ReadNrbf(player_data_file::Encode(pd));
  ASSERT_TRUE(r.ok()) << r.error;
  const auto& m = r.document->root.members;
  ASSERT_EQ(m.size(), 61u);
  EXPECT_EQ(r.document->root.name, "DataCr+PlayerData");
  struct Expect {
    size_t index;
    const char* name;
    size_t type;  // index into NrbfValue
  };
  // The rows sample the 61 members from the first (0) to the last (60). A field added, dropped or
  // moved in between shifts the names after it and fails here.
  for (Expect e : {Expect{0, "LevelWybrany", 0}, Expect{9, "Intro", 1},
                   Expect{26, "DragonNaStale", 3}, Expect{32, "SingleUseItems", 4},
                   Expect{51, "Kroki", 0}, Expect{52, "Test", 3}, Expect{54, "DataCloud", 2},
                   Expect{56, "KeyForMachine", 3}, Expect{60, "IleRazyReviwe", 0}}) {
    EXPECT_EQ(m[e.index].name, e.name);
    EXPECT_EQ(m[e.index].value.index(), e.type) << e.name;
  }
  auto* keys = std::get_if<eng::NrbfOptInt32List>(&m[56].value);
  // Two checks in one: the member holds an int list at all, and that list is not null.
  ASSERT_TRUE(keys && *keys);
  EXPECT_EQ((*keys)->items.size(), 15u);
}

TEST_F(Profile, ResetDiffersFromTheConstructorWhereTheTableSays) {
  PD fresh;
  EXPECT_EQ(fresh.EquipWeapon, 0);
  EXPECT_FALSE(fresh.DataCloud.has_value());
  EXPECT_EQ(fresh.LevelZdobyty, 1);
  EXPECT_EQ(fresh.LiczbaMozgDoZebr, 800);
  EXPECT_EQ(fresh.DragonNaStale[0], 0);

  PD pd;
  // ApplePremium and JakiJezyk are set to show that Reset leaves them alone, TotalCoin and
  // UpgradeItems to show that it clears them.
  pd.ApplePremium = true;
  pd.JakiJezyk = 7;
  pd.TotalCoin = 999;
  pd.UpgradeItems[3] = 4;
  pd.Reset();
  EXPECT_EQ(pd.EquipWeapon, -1);
  // An optional without a value is not equal to any string, so this also proves that Reset gives
  // DataCloud one, unlike the constructor.
  EXPECT_EQ(pd.DataCloud, std::string());
  EXPECT_EQ(pd.DragonNaStale[0], 1);
  EXPECT_EQ(pd.OdlokwaneSwiaty[0], 1);
  EXPECT_TRUE(pd.EquipSmokiNaStale[0]);
  EXPECT_EQ(pd.TotalCoin, 0);
  EXPECT_EQ(pd.UpgradeItems[3], 0);
  EXPECT_TRUE(pd.ApplePremium);
  EXPECT_EQ(pd.JakiJezyk, 7);
}

TEST_F(Profile, FirstLaunchSavesDefaultsAndEverySaveCountsOne) {
  DataCr* d = Start();
  EXPECT_EQ(DataCr::instance.get(), d);
  // The first launch finds no file and saves the defaults by itself, which takes the counter from
  // 0 to 1.
  EXPECT_EQ(OnDisk().Kroki, 1);
  EXPECT_EQ(OnDisk().DragonNaStale[0], 1);
  d->SaveZmienne();
  EXPECT_EQ(OnDisk().Kroki, 2);
  d->SaveZmienne();
  EXPECT_EQ(OnDisk().Kroki, 3);
  EXPECT_EQ(d->PlayerDataHolder, d->InstDataKlas);
}

TEST_F(Profile, ASavedProfileLoadsBack) {
  PD pd;
  pd.Reset();
  pd.Kroki = 5;
  pd.TotalCoin = 1234;
  pd.DataCloud = std::nullopt;
  pd.KeyForMachine[2] = 6;
  WriteRaw(player_data_file::Encode(pd));
  DataCr* d = Start();
  EXPECT_EQ(d->InstDataKlas->TotalCoin, 1234);
  EXPECT_EQ(d->InstDataKlas->KeyForMachine[2], 6);
  EXPECT_FALSE(d->InstDataKlas->DataCloud.has_value());
  EXPECT_EQ(d->InstDataKlas->Kroki, 5);  // loading does not save
}

TEST_F(Profile, ACounterOfZeroMeansNoProfile) {
  PD pd;
  // The record is well formed and has 50 coins, but the zero counter makes the load drop it whole:
  // the coins go and a fresh profile is saved as 1.
  pd.Kroki = 0;
  pd.TotalCoin = 50;
  WriteRaw(player_data_file::Encode(pd));
  Start();
  EXPECT_EQ(OnDisk().Kroki, 1);
  EXPECT_EQ(OnDisk().TotalCoin, 0);
}

TEST_F(Profile, ADamagedFileIsKeptAsideAndTheBackupIsTried) {
  PD good;
  good.Reset();
  good.Kroki = 9;
  good.TotalCoin = 77;
  auto bytes = player_data_file::Encode(good);
  std::string error;
  ASSERT_TRUE(eng::WriteFileAtomically(File(), bytes, &error));
  ASSERT_TRUE(eng::WriteFileAtomically(File(), bytes, &error));  // now a backup exists
  std::vector<uint8_t> damaged(bytes.begin(), bytes.begin() + bytes.size() / 2);
  WriteRaw(damaged);

  DataCr* d = Start();
  EXPECT_EQ(d->InstDataKlas->TotalCoin, 77);
  bool keptAside = false;
  for (auto& e : fs::directory_iterator(dir)) {
    if (e.path().filename().string().find("damaged") != std::string::npos) {
      // The size ties the kept copy to the half file written above, so a copy of the backup would
      // not pass.
      keptAside = fs::file_size(e.path()) == damaged.size();
    }
  }
  EXPECT_TRUE(keptAside);
}

TEST_F(Profile, AnUnreadableFileWithoutBackupGivesDefaultsAndLosesNoBytes) {
  WriteRaw({'n', 'o', 't', ' ', 'a', ' ', 'p', 'r', 'o', 'f', 'i', 'l', 'e'});
  DataCr* d = Start();
  // 1 means defaults that were saved once during the start.
  EXPECT_EQ(d->InstDataKlas->Kroki, 1);
  int aside = 0;
  for (auto& e : fs::directory_iterator(dir)) {
    aside += e.path().filename().string().find("damaged") != std::string::npos;
  }
  EXPECT_EQ(aside, 1);
}

TEST_F(Profile, ARecordOfAnotherClassIsNotAProfile) {
  // A readable record that even has a Kroki of 4. Only the class name differs, so a result of 1
  // shows that the name is checked.
  eng::NrbfClass other{"Something+Else", {{"Kroki", int32_t{4}}}};
  WriteRaw(eng::WriteNrbf(other, player_data_file::kLibraryName));
  DataCr* d = Start();
  EXPECT_EQ(d->InstDataKlas->Kroki, 1);
}

TEST_F(Profile, ASaveInterruptedBeforeTheRenameLeavesTheOldProfile) {
  PD pd;
  pd.Reset();
  pd.Kroki = 3;
  pd.TotalCoin = 10;
  WriteRaw(player_data_file::Encode(pd));
  // What a crash between writing the new file and renaming it leaves behind.
  std::ofstream(eng::TempPathFor(File()), std::ios::binary) << "half a fi";
  // The leftover temporary file must be neither read nor mistaken for the profile.
  DataCr* d = Start();
  EXPECT_EQ(d->InstDataKlas->TotalCoin, 10);
}

TEST_F(Profile, ListsOfOtherLengthsAndIndicesOutOfRangeAreRepaired) {
  // A record as another writer might leave it: long capacities, a null list, a short
  // list and a castle index beyond the last castle.
  PD pd;
  pd.Reset();
  pd.Kroki = 2;
  pd.Zamek = 17;
  pd.WybranySwiat = -3;
  pd.UpgradeItems[4] = 99;
  pd.UgradeArmorDragon[0] = -2;
  eng::NrbfClass root = eng::ReadNrbf(player_data_file::Encode(pd)).document->root;
  // The lists are changed in the parsed record, where a list can be null or have a length that
  // PlayerData itself would not write.
  for (auto& m : root.members) {
    if (m.name == "OdlokwaneSwiaty") m.value = eng::NrbfOptInt32List();
    if (m.name == "KeyForMachine")
      m.value = eng::NrbfOptInt32List(eng::NrbfInt32List{{1, 9}, 64, 3});
    if (m.name == "AchivBool") {
      eng::NrbfBoolList longList{std::vector<bool>(70, true), 128, 70};
      m.value = eng::NrbfOptBoolList(longList);
    }
  }
  WriteRaw(eng::WriteNrbf(root, player_data_file::kLibraryName));
  DataCr* d = Start();
  PD& live = *d->InstDataKlas;
  EXPECT_EQ(live.OdlokwaneSwiaty.size(), 50u);
  // The null list comes back with 50 entries and the same first entry that Reset gives.
  EXPECT_EQ(live.OdlokwaneSwiaty[0], 1);
  // The two items {1, 9} are filled up to 15: the 1 stays, the 9 is cut to the upper limit 6, and
  // the added entries are 0.
  ASSERT_EQ(live.KeyForMachine.size(), 15u);
  EXPECT_EQ(live.KeyForMachine[0], 1);
  EXPECT_EQ(live.KeyForMachine[1], 6);
  EXPECT_EQ(live.KeyForMachine[14], 0);
  // The 70 flags are cut to 50.
  EXPECT_EQ(live.AchivBool.size(), 50u);
  // Indices go to the nearest end of their range: 17 becomes 5 and -3 becomes 0.
  EXPECT_EQ(live.Zamek, 5);
  EXPECT_EQ(live.WybranySwiat, 0);
  EXPECT_EQ(live.UpgradeItems[4], 6);
  EXPECT_EQ(live.UgradeArmorDragon[0], 0);
}

TEST_F(Profile, DeleteResetsEvenWhenTheFileHasGone) {
  DataCr* d = Start();
  d->InstDataKlas->TotalCoin = 500;
  fs::remove(File());
  d->Delete();
  EXPECT_EQ(OnDisk().TotalCoin, 0);
}

TEST_F(Profile, DeleteResetsAndSaves) {
  DataCr* d = Start();
  d->InstDataKlas->TotalCoin = 500;
  d->InstDataKlas->PierwszyRazJezyk = true;
  d->SaveZmienne();
  d->Delete();
  PD disk = OnDisk();
  EXPECT_EQ(disk.TotalCoin, 0);
  EXPECT_FALSE(disk.PierwszyRazJezyk);
  // The counter starts over as well: it stood at 2 after the save, Delete resets it to 0 and its
  // own save makes it 1.
  EXPECT_EQ(disk.Kroki, 1);
}

TEST_F(Profile, ARestoreFromTheBackupIsWrittenBackAndSurvivesTheNextStart) {
  // What a crash in the middle of a copy by hand leaves: the main file cut short.
  const std::vector<uint8_t> good = Played(321);
  // Guards the iterator arithmetic below and makes sure that 3614 bytes really are a shortened
  // file.
  ASSERT_GT(good.size(), 3614u);
  Put(Backup(), good);
  WriteRaw(std::vector<uint8_t>(good.begin(), good.begin() + 3614));
  DataCr* d = Start();
  EXPECT_EQ(d->InstDataKlas->TotalCoin, 321);
  DataCr::CzekajNaZapisy();
  // Equal bytes mean that the counter is still 40, so the restore did not go through a counting
  // save.
  EXPECT_EQ(Get(File()), good) << "the restored profile is the main file again";
  EXPECT_EQ(Get(Backup()), good);
  EXPECT_EQ(fs::file_size(dir / "Data_KV7.XML.damaged-1"), 3614u);

  d = Restart(d);
  EXPECT_EQ(d->InstDataKlas->TotalCoin, 321);
  d->SaveZmienne();
  d = Restart(d);
  EXPECT_EQ(d->InstDataKlas->TotalCoin, 321);
  // 40 from the backup plus the one SaveZmienne; neither restart added to it.
  EXPECT_EQ(d->InstDataKlas->Kroki, 41);
}

TEST_F(Profile, AStartWithOnlyTheBackupLoadsItAndSaysSo) {
  const std::vector<uint8_t> good = Played(55);
  Put(Backup(), good);
  std::string said;
  auto old = eng::Log::SetSink([&](eng::LogLevel, std::string_view line) { said += line; });
  DataCr* d = Start();
  // The sink refers to a local string, so the old one goes back before the test ends.
  eng::Log::SetSink(old);
  EXPECT_EQ(d->InstDataKlas->TotalCoin, 55);
  EXPECT_NE(said.find("restored from its backup"), std::string::npos) << said;
  EXPECT_EQ(OnDisk().TotalCoin, 55);
  EXPECT_EQ(OnDisk().Kroki, 40) << "written back as it was, not as a new save";
}

TEST_F(Profile, ANewProfileNeverReplacesABackupThatCouldNotBeRead) {
  struct Case {
    const char* name;
    bool mainThere;
  };
  for (Case c : {Case{"main missing", false}, Case{"main damaged too", true}}) {
    SCOPED_TRACE(c.name);
    // Emptied for each case, so that the number of the kept copy starts at 1 again.
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::vector<uint8_t> half = [] {
      std::vector<uint8_t> b = Played(999);
      b.resize(b.size() / 2);
      return b;
    }();
    Put(Backup(), half);
    if (c.mainThere) WriteRaw({'x'});
    DataCr* d = Start();
    EXPECT_EQ(d->InstDataKlas->TotalCoin, 0);
    d->SaveZmienne();
    d->SaveZmienne();  // the main file goes to the backup now
    DataCr::CzekajNaZapisy();
    EXPECT_EQ(Get(dir / "Data_KV7.XML.bak.damaged-1"), half) << "kept with its bytes";
    // One save at the start and two by hand.
    EXPECT_EQ(OnDisk().Kroki, 3);
    // The next case starts its own DataCr, and this one must not be around to save into the
    // emptied folder.
    eng::DestroyImmediate(&d->gameObject());
  }
}

TEST_F(Profile, ANamedPipeAtTheProfilesPathIsMovedAsideWithoutWaiting) {
  ASSERT_EQ(::mkfifo(File().c_str(), 0644), 0);
  DataCr* d = Start();  // would wait for a writer for ever if the pipe were opened
  EXPECT_EQ(d->InstDataKlas->Kroki, 1);
  // It was moved by renaming: the thing kept aside is still a pipe, not a file with copied
  // contents.
  EXPECT_TRUE(fs::is_fifo(dir / "Data_KV7.XML.damaged-1"));
  EXPECT_EQ(OnDisk().Kroki, 1);
  EXPECT_FALSE(d->ZapisNiemozliwy());
}

TEST_F(Profile, WhatCannotBeMovedAsideIsNeverSavedOverAndThePlayerIsTold) {
  // Every name for a damaged copy is taken, so the pipe has to stay where it is.
  for (int n = 1; n <= 10'000; ++n) {
    std::ofstream(dir / ("Data_KV7.XML.damaged-" + std::to_string(n)));
  }
  ASSERT_EQ(::mkfifo(File().c_str(), 0644), 0);
  DataCr* d = Start();
  EXPECT_EQ(d->InstDataKlas->Kroki, 1) << "a fresh profile in memory";
  EXPECT_TRUE(d->ZapisNiemozliwy());
  d->SaveZmienne();
  DataCr::CzekajNaZapisy();
  // A save that replaced the path would have left an ordinary file here.
  EXPECT_TRUE(fs::is_fifo(File()));
  EXPECT_FALSE(fs::exists(Backup()));
}

TEST_F(Profile, AFailedSaveIsToldOnTheMainThreadUntilASaveSucceeds) {
  DataCr* d = Start();
  // The first launch's save must be finished before the folder goes, or it could fail or write at
  // the wrong moment.
  DataCr::CzekajNaZapisy();
  EXPECT_FALSE(d->ZapisNiemozliwy());
  fs::remove_all(dir);  // the folder went away under the game
  int errors = 0;
  auto old = eng::Log::SetSink([&](eng::LogLevel level, std::string_view line) {
    errors += level == eng::LogLevel::Error && line.find("profile not saved") == 0;
  });
  d->SaveZmienne();
  // The error is logged by the background save, so the wait has to end before the counting sink is
  // taken out.
  DataCr::CzekajNaZapisy();
  eng::Log::SetSink(old);
  EXPECT_EQ(errors, 1);
  EXPECT_TRUE(d->ZapisNiemozliwy());
  fs::create_directories(dir);
  d->SaveZmienne();
  DataCr::CzekajNaZapisy();
  EXPECT_FALSE(d->ZapisNiemozliwy());
  // The failed save had already counted up in memory: 1 at the start, 2 for the failure, 3 for the
  // save that worked.
  EXPECT_EQ(OnDisk().Kroki, 3);
}

TEST_F(Profile, TheLastSaveIsOnTheDiskOnceTheHolderHasGone) {
  DataCr* d = Start();
  for (int coins : {1, 2, 3}) {
    d->InstDataKlas->TotalCoin = coins;
    d->SaveZmienne();
  }
  eng::DestroyImmediate(&d->gameObject());  // quitting: no wait by hand
  std::string error;
  // Reads with Get and not OnDisk, whose own wait would hide a holder that leaves before its saves
  // are written.
  auto pd = player_data_file::Decode(Get(File()), error);
  ASSERT_TRUE(pd) << error;
  EXPECT_EQ(pd->TotalCoin, 3);
  // One save at the start plus three in the loop; none was lost or merged away from the count.
  EXPECT_EQ(pd->Kroki, 4);
}

TEST_F(Profile, CountersStopAtTheLargestInt) {
  // DodajNasycajac adds but stops at the ends of the int range. Wrapping round would make the
  // counter negative.
  EXPECT_EQ(DodajNasycajac(INT32_MAX, 1), INT32_MAX);
  EXPECT_EQ(DodajNasycajac(INT32_MAX - 1, 1), INT32_MAX);
  EXPECT_EQ(DodajNasycajac(INT32_MIN, -1), INT32_MIN);
  EXPECT_EQ(DodajNasycajac(41, 1), 42);

  PD pd;
  pd.Reset();
  pd.Kroki = INT32_MAX;
  WriteRaw(player_data_file::Encode(pd));
  DataCr* d = Start();
  d->SaveZmienne();
  EXPECT_EQ(OnDisk().Kroki, INT32_MAX);
}

}  // namespace
