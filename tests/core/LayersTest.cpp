// The game's layer names and the layer table are one list: the code's names and the
// data's names mean the same layers.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "core/Layers.h"
#include "platform/core/LayerNames.h"
#include "platform/core/ObjectBuilder.h"

namespace {

TEST(Layers, TheCodesNamesAreTheLayerTablesNames) {
  nlohmann::json doc;
  std::string error;
  const auto file = eng::LayerNames::DefaultFile(GAME_ASSETS_DIR);
  ASSERT_TRUE(eng::ObjectBuilder::ReadJsonFile(file, doc, error)) << error;
  eng::LayerNames::Names table;
  ASSERT_TRUE(eng::LayerNames::Read(doc["layers"], file.string(), table));
  eng::LayerNames::Names code;
  for (const Layers::Named& n : Layers::All) code[n.name] = n.layer.number;
  EXPECT_EQ(code, table);
}

}  // namespace
