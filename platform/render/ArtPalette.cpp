/*
 * Keeps theme colours by role. A role's id indexes names_, colors_ and set_, which must grow
 * together, and ids are never removed, so callers can hold on to them.
 */
#include "platform/render/ArtPalette.h"

namespace eng {

ArtPalette& ArtPalette::Get() { return Engine::Get().Service<ArtPalette>(); }

int ArtPalette::RoleId(std::string_view role) {
  auto it = ids_.find(std::string(role));
  if (it != ids_.end()) return it->second;
  int id = static_cast<int>(names_.size());
  ids_.emplace(std::string(role), id);
  names_.emplace_back(role);
  // White is only a filler; it is not handed out until Set marks the role.
  colors_.push_back(Color::white());
  set_.push_back(false);
  return id;
}

const std::string& ArtPalette::RoleName(int id) const {
  static const std::string none;
  return id >= 0 && id < static_cast<int>(names_.size()) ? names_[id] : none;
}

void ArtPalette::Set(std::string_view role, Color c) {
  int id = RoleId(role);
  colors_[id] = c;
  set_[id] = true;
  ++version_;
}

void ArtPalette::Unset(std::string_view role) {
  auto it = ids_.find(std::string(role));
  // An unknown or already unset role leaves the version alone, so cached colours stay valid.
  if (it == ids_.end() || !set_[it->second]) return;
  set_[it->second] = false;
  ++version_;
}

void ArtPalette::Reset() {
  std::fill(set_.begin(), set_.end(), false);
  ++version_;
}

bool ArtPalette::Get(int roleId, Color& out) const {
  if (roleId < 0 || roleId >= static_cast<int>(set_.size()) || !set_[roleId]) return false;
  out = colors_[roleId];
  return true;
}

// Asking by name gives an unknown role an id, hence not const.
bool ArtPalette::Get(std::string_view role, Color& out) { return Get(RoleId(role), out); }

}  // namespace eng
