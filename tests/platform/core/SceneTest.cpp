/*
 * Checks how scenes and templates are built from data files, switched on, reloaded and released.
 * Loads go through an engine set up on the test assets; the tests then read the journal for the
 * order of calls, the captured log for reported faults, and the objects themselves for field
 * values and references. Asynchronous requests advance as frames run, so those tests step the
 * engine and watch `done` and `progress`. The last tests load the same data at once and in slices
 * of several sizes, and require the same result from both.
 */
#include <gtest/gtest.h>
#include "platform/core/JsonText.h"

#include <limits>

#include "TestAssets.h"
#include "TestComponents.h"
#include "platform/core/Log.h"
#include "platform/core/ObjectBuilder.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "tests/support/LogCapture.h"

using namespace eng;
using testing_core::Journal;
using testing_core::Probe;

namespace {

class Scenes : public ::testing::Test {
 protected:
  void SetUp() override { Journal().clear(); }
  Probe* Find(Scene* s, const std::string& root) {
    GameObject* g = s ? s->FindRoot(root) : nullptr;
    return g ? g->GetComponent<Probe>() : nullptr;
  }
  Engine engine{testing_core::TestAssetsConfig()};
  test_support::LogCapture log;
  std::vector<std::string>& errors = log.lines;
};

TEST_F(Scenes, EveryCreationStepRunsBeforeAnyEnableCall) {
  Scene* s = engine.scenes().LoadScene("Two", true);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(Journal(),
            (std::vector<std::string>{"A.Awake", "B.Awake", "A.OnEnable", "B.OnEnable"}));
  // References by path inside the file are bound.
  Probe* a = Find(s, "A");
  ASSERT_TRUE(a->target);
  EXPECT_EQ(a->target->name(), "Child");
  EXPECT_FLOAT_EQ(a->target->transform().position().y, 3);
}

TEST_F(Scenes, AdditiveAsyncLoadCompletesInALaterFrameWithProgress) {
  auto req = engine.scenes().LoadSceneAsync("Two", true);
  EXPECT_FALSE(req->done);
  std::vector<float> progress;
  int frames = 0;
  // The cap ends the loop if the load never finishes, and the `done` check below then fails.
  while (!req->done && frames < 10) {
    EXPECT_EQ(engine.scenes().GetSceneByName("Two"), nullptr);
    engine.RunFrames(1);
    ++frames;
    progress.push_back(req->progress);
  }
  EXPECT_TRUE(req->done);
  EXPECT_GT(frames, 1);
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_LT(progress.front(), 1.0f);
  EXPECT_FLOAT_EQ(progress.back(), 1.0f);
  ASSERT_NE(engine.scenes().GetSceneByName("Two"), nullptr);
}

TEST_F(Scenes, ASceneThatAsksForMoreLoadsWhileItIsSwitchedOn) {
  auto req = engine.scenes().LoadSceneAsync("Asker", true);
  for (int i = 0; i < 40; ++i) engine.RunFrames(1);
  EXPECT_TRUE(req->done);
  EXPECT_NE(engine.scenes().GetSceneByName("Asker"), nullptr);
  int twos = 0;
  for (int i = 0; i < engine.scenes().sceneCount(); ++i) {
    // Several loaded scenes can share a name, so they are counted by index; a search by name gives
    // back one scene.
    twos += engine.scenes().GetSceneAt(i)->name() == "Two";
  }
  EXPECT_EQ(twos, 9);
}

TEST_F(Scenes, UnloadDisablesThenDestroys) {
  engine.scenes().LoadScene("Two", true);
  // Lets the first frame's calls, such as Start, happen before the journal is cleared, so that
  // only the unload is recorded.
  engine.RunFrames(1);
  Journal().clear();
  auto req = engine.scenes().UnloadSceneAsync("Two");
  EXPECT_FALSE(engine.scenes().IsLoaded("Two"));
  engine.RunFrames(1);
  EXPECT_TRUE(req->done);
  // Last root first, and each one is disabled and destroyed before the next is touched.
  EXPECT_EQ(Journal(),
            (std::vector<std::string>{"B.OnDisable", "B.OnDestroy", "A.OnDisable", "A.OnDestroy"}));
}

TEST_F(Scenes, BadDataIsLoggedWithFileAndFieldAndTheRestLoads) {
  Scene* s = engine.scenes().LoadScene("Bad", true);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(Find(s, "Good")->value, 3);
  auto mentions = [&](const std::string& what) {
    for (auto& e : errors) {
      // File name and fault must stand in the same line, so that each message alone leads to the
      // place in the data.
      if (e.find("Bad.json") != std::string::npos && e.find(what) != std::string::npos) return true;
    }
    return false;
  };
  EXPECT_TRUE(mentions("'lable'"));
  EXPECT_TRUE(mentions("'value': expected a whole number"));
  EXPECT_TRUE(mentions("NoSuchComponent"));
  EXPECT_TRUE(mentions("T/NoSuchTemplate"));
  EXPECT_TRUE(mentions("'Nowhere'"));
  EXPECT_TRUE(mentions("object 'NoRef' component 'Probe': field 'target'"));
  EXPECT_NE(s->FindRoot("Typo"), nullptr);
  EXPECT_EQ(s->FindRoot("Missing"), nullptr);
}

TEST_F(Scenes, BrokenJsonAndMissingFilesLoadNothing) {
  EXPECT_EQ(engine.scenes().LoadScene("Broken", true), nullptr);
  EXPECT_EQ(engine.scenes().LoadScene("NoSuchScene", true), nullptr);
  // `Two` loads as a scene, but a template path that climbs out to it gives nothing.
  EXPECT_EQ(engine.resources().LoadPrefab("../scenes/Two"), nullptr);
  EXPECT_GE(errors.size(), 3u);
}

TEST_F(Scenes, TemplateCopyPointsAtItsOwnParts) {
  auto prefab = engine.resources().LoadPrefab("T/Holder");
  ASSERT_TRUE(prefab);
  GameObject* copy = Instantiate(*prefab, Vec3{10, 0, 0}, Quat{});
  Probe* p = copy->GetComponent<Probe>();
  GameObject* hand = &copy->transform().GetChild(0)->gameObject();
  // References inside the template are bound again to the copy's own parts; left alone they would
  // point at the template's sleeping hand.
  EXPECT_EQ(p->target.get(), hand);
  EXPECT_EQ(p->targetTransform.get(), &hand->transform());
  // The copy's root was placed at x 10, so 11 puts the hand 1 to its side and shows that it moved
  // with the copy.
  EXPECT_FLOAT_EQ(hand->transform().position().x, 11);
  // The template's own objects never wake up.
  EXPECT_FALSE(prefab->root()->activeInHierarchy());
  EXPECT_EQ(Journal(), (std::vector<std::string>{"holder.Awake", "holder.OnEnable"}));
}

TEST_F(Scenes, FieldsWrittenOnATemplateReachLaterInstances) {
  auto prefab = engine.resources().LoadPrefab("T/Holder");
  prefab->root()->GetComponent<Probe>()->value = 42;
  GameObject* copy = Instantiate(*prefab);
  EXPECT_EQ(copy->GetComponent<Probe>()->value, 42);
}

TEST_F(Scenes, TemplateInstancesInASceneWithChangedFields) {
  Scene* s = engine.scenes().LoadScene("WithTemplates", true);
  Probe* p = Find(s, "First");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->value, 9);
  EXPECT_FLOAT_EQ(p->transform().position().x, 5);
  EXPECT_EQ(p->target.get(), &p->transform().GetChild(0)->gameObject());
}

