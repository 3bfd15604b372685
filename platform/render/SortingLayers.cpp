/*
 * Maps layer names to their places from back to front, which serve as sort keys. Load reads the
 * names from the config file or falls back to the built-in list, and SetLayers rebuilds the list
 * and the lookup together. Each rebuild raises the version, which tells holders of an index to
 * look it up again.
 */
#include "platform/render/SortingLayers.h"
#include "platform/core/JsonText.h"

#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/ObjectBuilder.h"

namespace eng {

SortingLayers::SortingLayers(Engine& engine) { Load(engine); }

SortingLayers& SortingLayers::Get() { return Engine::Get().Service<SortingLayers>(); }

const std::vector<std::string>& SortingLayers::BuiltInOrder() {
  // The same order as the shipped table; used when the table cannot be read so that a
  // damaged file still leaves the game drawable.
  static const std::vector<std::string> order = {
      "Sky",        "Plan3",  "Plan2_CarBack", "Plan2",   "Background", "Ground",  "Default",
      "Characters", "Player", "Foreground",    "Effects", "HUD",        "Windows", "Overlay"};
  return order;
}

void SortingLayers::Load(Engine& engine) {
  std::filesystem::path file = engine.assetsDir() / "config" / "sorting_layers.json";
  Json doc;
  std::string error;
  std::vector<std::string> names;
  if (!ObjectBuilder::ReadJsonFile(file, doc, error)) {
    Log::Warning("sorting layers: ", error, "; using the built-in order");
  } else if (!doc.is_object() || !doc.contains("layers") || !doc["layers"].is_array()) {
    Log::Error("sorting layers: ", file.string(),
               ": expected {\"layers\": [names back to front]}; using the built-in order");
  } else {
    for (const Json& n : doc["layers"]) {
      if (!n.is_string() || n.get<std::string>().empty()) {
        Log::Error("sorting layers: ", file.string(),
                   ": skipping a layer that is not a name: ", JsonPreview(n));
        continue;
      }
      names.push_back(n.get<std::string>());
    }
  }
  // Empty after a failed read, a wrong document shape or a list without one usable name; a partly
  // bad list keeps its good names.
  if (names.empty()) names = BuiltInOrder();
  SetLayers(std::move(names));
}

void SortingLayers::SetLayers(std::vector<std::string> names) {
  names_.clear();
  index_.clear();
  for (auto& n : names) {
    if (index_.count(n)) {
      Log::Error("sorting layers: '", n, "' is listed twice; the first place counts");
      continue;
    }
    // The index counts accepted names, so a skipped duplicate leaves no gap: A, B, A, C gives A 0,
    // B 1, C 2.
    index_[n] = static_cast<int>(names_.size());
    names_.push_back(std::move(n));
  }
  if (!index_.count("Default")) {
    Log::Error("sorting layers: the table has no \"Default\" layer; adding it at the front");
    names_.insert(names_.begin(), "Default");
    // Inserting at the front moves every other layer up by one, so all indices are made again.
    index_.clear();
    for (size_t i = 0; i < names_.size(); ++i) index_[names_[i]] = static_cast<int>(i);
  }
  default_ = index_["Default"];
  ++version_;
}

int SortingLayers::IndexOf(std::string_view name) {
  if (name.empty()) return default_;
  auto it = index_.find(std::string(name));
  if (it != index_.end()) return it->second;
  // insert reports true only the first time, so a renderer asking every frame does not flood the
  // log.
  if (warned_.insert(std::string(name)).second) {
    Log::Warning("sorting layers: unknown layer '", name, "'; drawn with \"Default\"");
  }
  return default_;
}

const std::string& SortingLayers::NameOf(int index) const {
  static const std::string none;
  // The reference points into the table and is invalid after the next SetLayers.
  return index >= 0 && index < count() ? names_[index] : none;
}

}  // namespace eng
