/*
 * Chooses the directory for the player's files and keeps it in one process-wide path that Init,
 * path and Reset share. Without an Init call, path settles on the default on first use but neither
 * creates it nor marks the folder initialized.
 */
#include "platform/io/DataFolder.h"

#include <cstdlib>
#include <system_error>

#include "platform/core/Log.h"

namespace eng {
namespace {
std::filesystem::path& Current() {
  static std::filesystem::path p;
  return p;
}
bool g_initialized = false;
}  // namespace

std::filesystem::path DataFolder::DefaultPath() {
  // An empty variable counts as unset, so it falls through to the next choice.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    return std::filesystem::path(xdg) / kGameFolder;
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".local" / "share" / kGameFolder;
  }
  return std::filesystem::current_path() / kGameFolder;
}

bool DataFolder::initialized() { return g_initialized; }

void DataFolder::Reset() {
  g_initialized = false;
  Current().clear();
}

bool DataFolder::Init(const std::filesystem::path& override) {
  // Set before the directory is made, so initialized() is true even after a failed Init.
  g_initialized = true;
  std::filesystem::path p = override.empty() ? DefaultPath() : override;
  std::error_code ec;
  std::filesystem::create_directories(p, ec);
  if (ec) {
    Log::Error("data folder ", p.string(), " cannot be made: ", ec.message());
    Current() = p;
    return false;
  }
  Current() = p;
  return true;
}

const std::filesystem::path& DataFolder::path() {
  if (Current().empty()) Current() = DefaultPath();
  return Current();
}

}  // namespace eng
