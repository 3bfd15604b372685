#pragma once
// Where the game's data lives: `--assets DIR` when given, else the first folder that
// holds the main scene of: beside the executable (a build tree), ../share/burrowdragon
// relative to it (an installed game), the source tree's folder the build was made from.
#include <filesystem>
#include <string>
#include <vector>

class AssetLocator {
 public:
  struct Found {
    std::filesystem::path dir;  // empty when no folder holds the game's data
    std::vector<std::filesystem::path> tried;
    // One line naming every folder tried, for a failed look-up.
    std::string Complaint() const;
  };

  // `chosen` is `--assets` (empty when not given); `executable` the running program.
  static Found Find(const std::filesystem::path& chosen, const std::filesystem::path& executable,
                    const std::filesystem::path& builtIn);
  // The running program's path (from /proc, else `argv0`).
  static std::filesystem::path Executable(const char* argv0);
  // A folder holds the game's data when it holds the main scene.
  static bool HoldsGameData(const std::filesystem::path& dir);
};
