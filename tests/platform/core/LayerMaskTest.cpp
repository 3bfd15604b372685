// Layer masks in editor data: a number as before, or the layer table's names, as a list
// or joined by '|'. A mask that does not read is told with its field and loses nothing.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/LayerMask.h"
#include "platform/core/LayerNames.h"

using namespace eng;

namespace {

TEST(LayerMask, ReadsNumbersNameListsAndBarredNames) {
  const LayerNames::Names names{{"Ground", 13}, {"Buildings", 14}, {"Dive", 2}};
  struct {
    const char* json;
    bool ok;
    uint32_t bits;      // when ok
    const char* error;  // a part of the message when not
  } cases[] = {
      {"1073769472", true, 1073769472u, ""},
      {"-1", true, 0xFFFFFFFFu, ""},  // every layer, as signed 32-bit data writes it
      {"0", true, 0, ""},
      {R"(["Ground", "Buildings"])", true, (1u << 13) | (1u << 14), ""},
      {R"("Ground|Dive")", true, (1u << 13) | (1u << 2), ""},
      {R"(" Ground | Buildings ")", true, (1u << 13) | (1u << 14), ""},
      {R"("Ground")", true, 1u << 13, ""},
      {R"("")", true, 0, ""},
      {"[]", true, 0, ""},
      {R"("Ground|Grund")", false, 0, "unknown layer 'Grund' (known: Buildings, Dive, Ground)"},
      {R"("Ground||Dive")", false, 0, "unknown layer ''"},
      {R"(["Ground", 14])", false, 0, "expected layer names in the list, got 14"},
      {"4294967296", false, 0, "32 bits"},
      {"1.5", false, 0, "32 bits"},
      {R"({"Ground": true})", false, 0, "expected a layer mask"},
      {"null", false, 0, "expected a layer mask"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    uint32_t out = 77;
    std::string error;
    EXPECT_EQ(LayerNames::ParseMask(Json::parse(c.json), names, out, error), c.ok);
    if (c.ok) {
      EXPECT_EQ(out, c.bits);
    } else {
      EXPECT_EQ(out, 77u) << "a mask that does not read leaves the field as it was";
      EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
  }
}

struct Probe {
  LayerMask mask = 1u << 5;
  void Fields(FieldVisitor& v) { v("mask", mask); }
};

// Through the field visitor the names are the project's own table's.
TEST(LayerMask, FieldsTakeTheProjectTablesNamesAndTellABadOne) {
  Engine engine;
  struct {
    const char* json;
    uint32_t bits;
    int errors;
  } cases[] = {
      {R"({"mask": "Ground|Buildings"})", (1u << 13) | (1u << 14), 0},
      {R"({"mask": ["LooseBodies"]})", 1u << 16, 0},
      {R"({"mask": 65536})", 1u << 16, 0},
      {R"({"mask": "Ground|Nowhere"})", 1u << 5, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    Probe probe;
    LoadContext ctx("probe.json");
    const Json j = Json::parse(c.json);
    FieldVisitor v = FieldVisitor::Loader(j, ctx);
    probe.Fields(v);
    EXPECT_EQ(probe.mask, c.bits);
    EXPECT_EQ(ctx.errors(), c.errors);
  }
}

}  // namespace
