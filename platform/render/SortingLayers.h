#pragma once
// The named sorting layers, back to front, from assets/config/sorting_layers.json.
// Renderers name their layer ("Plan2", "HUD"); the draw list sorts by its index.
//
// The shipped order: Sky (gradient), Plan3 (far hills), Plan2_CarBack (traffic driving
// behind the second plane), Plan2 (the second plane of houses), Background (close
// backdrop), Ground (terrain fill and edges), Default (buildings, vehicles, pick-ups),
// Characters (enemies), Player (the dragon and the princess), Foreground, Effects
// (particles, flashes), HUD, Windows (menus and dialogs), Overlay (fades, cut-ins).
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/core/Engine.h"

namespace eng {

class SortingLayers : public EngineService {
 public:
  explicit SortingLayers(Engine& engine);
  static SortingLayers& Get();

  // An unknown name is logged once and sorts with "Default".
  int IndexOf(std::string_view name);
  bool Has(std::string_view name) const { return index_.count(std::string(name)) != 0; }
  const std::string& NameOf(int index) const;
  int count() const { return static_cast<int>(names_.size()); }
  int defaultIndex() const { return default_; }
  // Bumped when the table changes, so that renderers re-read their index.
  int version() const { return version_; }
  // For tests and tools: replaces the table.
  void SetLayers(std::vector<std::string> names);

  static const std::vector<std::string>& BuiltInOrder();

 private:
  void Load(Engine& engine);

  std::vector<std::string> names_;
  std::unordered_map<std::string, int> index_;
  std::unordered_set<std::string> warned_;
  int default_ = 0;
  int version_ = 0;
};

}  // namespace eng
