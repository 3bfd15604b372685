// Profiles for seeing the turrets, shooters and hazards of the later worlds in whole
// runs. With BURROW_TURRET_PROFILES=DIR the profiles stay in DIR/world1 .. DIR/world3 for
//   burrowdragon --headless --autoplay --seed 4 --data-dir DIR/world2
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "director/DataCr.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/io/DataFolder.h"

namespace fs = std::filesystem;

namespace {

// Written through the profile holder, as the game saves it, and read back.
void Zapisz(const fs::path& dir, int world) {
  eng::Engine engine;
  fs::remove_all(dir);
  eng::DataFolder::Init(dir);
  DataCr* d = eng::CreateGameObject("DataCr")->AddComponent<DataCr>();
  DataCr::PlayerData& pd = *d->InstDataKlas;
  pd.Intro = true;
  pd.Tutorial = true;
  pd.WybranySwiat = world;
  pd.LevelZdobyty = 2;
  if (static_cast<int>(pd.OdlokwaneSwiaty.size()) > world)
    pd.OdlokwaneSwiaty[static_cast<size_t>(world)] = 1;
  d->SaveZmienne();
  DataCr::CzekajNaZapisy();
  eng::DestroyImmediate(&d->gameObject());
  DataCr* back = eng::CreateGameObject("DataCr")->AddComponent<DataCr>();
  EXPECT_EQ(back->InstDataKlas->WybranySwiat, world);
}

TEST(TurretProfiles, LaterWorldProfilesSaveAndLoad) {
  const char* keep = std::getenv("BURROW_TURRET_PROFILES");
  const fs::path root = keep ? fs::path(keep) : fs::temp_directory_path() / "burrowdragon-turrets";
  for (int w : {1, 2, 3}) Zapisz(root / ("world" + std::to_string(w)), w);
  if (!keep) fs::remove_all(root);
}

}  // namespace
