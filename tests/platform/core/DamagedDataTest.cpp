// Damaged scene, template and data asset files: each is reported with its file and
// field, loads what it can, and never ends the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "TestComponents.h"
#include "platform/core/JsonText.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TypeRegistry.h"
#include "tests/support/LogCapture.h"

using namespace eng;
using testing_core::Probe;

namespace {

// The initial values double as the defaults that BadAssets expects after a faulty file, so a
// change here needs the same change there.
struct Tuning : DataAsset {
  int lives = 3;
  float speed = 2.5f;
  std::vector<int> prices = {10, 20};
  // These strings are the JSON keys and also the names that the expected warnings quote, such as
  // field 'prices[1]'.
  void Fields(FieldVisitor& v) override {
    v("lives", lives);
    v("speed", speed);
    v("prices", prices);
  }
};
REGISTER_DATA_ASSET(Tuning);

// A throw-away assets folder written by each test.
class DamagedData : public ::testing::Test {
 protected:
  // The folder takes the test's name, so different tests do not share one. A parameterized name
  // contains a slash and thus makes a nested folder, which create_directories handles.
  DamagedData() {
    dir_ =
        std::filesystem::temp_directory_path() /
        ("damaged-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an interrupted earlier run may have left, since its destructor never ran.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "scenes");
  }
  ~DamagedData() override { std::filesystem::remove_all(dir_); }

  // Creates missing parent folders and replaces an existing file. The stream is a temporary that
  // closes at the end of its statement, so the text is on disk before the engine can be asked for
  // it.
  void Write(const std::string& relative, const std::string& text) {
    std::filesystem::path p = dir_ / relative;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p) << text;
  }
  // Built on the first call, so a test can write its files before the engine starts; later calls
  // return the same engine with whatever it remembers.
  Engine& engine() {
    if (!engine_) engine_ = std::make_unique<Engine>(EngineConfig{dir_, true});
    return *engine_;
  }
  // Gives null for a null scene, an unknown root or a root without a Probe, so a single assertion
  // covers all three.
  Probe* ProbeIn(Scene* s, const std::string& root) {
    GameObject* g = s ? s->FindRoot(root) : nullptr;
    return g ? g->GetComponent<Probe>() : nullptr;
  }

