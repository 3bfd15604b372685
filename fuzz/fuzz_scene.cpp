// A scene file and a template file made of the same bytes: the scene may place the
// template ("T"), the template may include itself. Loading, instancing and running a
// frame must never crash, whatever the file holds.
#include <cstdint>

#include "FuzzAssets.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TypeRegistry.h"

namespace {

enum class Mood { Calm, Angry };

struct Stats {
  int hp = 1;
  float speed = 1;
  void Fields(eng::FieldVisitor& v) {
    v("hp", hp);
    v("speed", speed);
  }
};

// One of every kind of field the loader reads.
class FuzzProbe : public eng::Component {
 public:
  bool flag = false;
  int count = 0;
  unsigned char small = 0;
  int64_t big = 0;
  float speed = 0;
  double exact = 0;
  Mood mood = Mood::Calm;
  std::string label;
  eng::Vec2 at;
  eng::Vec3 where;
  eng::Quat turn;
  eng::Color tint;
  std::vector<int> list;
  std::array<float, 3> three{};
  Stats stats;
  std::vector<Stats> more;
  eng::Ref<eng::GameObject> target;
  eng::Ref<eng::Transform> place;
  eng::Ref<FuzzProbe> peer;
  eng::TemplateRef prefab;

  void Fields(eng::FieldVisitor& v) override {
    v("flag", flag);
    v("count", count);
    v("small", small);
    v("big", big);
    v("speed", speed);
    v("exact", exact);
    v("mood", mood);
    v("label", label);
    v("at", at);
    v("where", where);
    v("turn", turn);
    v("tint", tint);
    v("list", list);
    v("three", three);
    v("stats", stats);
    v("more", more);
    v("target", target);
    v("place", place);
    v("peer", peer);
    v("prefab", prefab);
  }
};
REGISTER_COMPONENT(FuzzProbe);

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  eng::Log::SetSink([](eng::LogLevel, std::string_view) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Put("scenes/S.json", data, size);
  fuzz::Put("resources/T.json", data, size);
  eng::Engine engine(eng::EngineConfig{fuzz::Folder(), true});
  engine.scenes().LoadScene("S", true);
  if (auto prefab = engine.resources().LoadPrefab("T")) eng::Instantiate(*prefab);
  if (auto prefab = engine.resources().LoadPrefab("T")) {
    for (const auto& c : prefab->root()->components()) {
      if (auto* probe = dynamic_cast<FuzzProbe*>(c.get())) probe->prefab.get();
    }
  }
  engine.RunFrames(1);
  return 0;
}
