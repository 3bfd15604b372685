#pragma once
// Rendered sounds kept on disk, so that a later launch reads them instead of making them
// again. An entry is named by a hash of the sound file's bytes and the synthesiser's
// version: an edited sound or a changed synthesiser misses and is rendered afresh. A
// damaged entry is reported, ignored and written again.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class SoundCache {
 public:
  // No folder: nothing is read or written.
  explicit SoundCache(std::filesystem::path folder = {}) : folder_(std::move(folder)) {}

  // Where a launch keeps its rendered sounds: $BURROWDRAGON_CACHE_DIR when set (empty
  // turns the cache off), <data dir>/cache for a run given its own data folder (tests and
  // tools never touch the player's cache), else $XDG_CACHE_HOME/burrowdragon or
  // ~/.cache/burrowdragon.
  static std::filesystem::path FolderFor(const std::filesystem::path& dataDirOverride);

  bool enabled() const { return !folder_.empty(); }
  const std::filesystem::path& folder() const { return folder_; }

  // The key of a sound file's contents.
  static std::string KeyOf(std::string_view soundFileBytes);
  std::optional<std::vector<float>> Read(const std::string& key) const;
  // Written to a temporary file and renamed, so a reader never sees half an entry.
  void Write(const std::string& key, const std::vector<float>& samples) const;

 private:
  std::filesystem::path FileFor(const std::string& key) const;

  std::filesystem::path folder_;
};

}  // namespace eng