  std::filesystem::path dir_;
  std::unique_ptr<Engine> engine_;
  // Exists before the engine, which is only created on demand, and serves the whole test: counts
  // add up over repeated loads unless a test clears the lines.
  test_support::LogCapture log{LogLevel::Warning};
};

// Wraps a Leaf in the given number of N objects, each the only child of the one before. Nested(2)
// gives N, N, Leaf, so there is one object more than the depth.
std::string Nested(int depth) {
  std::string s;
  for (int i = 0; i < depth; ++i) s += R"({"name":"N","children":[)";
  s += R"({"name":"Leaf"})";
  for (int i = 0; i < depth; ++i) s += "]}";
  return s;
}

// One damaged object beside a good one: the scene loads, the good object is whole and
// the log names the file and the field.
struct BadObjectCase {
  // Suffix of the test name, so it must be unique within the table and hold only characters that
  // gtest allows there.
  const char* name;
  // JSON text of the damaged object, spliced in unparsed as the first of the two. It is a
  // std::string because one row builds its text at run time.
  std::string entry;
  const char* logged;
};

class BadObjects : public DamagedData, public ::testing::WithParamInterface<BadObjectCase> {};

TEST_P(BadObjects, AreReportedAndTheRestOfTheSceneLoads) {
  Write("scenes/S.json",
        R"({"objects": [)" + GetParam().entry +
            R"(, {"name": "Good", "components": [{"type": "Probe", "value": 7}]}]})");
  Scene* s = engine().scenes().LoadScene("S", true);
  // A damaged object must not cost the scene: loading still succeeds, and the good object placed
  // after the bad one must have its component and value.
  ASSERT_NE(s, nullptr);
  ASSERT_NE(ProbeIn(s, "Good"), nullptr);
  EXPECT_EQ(ProbeIn(s, "Good")->value, 7);
  EXPECT_TRUE(log.Mentions(GetParam().logged)) << testing::PrintToString(log.lines);
  EXPECT_TRUE(log.Mentions("S.json"));
  // A segment placed again later in a run says nothing new.
  const size_t lines = log.lines.size();
  ASSERT_NE(engine().scenes().LoadScene("S", true), nullptr);
  EXPECT_EQ(log.lines.size(), lines);
}

// The oversized numbers are valid JSON and parse without trouble, so it is the reading of the
// field that has to refuse them: 1e19 is beyond a signed 64-bit integer and 1e300 beyond a float.
// The last row nests 40 brackets and expects the message to quote only the beginning of the value.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadObjects,
    ::testing::Values(
        BadObjectCase{"NameNotText", R"({"name": 5})", "field 'name': expected a text, got 5"},
        BadObjectCase{"TypeNotText", R"({"name": "T", "components": [{"type": [1]}]})",
                      "field 'type': expected a component type name"},
        BadObjectCase{"TagNotText", R"({"name": "T", "tag": {}})", "field 'tag'"},
        BadObjectCase{"IntOutOfRange",
                      R"({"name": "B", "components": [{"type": "Probe", "value": 1e30}]})",
                      "field 'value': expected a whole number"},
        BadObjectCase{"HugeInteger",
                      R"({"name": "B", "components": [{"type": "Probe", "value": 99999999999}]})",
                      "field 'value': expected a whole number"},
        BadObjectCase{"LayerHuge", R"({"name": "B", "layer": 1e19})", "field 'layer'"},
        BadObjectCase{"ScaleHuge", R"({"name": "B", "scale": 1e300})", "field 'scale'"},
        BadObjectCase{"SetNotObject", R"({"name": "B", "set": 3})", "field 'set'"},
        BadObjectCase{"ComponentNotObject", R"({"name": "B", "components": [7]})",
                      "a component must be a JSON object"},
        BadObjectCase{"DeepValueInMessage",
                      R"({"name": "B", "position": )" + std::string(40, '[') + "1" +
                          std::string(40, ']') + "}",
                      "field 'position': expected [x, y, z], got [[[[[[[[[[[[[[[[[[[[[[[[[[[["}),
    [](const auto& row) { return std::string(row.param.name); });

// Files that cannot be read at all: nothing of them loads, one clear line is logged.
struct BadFileCase {
  const char* name;
  std::string text;
  const char* logged;
};

class BadSceneFiles : public DamagedData, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(BadSceneFiles, LoadNothingAndSayWhy) {
  Write("scenes/S.json", GetParam().text);
  EXPECT_EQ(engine().scenes().LoadScene("S", true), nullptr);
  // The same file goes through the asynchronous path as well. Four frames must be enough for the
  // request to finish, and a failed one must report both done and failed, or a caller waiting on
  // done would hang.
  auto request = engine().scenes().LoadSceneAsync("S", true);
  engine().RunFrames(4);
  EXPECT_TRUE(request->done);
  EXPECT_TRUE(request->failed);
  EXPECT_TRUE(log.Mentions(GetParam().logged)) << testing::PrintToString(log.lines);
  // The file was loaded twice by now, so this also checks that the second attempt adds no line.
  EXPECT_EQ(log.Count("S.json"), 1) << "once per file";
}

