#pragma once
// Where the game keeps the player's files: $XDG_DATA_HOME/burrowdragon (or
// ~/.local/share/burrowdragon), unless --data-dir says otherwise.
#include <filesystem>

namespace eng {

class DataFolder {
 public:
  static constexpr const char* kGameFolder = "burrowdragon";
  // Picks the folder (an override wins) and makes sure it exists; false if it cannot.
  static bool Init(const std::filesystem::path& override = {});
  static const std::filesystem::path& path();
  // Whether Init has run: only then do modules keep files of their own there.
  static bool initialized();
  // Back to no folder chosen (tests that set one up for themselves).
  static void Reset();
  static std::filesystem::path DefaultPath();
};

}  // namespace eng
