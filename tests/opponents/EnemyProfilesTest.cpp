// Profiles for seeing the ground enemies in whole runs: a new player meets only
// civilian zombies; at level 2 the police come; in world 1 the cowboys. With
// BURROW_ENEMY_PROFILES=DIR the profiles stay in DIR/police and DIR/cowboys for
//   burrowdragon --headless --autoplay --seed 4 --data-dir DIR/police
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "director/DataCr.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/io/DataFolder.h"

namespace fs = std::filesystem;

namespace {

struct Profil {
  const char* name;
  int world;
  int level;
};

// Writes the profile through the profile holder, as the game saves it, and reads it back.
void Zapisz(const fs::path& dir, const Profil& p) {
  eng::Engine engine;
  fs::remove_all(dir);
  eng::DataFolder::Init(dir);
  DataCr* d = eng::CreateGameObject("DataCr")->AddComponent<DataCr>();
  DataCr::PlayerData& pd = *d->InstDataKlas;
  pd.Intro = true;
  pd.Tutorial = true;
  pd.WybranySwiat = p.world;
  pd.LevelZdobyty = p.level;
  if (p.world > 0 && static_cast<int>(pd.OdlokwaneSwiaty.size()) > p.world)
    pd.OdlokwaneSwiaty[static_cast<size_t>(p.world)] = 1;
  d->SaveZmienne();
  DataCr::CzekajNaZapisy();
  eng::DestroyImmediate(&d->gameObject());
  DataCr* back = eng::CreateGameObject("DataCr")->AddComponent<DataCr>();
  EXPECT_EQ(back->InstDataKlas->LevelZdobyty, p.level) << p.name;
  EXPECT_EQ(back->InstDataKlas->WybranySwiat, p.world) << p.name;
}

TEST(EnemyProfiles, PoliceAndCowboyProfilesSaveAndLoad) {
  const char* keep = std::getenv("BURROW_ENEMY_PROFILES");
  const fs::path root = keep ? fs::path(keep) : fs::temp_directory_path() / "burrowdragon-enemies";
  for (const Profil& p : {Profil{"police", 0, 2}, Profil{"cowboys", 1, 2}})
    Zapisz(root / p.name, p);
  if (!keep) fs::remove_all(root);
}

}  // namespace
