#pragma once
#include <filesystem>

#include "platform/core/Engine.h"

namespace testing_core {

// Scenes and templates made for these tests, beside the tests.
inline eng::EngineConfig TestAssetsConfig() {
  eng::EngineConfig c;
  c.assetsDir = std::filesystem::path(GAME_ASSETS_DIR).parent_path() / "tests/platform/core/assets";
  return c;
}

}  // namespace testing_core
