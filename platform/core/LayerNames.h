#pragma once
// The physics layers by name, from the project's layer table assets/config/layers.json:
//
//   {"layers": {"Ground": 13, "Enemies": 15, ...}, "noCollision": {...}}
//
// The physics world applies the table's collisions; the names here turn editor masks
// written by name into bits. The table is read once per assets folder, on the first
// name asked for.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace eng {

class LayerNames {
 public:
  using Names = std::map<std::string, int, std::less<>>;

  static std::filesystem::path DefaultFile(const std::filesystem::path& assetsDir) {
    return assetsDir / "config" / "layers.json";
  }
  // The "layers" object of a table into `out`; a bad row is logged and skipped. False
  // (logged) when it is not an object.
  static bool Read(const nlohmann::json& layers, const std::string& source, Names& out);
  // The running engine's table; empty (logged once) when it cannot be read.
  static const Names& Project();
  // A mask written as a number, a list of names or "A|B"; false with `error` set, and
  // `out` untouched, when it is none of these or names a layer the table lacks.
  static bool ParseMask(const nlohmann::json& j, const Names& names, uint32_t& out,
                        std::string& error);
  // The same with the running engine's table, read only when a name is met.
  static bool ParseMask(const nlohmann::json& j, uint32_t& out, std::string& error);
};

}  // namespace eng
