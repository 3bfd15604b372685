#pragma once
// The colours of the art's colour roles ("wall", "roof", "ground", "accent", ...). Every
// part of a vector shape names a role; the colour theme of a level writes the roles it
// recolours here, and every sprite using them follows on its next draw. A role nobody
// has set keeps the colour written in the art file.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Math.h"

namespace eng {

class ArtPalette : public EngineService {
 public:
  explicit ArtPalette(Engine&) {}
  static ArtPalette& Get();

  // Roles are numbered on first sight so that sprites look them up cheaply.
  int RoleId(std::string_view role);
  const std::string& RoleName(int id) const;
  const std::vector<std::string>& roles() const { return names_; }

  void Set(std::string_view role, Color c);
  void Unset(std::string_view role);
  void Reset();
  // False when the role has no theme colour.
  bool Get(int roleId, Color& out) const;
  bool Get(std::string_view role, Color& out);
  // Bumped on every change; sprites compare it to their cached colours.
  uint32_t version() const { return version_; }

  void OnSceneReload() override {}

 private:
  std::unordered_map<std::string, int> ids_;
  std::vector<std::string> names_;
  std::vector<Color> colors_;
  std::vector<bool> set_;
  uint32_t version_ = 1;
};

}  // namespace eng