TEST_F(Scenes, ReloadOfTheMainSceneRebuildsEverything) {
  engine.scenes().LoadScene(0);
  Scene* main = engine.scenes().GetSceneByName("Main");
  ASSERT_NE(main, nullptr);
  // Refs, because the reload destroys these objects: a Ref then tests false, where a plain pointer
  // would dangle.
  Ref<Probe> first = main->roots()[0]->GetComponent<Probe>();
  GameObject* kept = CreateGameObject("kept");
  DontDestroyOnLoad(kept);
  Ref<GameObject> keptRef(kept);
  Ref<GameObject> old(main->roots()[0].get());
  engine.RunFrames(1);
  Journal().clear();
  engine.RequestMainSceneReload();
  engine.RunFrames(1);
  EXPECT_FALSE(old);
  EXPECT_FALSE(first);
  EXPECT_TRUE(keptRef);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"manager.OnDisable", "manager.OnDestroy",
                                                 "manager.Awake", "manager.OnEnable"}));
  // Looked up again, since `main` may no longer point at a live scene after the reload.
  Scene* fresh = engine.scenes().GetSceneByName("Main");
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh->roots()[0]->GetComponent<Probe>(), nullptr);
}

TEST_F(Scenes, AsyncTemplateLoadFinishesInALaterFrame) {
  auto req = engine.resources().LoadPrefabAsync("T/Bullet");
  EXPECT_FALSE(req->done);
  engine.RunFrames(1);
  EXPECT_FALSE(req->done);
  engine.RunFrames(1);
  EXPECT_TRUE(req->done);
  EXPECT_TRUE(req->asset);
}

