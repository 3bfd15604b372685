/*
 * Picks the folder to read the game's data from by building an ordered list of candidates and
 * taking the first that holds the main scene; the list is kept, so a failed search can name what
 * it tried.
 */
#include "app/AssetLocator.h"

#include <system_error>

namespace fs = std::filesystem;

bool AssetLocator::HoldsGameData(const fs::path& dir) {
  std::error_code ec;
  return fs::is_regular_file(dir / "scenes" / "Main.json", ec);
}

AssetLocator::Found AssetLocator::Find(const fs::path& chosen, const fs::path& executable,
                                       const fs::path& builtIn) {
  Found f;
  if (!chosen.empty()) {
    // A given folder is the sole candidate, so a wrong one fails rather than falling back.
    f.tried = {chosen};
  } else {
    const fs::path bin = executable.parent_path();
    f.tried = {bin / "assets", bin / ".." / "share" / "burrowdragon"};
    if (!builtIn.empty()) f.tried.push_back(builtIn);
  }
  for (const fs::path& dir : f.tried) {
    if (HoldsGameData(dir)) {
      // Works on the text alone: /usr/bin/../share/burrowdragon comes out as
      // /usr/share/burrowdragon.
      f.dir = dir.lexically_normal();
      break;
    }
  }
  return f;
}

std::string AssetLocator::Found::Complaint() const {
  std::string line = "burrowdragon: the game's data (scenes/Main.json) is in none of: ";
  for (size_t i = 0; i < tried.size(); ++i) {
    if (i) line += ", ";
    line += tried[i].lexically_normal().string();
  }
  return line + " (--assets DIR names its folder)";
}

fs::path AssetLocator::Executable(const char* argv0) {
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (!ec && !self.empty()) return self;
  return fs::absolute(argv0 ? argv0 : "burrowdragon", ec);
}
