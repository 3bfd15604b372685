/*
 * Checks when components receive their hooks as objects are created, switched, messaged and
 * destroyed, and how child transforms follow their parent. Probe components write entries such as
 * a.Start into a shared Journal, which the fixture empties before each test because it outlives
 * them. Many tests clear it again after their set-up, so that only the hooks under test are
 * compared. A Ref turns false once its target is gone, which is how the tests tell a requested
 * destruction from a completed one.
 */
#include <gtest/gtest.h>

#include "TestComponents.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

using namespace eng;
using testing_core::Journal;
using testing_core::Probe;

namespace {

class Lifecycle : public ::testing::Test {
 protected:
  void SetUp() override { Journal().clear(); }
  Engine engine;
};

TEST_F(Lifecycle, AwakeAndEnableRunAtOnceStartBeforeFirstUpdate) {
  GameObject* g = CreateGameObject("a");
  auto* p = g->AddComponent<Probe>();
  p->label = "a";
  p->logUpdate = true;
  // The label is set after Awake, so the first two entries carry the default name.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"probe.Awake", "probe.OnEnable"}));
  Journal().clear();
  engine.RunFrames(1);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"a.Start", "a.Update"}));
}

TEST_F(Lifecycle, InactiveObjectWakesOnFirstActivation) {
  GameObject* parent = CreateGameObject("parent");
  GameObject* child = CreateGameObject("child", &parent->transform());
  child->SetActive(false);
  // Awake has not run on the inactive object, so the label is set in time and even the Awake entry
  // below carries it, unlike in the test above.
  child->AddComponent<Probe>()->label = "child";
  EXPECT_TRUE(Journal().empty());

  // The child's own flag is off: switching the parent off and on wakes nothing.
  parent->SetActive(false);
  parent->SetActive(true);
  EXPECT_TRUE(Journal().empty());
  EXPECT_FALSE(child->activeInHierarchy());

  child->SetActive(true);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"child.Awake", "child.OnEnable"}));
}

TEST_F(Lifecycle, ParentOffHidesChildWhoseOwnFlagStaysOn) {
  GameObject* parent = CreateGameObject("parent");
  GameObject* child = CreateGameObject("child", &parent->transform());
  child->AddComponent<Probe>()->label = "child";
  Journal().clear();
  parent->SetActive(false);
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_EQ(Journal(), (std::vector<std::string>{"child.OnDisable"}));
  Journal().clear();
  parent->SetActive(true);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"child.OnEnable"}));
}

TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrame) {
  struct Killer : Component {
    Ref<GameObject> victim;
    void Update() override {
      Destroy(victim.get());
      // Still there for the rest of the frame.
      Journal().push_back(victim ? "still-there" : "gone");
    }
  };
  GameObject* victim = CreateGameObject("victim");
  auto* probe = victim->AddComponent<Probe>();
  probe->label = "victim";
  Ref<Probe> ref(probe);
  GameObject* killer = CreateGameObject("killer");
  killer->AddComponent<Killer>()->victim = victim;
  Journal().clear();
  engine.RunFrames(1);
  // The victim still starts in this frame, and its closing hooks come only after the killer's
  // Update has returned.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"victim.Start", "still-there", "victim.OnDisable",
                                                 "victim.OnDestroy"}));
  EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, DestroyFromInsideAHookOfTheVictim) {
  struct SelfDestruct : Component {
    // Runs inside AddComponent, so the object must outlive the call that is still working on it.
    void OnEnable() override { Destroy(&gameObject()); }
  };
  GameObject* g = CreateGameObject("g");
  Ref<GameObject> ref(g);
  g->AddComponent<SelfDestruct>();
  EXPECT_TRUE(ref);
  engine.RunFrames(1);
  EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, DelayedDestroyUsesGameTime) {
  GameObject* g = CreateGameObject("g");
  Ref<GameObject> ref(g);
  Destroy(g, 0.5);
  // The counts fit a step of 1/60 s: 29 frames are 0.483 s and 31 are 0.517 s. Frame 30 falls
  // right on the half second, where rounding could decide, so it is not checked.
  engine.RunFrames(29);
  EXPECT_TRUE(ref);
  engine.RunFrames(2);
  EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, ComponentDestroyLeavesTheObject) {
  GameObject* g = CreateGameObject("g");
  auto* p = g->AddComponent<Probe>();
  p->label = "p";
  Ref<Probe> ref(p);
  Journal().clear();
  Destroy(p);
  EXPECT_TRUE(ref);
  engine.RunFrames(1);
  EXPECT_FALSE(ref);
  EXPECT_EQ(g->GetComponent<Probe>(), nullptr);
  // Destruction waits for the end of the frame, so the component still gets its Start first.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"p.Start", "p.OnDisable", "p.OnDestroy"}));
}

TEST_F(Lifecycle, MessagesReachEveryComponentThatListsTheMethod) {
  GameObject* g = CreateGameObject("g");
  g->AddComponent<Probe>()->label = "one";
  g->AddComponent<Probe>()->label = "two";
  Journal().clear();
  // The result tells whether a component took the message, hence false for the unknown name below.
  EXPECT_TRUE(g->SendMessage("Ping"));
  EXPECT_EQ(Journal(), (std::vector<std::string>{"one.Ping", "two.Ping"}));
  EXPECT_TRUE(g->SendMessage("SetValue", 7));
  EXPECT_EQ(g->GetComponent<Probe>()->value, 7);
  EXPECT_FALSE(g->SendMessage("NoSuchMethod"));
}

TEST_F(Lifecycle, TransformMirrorAndParenting) {
  GameObject* parent = CreateGameObject("parent");
  parent->transform().SetPosition({10, 0, 0});
  parent->transform().SetLocalEulerAngles({0, 180, 0});
  GameObject* child = CreateGameObject("child", &parent->transform());
  child->transform().SetLocalPosition({2, 1, 0});
  // Half a turn about y sends the local (2, 1, 0) to (-2, 1, 0), and the parent's position adds 10
  // to x, giving (8, 1, 0).
  Vec3 p = child->transform().position();
  EXPECT_NEAR(p.x, 8, 1e-4);  // mirrored: +x of the child points to -x in the world
  EXPECT_NEAR(p.y, 1, 1e-4);
  Vec3 back = parent->transform().InverseTransformPoint(p);
  EXPECT_NEAR(back.x, 2, 1e-4);
  // Reparenting keeps the world pose.
  child->transform().SetParent(nullptr);
  EXPECT_NEAR(child->transform().position().x, 8, 1e-4);
  // Euler angles come back in positive form, so -30 is read as 330.
  Vec3 e = Quat::Euler(0, 0, -30).eulerAngles();
  EXPECT_NEAR(e.z, 330, 1e-3);
}

}  // namespace
