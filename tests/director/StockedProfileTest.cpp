// A profile that owns every upgrade item at level 1, as the crates need: the run then
// schedules a crate of every kind. Writes it to $BURROW_STOCKED_DIR when that is set, so
// that a headless run can be started on it by hand:
//   BURROW_STOCKED_DIR=/tmp/stocked build/default/tests/test_director
//     --gtest_filter=StockedProfile.*
//   build/default/app/burrowdragon --headless --autoplay --seed 1 --frames 20000
//     --data-dir /tmp/stocked
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "director/DataCr.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/io/DataFolder.h"

namespace fs = std::filesystem;

namespace {

TEST(StockedProfile, EveryUpgradeItemOwnedAtLevelOneIsSavedAndReadBack) {
  const char* env = std::getenv("BURROW_STOCKED_DIR");
  const fs::path dir =
      env && *env ? fs::path(env) : fs::temp_directory_path() / "burrowdragon-stocked";
  if (!env || !*env) fs::remove_all(dir);
  fs::create_directories(dir);
  eng::DataFolder::Init(dir);
  {
    eng::Engine engine;
    DataCr* d = eng::CreateGameObject("DataCr")->AddComponent<DataCr>();
    DataCr::PlayerData& pd = *d->InstDataKlas;
    for (int id : {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 18}) {
      pd.UpgradeItems[static_cast<size_t>(id)] = 1;
    }
    d->SaveZmienne();
    DataCr::CzekajNaZapisy();
  }
  eng::Engine engine;
  DataCr* d = eng::CreateGameObject("DataCr")->AddComponent<DataCr>();
  EXPECT_EQ(d->InstDataKlas->UpgradeItems[13], 1);
  EXPECT_EQ(d->InstDataKlas->UpgradeItems[0], 1);
  DataCr::CzekajNaZapisy();
  if (!env || !*env) fs::remove_all(dir);
}

}  // namespace
