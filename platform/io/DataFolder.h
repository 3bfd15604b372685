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
  static std::filesystem::path DefaultPath();
};

}  // namespace eng
