#pragma once
// The player's profile record: every field the profile file stores, in the file's order
// (PlayerDataFields.h). The profile holder (DataCr) keeps the one in use; the rest of the
// game reaches it through ProfileLinks::InstDataKlas().
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/PlayerDataFields.h"

struct PlayerData {
  using Int = int32_t;
  using Bool = bool;
  using String = std::optional<std::string>;  // a null text is not an empty one
  using IntList = std::vector<int32_t>;
  using BoolList = std::vector<bool>;

#define PLAYERDATA_DECLARE_FIELD(kind, name, count) kind name{};
  PLAYER_DATA_FIELDS(PLAYERDATA_DECLARE_FIELD)
#undef PLAYERDATA_DECLARE_FIELD

  // Every list at its length, all zero; level 1 and a brain quota of 800; the rest
  // zero, false or null. A profile in use is always a reset or a loaded one.
  PlayerData();
  // The reset values of the table; ApplePremium and JakiJezyk are kept.
  void Reset();
  // Brings every list to its length (padded with reset values, or cut) and clamps
  // the fields used as indices, so nothing loaded can index out of range.
  void Repair();
};

// Counters of the profile add up to the largest int and stay there. Saturating rather
// than wrapping: nothing compares these counters across copies (the cloud copy compares
// lifetime coins), and a wrapped save counter of 0 or below would read as "no profile".
inline int32_t DodajNasycajac(int32_t licznik, int32_t ile) {
  int32_t wynik;
  if (__builtin_add_overflow(licznik, ile, &wynik)) return ile > 0 ? INT32_MAX : INT32_MIN;
  return wynik;
}
