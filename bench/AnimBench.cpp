// The animation phase's cost per frame with a crowd on screen: 200 state machines (two
// layers, transform curves, events, bool and float transitions) and 100 skeletons of 20
// bones (two tracks, cross-fades, an IK arm). Each iteration is one whole engine frame of
// 1/60 s; the Time column is the per-frame cost.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/anim/AnimLibrary.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/DrawList.h"

namespace {

// Takes the clip events of the bench figures.
class BenchReceiver : public eng::Component {
 public:
  int calls = 0;
  void Step() { ++calls; }
  // The events of BenchWalk name this function, so the two texts have to stay the same.
  static void Methods(eng::MethodTable& t) { t.Add("Step", &BenchReceiver::Step); }
};
REGISTER_COMPONENT(BenchReceiver);

// Registers three looping clips and the controller that plays them. The curve paths Body, Arm and
// Eye are the names of the children MakeCrowd gives each machine, so a rename has to be made in
// both places.
void AddMachine() {
  auto& lib = eng::AnimLibrary::Get();
  lib.AddClipJson("BenchIdle", R"({"length":1.2,"loop":true,"curves":[
      {"path":"Body","property":"localEulerAngles.z","keys":[[0,0],[0.6,5],[1.2,0]]},
      {"path":"Body","property":"localScale.y","keys":[[0,1],[0.6,0.95],[1.2,1]]}]})");
  lib.AddClipJson("BenchWalk", R"({"length":0.8,"loop":true,"curves":[
      {"path":"Body","property":"localEulerAngles.z","keys":[[0,-8],[0.4,8],[0.8,-8]]},
      {"path":"Body","property":"localPosition.y","keys":[[0,0],[0.2,0.05],[0.4,0],[0.6,0.05],[0.8,0]]},
      {"path":"Arm","property":"localEulerAngles.z","keys":[[0,20],[0.4,-20],[0.8,20]]}],
      "events":[{"time":0.15,"function":"Step"},{"time":0.55,"function":"Step"}]})");
  lib.AddClipJson("BenchWave", R"({"length":0.5,"loop":true,"curves":[
      {"path":"Arm","property":"localEulerAngles.z","interpolation":"smooth",
       "keys":[[0,60],[0.25,100],[0.5,60]]},
      {"path":"Eye","property":"active","keys":[[0,1],[0.4,0]]}]})");
  // The two Walk conditions are opposites, so a flip of the parameter by Stir calls for the other
  // state. The Arms layer turns the same Arm angle as BenchWalk, which gives the layers something
  // to blend.
  lib.AddControllerJson("BenchMachine", R"({
    "parameters":[{"name":"Walk","type":"bool"},{"name":"Speed","type":"float","default":1}],
    "layers":[
      {"name":"Base","states":[{"name":"Idle","clip":"BenchIdle"},
                               {"name":"Walk","clip":"BenchWalk","speedParameter":"Speed"}],
       "transitions":[{"from":"Idle","to":"Walk","duration":0.2,"conditions":[{"parameter":"Walk"}]},
                      {"from":"Walk","to":"Idle","duration":0.3,"fixedDuration":false,
                       "conditions":[{"parameter":"Walk","mode":"ifNot"}]}]},
      {"name":"Arms","weight":0.5,"states":[{"name":"Wave","clip":"BenchWave"}]}]})");
}

// A tree of 20 bones, ten drawn slots, two looping animations keying every bone.
std::string SkeletonJson() {
  std::string bones = R"([{"name":"b0"})";
  // Bone i hangs from bone (i - 1) / 2: b1 and b2 from b0, b9 from b4, b19 from b9. The "arm"
  // entry below names b9 and b19 as parent and child, so keep that pair when changing the count or
  // the formula.
  for (int i = 1; i < 20; ++i) {
    bones += R"(,{"name":"b)" + std::to_string(i) + R"(","parent":"b)" +
             std::to_string((i - 1) / 2) + R"(","x":0.3,"rotation":)" + std::to_string(i * 7) +
             R"(,"length":0.3})";
  }
  bones += "]";
  std::string slots = "[", skin = "{", walk = "{", sway = "{";
  for (int i = 1; i <= 10; ++i) {
    std::string n = std::to_string(i);
    // The comma operator puts both appends under the one if, so neither list starts with a comma.
    if (i > 1) slots += ",", skin += ",";
    slots += R"({"name":"s)" + n + R"(","bone":"b)" + n + R"(","attachment":"a"})";
    skin += R"("s)" + n +
            R"(":{"a":{"shape":"roundedRect","x":0.15,"width":0.3,"height":0.08,"radius":0.03}})";
  }
  // Starts at b1, so the root b0 gets no keys. walk lasts 0.8 s and sway 1.2 s, so the two played
  // together repeat only every 2.4 s.
  for (int i = 1; i < 20; ++i) {
    std::string n = std::to_string(i);
    if (i > 1) walk += ",", sway += ",";
    walk += R"("b)" + n +
            R"(":{"rotate":[[0,0],[0.4,15],[0.8,0]],"translate":[[0,0,0],[0.4,0,0.02],[0.8,0,0]]})";
    sway += R"("b)" + n + R"(":{"rotate":[[0,0],[0.6,-10],[1.2,0]]})";
  }
  slots += "]";
  skin += "}";
  walk += "}";
  sway += "}";
  return R"({"defaultMix":0.2,"bones":)" + bones + R"(,"slots":)" + slots +
         R"(,"skins":{"default":)" + skin + R"(},"events":{"Fire":{}},
         "ik":[{"name":"arm","bones":["b9","b19"],"target":"b0","mix":0.5}],
         "animations":{"walk":{"bones":)" +
         walk + R"(,"events":[{"time":0.3,"name":"Fire"}]},
                       "sway":{"bones":)" +
         sway + "}}}";
}

