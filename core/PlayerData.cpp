/*
 * Builds, resets and repairs the profile record by expanding the field table, so a list added
 * there is sized and fitted without a change here. Overloads tell lists from single values, which
 * pass through untouched. Reset starts from a freshly constructed record, and Repair takes its
 * padding from a reset one.
 */
#include "core/PlayerData.h"

#include <algorithm>

namespace {

// Lists are made at their length; single values are left alone.
template <class T>
void SizeList(std::vector<T>& list, size_t count) {
  list.assign(count, T{});
}
template <class T>
void SizeList(T&, size_t) {}

template <class T>
void Fit(std::vector<T>& list, size_t count, const std::vector<T>& resetValues) {
  if (list.size() > count) list.resize(count);
  // Padding starts at the first missing index, so stored entries stay: a list of 3 with a count of
  // 50 gets reset entries 3 to 49.
  for (size_t i = list.size(); i < count; ++i) list.push_back(resetValues[i]);
}
template <class T>
void Fit(T&, size_t, const T&) {}

void ClampAll(std::vector<int32_t>& list, int32_t lo, int32_t hi) {
  for (int32_t& v : list) v = std::clamp(v, lo, hi);
}

}  // namespace

PlayerData::PlayerData() {
#define PLAYERDATA_SIZE_LIST(kind, name, count) SizeList(name, count);
  PLAYER_DATA_FIELDS(PLAYERDATA_SIZE_LIST)
#undef PLAYERDATA_SIZE_LIST
  LevelZdobyty = 1;
  LiczbaMozgDoZebr = 800;
}

void PlayerData::Reset() {
  // Copied out first, because the assignment below overwrites the whole record.
  bool applePremium = ApplePremium;
  int32_t jakiJezyk = JakiJezyk;
  *this = PlayerData();
  ApplePremium = applePremium;
  JakiJezyk = jakiJezyk;
  EquipWeapon = -1;
  DataCloud = std::string();
  DragonNaStale[0] = 1;
  OdlokwaneSwiaty[0] = 1;
  EquipSmokiNaStale[0] = true;
}

void PlayerData::Repair() {
  PlayerData reset;
  reset.Reset();
#define PLAYERDATA_FIT_LIST(kind, name, count) Fit(name, count, reset.name);
  PLAYER_DATA_FIELDS(PLAYERDATA_FIT_LIST)
#undef PLAYERDATA_FIT_LIST
  Zamek = std::clamp(Zamek, 0, 5);
  WybranySwiat = std::clamp(WybranySwiat, 0, 3);
  LevelZdobyty = std::max(LevelZdobyty, 1);
  ClampAll(KeyForMachine, 0, 6);  // bulbs per world
  ClampAll(UpgradeItems, 0, 6);
  // Dragon upgrades are bought up to level 9; the nitro table reaches 10.
  ClampAll(UgradeArmorDragon, 0, 10);
  ClampAll(UgradeGroundDragon, 0, 10);
  ClampAll(UgradeNITRODragon, 0, 10);
}