TEST_F(Scenes, UnusedAssetsAreReleasedButNotWhatIsHeld) {
  auto held = engine.resources().LoadPrefab("T/Holder");
  // The returned pointer is dropped at once, so nothing but the cache holds the bullet: it is the
  // one asset released.
  engine.resources().LoadPrefab("T/Bullet");
  EXPECT_EQ(engine.resources().UnloadUnusedAssets(), 1);
  EXPECT_EQ(engine.resources().LoadPrefab("T/Holder"), held);
}

}  // namespace

namespace {

// What a load leaves: the calls made, every object as the debug printer shows it (fields
// and in-file references included) and the frames it took.
struct Outcome {
  std::vector<std::string> journal;
  std::vector<Json> objects;
  int frames = 0;
};

Outcome LoadSlicedScene(bool async, int objectsPerFrame) {
  Journal().clear();
  Engine engine{testing_core::TestAssetsConfig()};
  // With no limit on time, only the object count ends a slice, so the frames taken do not depend
  // on the machine's speed.
  engine.SetLoadBudget({std::numeric_limits<double>::infinity(), objectsPerFrame});
  Outcome out;
  Scene* s = nullptr;
  if (!async) {
    s = engine.scenes().LoadScene("Sliced", true);
  } else {
    auto req = engine.scenes().LoadSceneAsync("Sliced", true);
    float last = 0;
    while (!req->done && out.frames < 500) {
      EXPECT_FALSE(engine.scenes().IsLoaded("Sliced")) << "nothing shows before it is done";
      engine.RunFrames(1);
      ++out.frames;
      EXPECT_GE(req->progress, last);
      last = req->progress;
    }
    s = engine.scenes().GetSceneByName("Sliced");
  }
  out.journal = Journal();
  if (s) {
    // Described as plain data while the engine is alive, because the objects do not outlast it.
    for (auto& r : s->roots()) out.objects.push_back(ObjectBuilder::Describe(*r));
  }
  return out;
}

TEST(SlicedLoads, ASceneBuiltOverManyFramesSwitchesOnAsASynchronousLoadDoes) {
  // A limit of one object a frame does not hold back a synchronous load: it returns the whole
  // scene without running a frame.
  const Outcome at_once = LoadSlicedScene(false, 1);
  ASSERT_EQ(at_once.objects.size(), 3u);
  // 56 entries: Awake and OnEnable for each of 28 probes.
  ASSERT_EQ(at_once.journal.size(), 2u * 28);
  EXPECT_EQ(at_once.journal.front(), "Other.Awake");
  for (int perFrame : {1, 3, 20, Engine::kHeadlessLoadSliceObjects}) {
    const Outcome sliced = LoadSlicedScene(true, perFrame);
    EXPECT_EQ(sliced.journal, at_once.journal) << perFrame << " objects a frame";
    EXPECT_EQ(sliced.objects, at_once.objects) << perFrame << " objects a frame";
    if (perFrame == 1) {
      // Shows that the load was really spread out; one that ignored the limit would pass both
      // comparisons above.
      EXPECT_GT(sliced.frames, 20);
    }
  }
  // Within one slice a load takes its three frame ends, as it always has.
  EXPECT_EQ(LoadSlicedScene(true, Engine::kHeadlessLoadSliceObjects).frames, 3);
}

TEST(SlicedLoads, ATemplateBuiltOverManyFramesIsTheOneASynchronousLoadGives) {
  Json at_once;
  {
    Engine engine{testing_core::TestAssetsConfig()};
    auto p = engine.resources().LoadPrefab("T/Tree");
    ASSERT_TRUE(p);
    at_once = ObjectBuilder::Describe(*p->root());
  }
  for (int perFrame : {1, Engine::kHeadlessLoadSliceObjects}) {
    // A new engine each round has nothing cached, so the template is built afresh by the
    // asynchronous load.
    Engine engine{testing_core::TestAssetsConfig()};
    engine.SetLoadBudget({std::numeric_limits<double>::infinity(), perFrame});
    auto req = engine.resources().LoadPrefabAsync("T/Tree");
    int frames = 0;
    while (!req->done && frames < 100) {
      engine.RunFrames(1);
      ++frames;
    }
    ASSERT_TRUE(req->asset) << perFrame;
    EXPECT_EQ(ObjectBuilder::Describe(*req->asset->root()), at_once) << perFrame;
    EXPECT_EQ(engine.resources().LoadPrefab("T/Tree"), req->asset) << "cached as a load at once is";
    // Works both ways: one object a frame must need more than 2 frames, and the headless slice
    // must finish within 2.
    EXPECT_EQ(frames > 2, perFrame == 1) << frames;
  }
}

}  // namespace