struct Crowd {
  std::vector<eng::Animator*> machines;
  std::vector<eng::SkeletonAnimation*> skeletons;
};

Crowd MakeCrowd(int machines, int skeletons) {
  Crowd c;
  AddMachine();
  eng::AnimLibrary::Get().AddSkeletonJson("BenchFigure", SkeletonJson());
  for (int i = 0; i < machines; ++i) {
    eng::GameObject* g = eng::CreateGameObject("machine");
    eng::CreateGameObject("Body", &g->transform());
    eng::CreateGameObject("Arm", &g->transform());
    eng::CreateGameObject("Eye", &g->transform());
    g->AddComponent<BenchReceiver>();
    // The object is off while the animator is added and given its controller, so that it goes live
    // with the name already set.
    g->SetActive(false);
    auto* a = g->AddComponent<eng::Animator>();
    a->controller = "BenchMachine";
    g->SetActive(true);
    c.machines.push_back(a);
  }
  for (int i = 0; i < skeletons; ++i) {
    eng::GameObject* g = eng::CreateGameObject("skeleton");
    g->SetActive(false);
    auto* s = g->AddComponent<eng::SkeletonAnimation>();
    s->skeletonDataAsset = "BenchFigure";
    s->animationName = i % 2 ? "walk" : "sway";
    g->SetActive(true);
    // Sway at half strength on a second track; Stir changes only track 0, so this one keeps
    // playing underneath the switches.
    s->state()->SetAnimation(1, "sway", true)->alpha = 0.5f;
    c.skeletons.push_back(s);
  }
  return c;
}

// Keeps the machines switching and the skeletons cross-fading, as a busy street would.
void Stir(Crowd& c, int frame) {
  for (size_t i = 0; i < c.machines.size(); ++i) {
    // Adding the index spreads the switches out: machine 0 flips at frame 45, machine 1 at 44,
    // machine 44 at frame 1. Each flips every 45 frames (0.75 s), so of 200 machines four or five
    // do so in one frame.
    if ((frame + static_cast<int>(i)) % 45 == 0) {
      c.machines[i]->SetBool("Walk", !c.machines[i]->GetBool("Walk"));
      c.machines[i]->SetFloat("Speed", 0.8f + static_cast<float>(i % 5) * 0.1f);
    }
  }
  for (size_t i = 0; i < c.skeletons.size(); ++i) {
    // Staggered in the same way over 60 frames: of 100 skeletons, one or two are given an
    // animation in each frame.
    if ((frame + static_cast<int>(i)) % 60 == 0) {
      c.skeletons[i]->state()->SetAnimation(0, frame % 120 ? "walk" : "sway", true);
    }
  }
}

// The benchmark library may call this several times to settle its iteration count; each call
// builds a new engine and crowd, and MakeCrowd registers the same names again.
void RunCrowd(benchmark::State& state, int machines, int skeletons, bool draw) {
  eng::Log::SetQuiet(true);
  eng::Engine engine;
  Crowd crowd = MakeCrowd(machines, skeletons);
  // Run before the timed loop, so the work of the first frames is not measured.
  engine.RunFrames(10);
  int frame = 0;
  for (auto _ : state) {
    // Stir sits inside the timed loop, so its own cost is counted too. frame is 1 on the first
    // pass, as the ten frames above are not in it.
    Stir(crowd, ++frame);
    engine.Frame(1.0 / 60.0);
    // Headless frames skip the render phase; the drawn variant builds the list itself.
    if (draw) benchmark::DoNotOptimize(eng::RenderQueue::Get().Build().size());
  }
  state.counters["figures"] = machines + skeletons;
}

void BM_AnimFrame200Machines(benchmark::State& state) { RunCrowd(state, 200, 0, false); }
BENCHMARK(BM_AnimFrame200Machines)->Unit(benchmark::kMicrosecond);

void BM_AnimFrame100Skeletons(benchmark::State& state) { RunCrowd(state, 0, 100, false); }
BENCHMARK(BM_AnimFrame100Skeletons)->Unit(benchmark::kMicrosecond);

// Uses the same counts as the two benchmarks above, so its time can be set against their sum.
void BM_AnimFrameBoth(benchmark::State& state) { RunCrowd(state, 200, 100, false); }
BENCHMARK(BM_AnimFrameBoth)->Unit(benchmark::kMicrosecond);

// The same frame with the skeletons' shapes put into the draw list (one command each).
void BM_AnimFrameBothDrawn(benchmark::State& state) { RunCrowd(state, 200, 100, true); }
BENCHMARK(BM_AnimFrameBothDrawn)->Unit(benchmark::kMicrosecond);

}  // namespace
