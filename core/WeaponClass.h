#pragma once
// One gun of the player's gun list; the run-time counters change on the shared asset.
#include <string>
#include <vector>

#include "platform/core/Assets.h"

class WeaponClass : public eng::DataAsset {
 public:
  std::string NameTemp = "Weapon1";
  int IdGun = 0;  // store item id; owned while the profile's UpgradeItems entry is above 0
  int IdGunUISprite = 0;
  std::string AnimWeponSet;
  std::string AnimWeponIdle;
  std::string AnimFire;
  float Czestotliwosc = 0;  // seconds between shots
  std::vector<int> FirePower;
  std::vector<int> FireRate;  // magazine size per upgrade level
  std::vector<int> Ammo;      // ammunition per upgrade level
  int AmmoTemp = 0;           // run-time: cartridges in reserve
  int FireRateTemp = 0;       // run-time: magazine size in slots
  int Wmagazynku = 0;         // run-time: cartridges in the magazine
  eng::TemplateRef GunPrefab;
  std::vector<std::string> AudioFire;  // sound names

  void Fields(eng::FieldVisitor& v) override;
};