// 1e400 exceeds even a double, so the parser itself gives up, unlike 1e300 above, which only fails
// at its field. The 5000 levels lie far past the limit of 256, and the last text breaks off inside
// its list.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadSceneFiles,
    ::testing::Values(BadFileCase{"NumberOverflow",
                                  R"({"objects": [{"name": "A", "position": [1e400, 0]}]})",
                                  "number overflow"},
                      BadFileCase{"NestedTooDeep", R"({"objects": [)" + Nested(5000) + "]}",
                                  "nested deeper than 256"},
                      BadFileCase{"NotJson", "{\"objects\": [", "bad JSON"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(DamagedData, ChildrenWithinTheDepthLimitStillLoad) {
  // Each N adds an object and a list, so 100 of them with the Leaf and the outer pair make 203
  // levels of JSON, still under 256.
  Write("scenes/S.json", R"({"objects": [)" + Nested(100) + "]}");
  Scene* s = engine().scenes().LoadScene("S", true);
  ASSERT_NE(s, nullptr);
  Transform* t = &s->FindRoot("N")->transform();
  // Starts on the first N and takes 99 steps down to the hundredth, whose only child must be the
  // Leaf. A missing child ends the walk with null.
  for (int i = 1; i < 100 && t; ++i) t = t->GetChild(0);
  ASSERT_NE(t, nullptr);
  ASSERT_EQ(t->childCount(), 1);
  EXPECT_EQ(t->GetChild(0)->gameObject().name(), "Leaf");
  EXPECT_TRUE(log.lines.empty()) << testing::PrintToString(log.lines);
}

// Templates that include themselves, directly or through others, load none of the cycle
// and say which templates it holds, once.
TEST_F(DamagedData, TemplateCyclesAreNamedAndNoneOfThemLoads) {
  Write("resources/Self.json", R"({"object": {"template": "Self"}})");
  Write("resources/A.json", R"({"object": {"name": "A", "children": [{"template": "B"}]}})");
  Write("resources/B.json", R"({"object": {"name": "B", "children": [{"template": "C"}]}})");
  Write("resources/C.json", R"({"object": {"name": "C", "children": [{"template": "A"}]}})");
  Write("resources/Outer.json",
        R"({"object": {"name": "Outer", "children": [{"template": "B"}]}})");

  EXPECT_EQ(engine().resources().LoadPrefab("Self"), nullptr);
  EXPECT_TRUE(log.Mentions("includes itself (Self -> Self)"));
  EXPECT_EQ(engine().resources().LoadPrefab("A"), nullptr);
  EXPECT_TRUE(log.Mentions("includes itself (A -> B -> C -> A)"));
  // B and C belong to the cycle already found through A, so asking for them directly must fail
  // too.
  EXPECT_EQ(engine().resources().LoadPrefab("B"), nullptr);
  EXPECT_EQ(engine().resources().LoadPrefab("C"), nullptr);
  // A template outside the cycle that uses one of it loads without that part.
  auto outer = engine().resources().LoadPrefab("Outer");
  ASSERT_NE(outer, nullptr);
  EXPECT_EQ(outer->root()->transform().childCount(), 0);

  const size_t lines = log.lines.size();
  // The failure has to be remembered: a hundred more requests may not add a line.
  for (int i = 0; i < 100; ++i) engine().resources().LoadPrefab("A");
  EXPECT_EQ(log.lines.size(), lines) << "a failed template is reported once";
}

// Templates that include each other in a chain, each deeply nested: past the limits the
// innermost part is refused with a message (the outer ones load without it), and nothing
// runs out of stack.
TEST_F(DamagedData, TemplatesNestedTooDeepAreRefusedWithAMessage) {
  // Like Nested, but the caller chooses the innermost object, so a reference to the next template
  // can sit at the very bottom.
  auto nested = [](int depth, const std::string& innermost) {
    std::string s;
    for (int i = 0; i < depth; ++i) s += R"({"name":"N","children":[)";
    s += innermost;
    for (int i = 0; i < depth; ++i) s += "]}";
    return s;
  };
  struct Case {
    int depthPerTemplate;
    const char* logged;
  };
  // Each case hits a different limit first. With 100 levels per template the third one passes 256
  // levels, long before 16 templates are reached; with one level per template the inclusion limit
  // comes while the objects are still shallow.
  for (const Case& c : {Case{100, "objects nested deeper than 256 levels"},
                        Case{1, "templates include each other more than 16 deep"}}) {
    // Both rounds share one log, and the count below must see only the current one.
    log.lines.clear();
    // The prefix keeps the rounds apart, because the same engine serves both and could otherwise
    // answer with templates from the first.
    std::string prefix = "D" + std::to_string(c.depthPerTemplate) + "_";
    for (int i = 0; i < 40; ++i) {
      const std::string next = "{\"template\": \"" + prefix + std::to_string(i + 1) + "\"}";
      Write("resources/" + prefix + std::to_string(i) + ".json",
            R"({"object": )" + nested(c.depthPerTemplate, next) + "}");
    }
    // Ends the chain, so every reference resolves and depth is the only thing wrong.
    Write("resources/" + prefix + "40.json", R"({"object": {"name": "End"}})");
    EXPECT_NE(engine().resources().LoadPrefab(prefix + "0"), nullptr);
    EXPECT_EQ(log.Count(c.logged), 1) << testing::PrintToString(log.lines);
  }
  // From 30 to 40 there are 11 templates, within the limit of 16, so it matters how long the chain
  // is from the requested template, not that a longer one was cut.
  EXPECT_NE(engine().resources().LoadPrefab("D1_30"), nullptr) << "a shorter chain loads";
}

struct BadAssetCase {
  const char* name;
  const char* text;
  const char* logged;
};

class BadAssets : public DamagedData, public ::testing::WithParamInterface<BadAssetCase> {};

TEST_P(BadAssets, FallBackToTheirDefaultsWithAWarning) {
  Write("resources/Tune.json", GetParam().text);
  auto asset = engine().resources().Load<Tuning>("Tune");
  ASSERT_NE(asset, nullptr);
  // All or nothing: the valid values in the same files, such as a speed of 9 or lives of 9, must
  // not survive beside a faulty field.
  EXPECT_EQ(asset->lives, 3);
  EXPECT_FLOAT_EQ(asset->speed, 2.5f);
  EXPECT_EQ(asset->prices, (std::vector<int>{10, 20}));
  EXPECT_TRUE(log.Mentions(GetParam().logged)) << testing::PrintToString(log.lines);
  EXPECT_TRUE(log.Mentions("built-in defaults"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadAssets,
    ::testing::Values(BadAssetCase{"TextForNumber",
                                   R"({"type": "Tuning", "lives": "many", "speed": 9})",
                                   "field 'lives'"},
                      BadAssetCase{"FloatTooBig",
                                   R"({"type": "Tuning", "lives": 9, "speed": 1e300})",
                                   "field 'speed'"},
                      BadAssetCase{"BadListItem", R"({"type": "Tuning", "prices": [1, "x"]})",
                                   "field 'prices[1]'"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(DamagedData, AnAssetWithAnUnreadableTypeIsReportedOnce) {
  Write("resources/Tune.json", R"({"type": 12})");
  // A null result must not trigger a fresh report on each request: 50 loads, one line.
  for (int i = 0; i < 50; ++i) EXPECT_EQ(engine().resources().LoadAsset("Tune"), nullptr);
  EXPECT_EQ(log.Count("unknown data asset type 12"), 1);
}

TEST(JsonPreview, CutsLongAndDeepValuesShort) {
  Json deep = 1;
  for (int i = 0; i < 200; ++i) deep = Json::array({deep});
  // The limit counts the characters kept, and the dots come on top: ten brackets, then three dots.
  EXPECT_EQ(JsonPreview(deep, 10), "[[[[[[[[[[...");
  EXPECT_EQ(JsonPreview(Json::parse(R"({"a":[1,2]})")), R"({"a":[1,2]})");
  // The opening quote counts towards the limit, so 8 leaves room for seven letters.
  EXPECT_EQ(JsonPreview(Json(std::string(100, 'x')), 8), "\"xxxxxxx...");
}

}  // namespace
