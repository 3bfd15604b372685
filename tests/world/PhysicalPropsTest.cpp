// The town's physical props: explosive barrels with their fuse and the hub's list of them,
// the zone that clears debris away, bridges that come apart plank by plank and stand
// whole again in the next pass, trees that lose their leaves once per pass, and signs
// that tip over and cannot be knocked again mid-swing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Layers.h"
#include "director/Master.h"
#include "director/SpamWorld.h"
#include "platform/anim/Animation.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectBuilder.h"
#include "platform/core/PoolManager.h"
#include "platform/core/Resources.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/FixedJoint2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"
#include "world/BujakT.h"
#include "world/Kil9Item.h"
#include "world/KillerItem.h"
#include "world/Most.h"
#include "world/MostKont.h"
#include "world/OnJointBreak.h"
#include "world/Tree.h"

namespace {

// Sets up a hub with its leaf and stone particle systems and the world pool. Many of the tests
// call a prop's trigger or collision handler directly with a collider made here, which leaves the
// physics step out of the result; the barrels and bridges also need frames to run for their timers
// and joints.
class PhysicalProps : public ::testing::Test {
 protected:
  void SetUp() override {
    hub = eng::CreateGameObject("Master")->AddComponent<Master>();
    hub->AvrFps = 60;
    hub->PartikleLiscie = Czastki("Liscie");
    hub->KamieniePart = Czastki("Kamienie");
    pool = eng::Pools().Create("P");
  }
  static eng::ParticleSystem* Czastki(const char* name) {
    auto* ps = eng::CreateGameObject(name)->AddComponent<eng::ParticleSystem>();
    // A lifetime of 30 s outlasts the tests, so particles do not die before they are counted.
    ps->startLifetime = eng::MinMaxFloat{30};
    return ps;
  }
  static eng::Collider2D* Kolider(const char* name, int layer, eng::Vec3 at = {}) {
    eng::GameObject* o = eng::CreateGameObject(name);
    o->SetLayer(layer);
    o->transform().SetPosition(at);
    auto* c = o->AddComponent<eng::BoxCollider2D>();
    // A trigger pushes nothing, so these helpers can stay in the scene next to the props without
    // moving them.
    c->SetIsTrigger(true);
    return c;
  }
  // A barrel from the world pool, on the debris layer like the segments' ones.
  eng::GameObject* Beczka(bool wybuchowa, eng::Vec3 at = {}) {
    auto root = std::make_unique<eng::GameObject>("Beczka");
    root->SetLayer(Layers::Debris.number);
    // Without gravity a barrel stays at the x it was spawned at, which the test of the screen's
    // edge relies on.
    root->AddComponent<eng::Rigidbody2D>()->SetGravityScale(0);
    root->AddComponent<eng::BoxCollider2D>();
    auto* k = root->AddComponent<KillerItem>();
    k->Wybuchowy = wybuchowa;
    k->SizeExpl = 4;
    // Only the first call's object becomes the template. Sharing one template lets the pool treat
    // all the barrels as the same kind and hand a returned one out again.
    if (!beczka_) beczka_ = std::make_shared<eng::Prefab>("Test/Beczka", std::move(root));
    // New copies take the flag from the template, so it is written before the spawn. Each test
    // asks for one kind only, so a reused barrel has the right flag too.
    beczka_->root()->GetComponent<KillerItem>()->Wybuchowy = wybuchowa;
    return pool->Spawn(beczka_, at, eng::Quat::identity());
  }
  // A soft knock against the ground.
  static void Stuk(eng::GameObject& o) {
    eng::Collider2D* ziemia = Kolider("ziemia", Layers::Ground.number);
    // The collision is made by hand with a speed of only 0.5, so a barrel that goes off does so
    // because it is armed and not because it was hit hard.
    eng::Collision2D c(o.GetComponent<eng::Collider2D>(), ziemia, {}, {0, 0.5f});
    o.GetComponent<KillerItem>()->OnCollisionEnter2D(c);
  }

  eng::Engine engine;
  Master* hub = nullptr;
  eng::SpawnPool* pool = nullptr;
  std::shared_ptr<eng::Prefab> beczka_;
};

// ---- killer items ----

TEST_F(PhysicalProps, AnExplosiveBarrelArmsAfterHalfASecondAndGoesOffAloneAfterFiveMore) {
  struct Case {
    int klatkiDoStuku;  // -1: never knocked
    bool wybucha;
  };
  // The two knocks fall either side of the 0.5 s a barrel needs to arm. The explosion is seen by
  // the barrel leaving the pool's spawned set.
  for (Case c : {Case{18, false}, Case{36, true}}) {  // 0.3 s and 0.6 s
    eng::GameObject* b = Beczka(true);
    engine.RunFrames(c.klatkiDoStuku);
    Stuk(*b);
    EXPECT_EQ(pool->IsSpawned(b), !c.wybucha) << "knocked after " << c.klatkiDoStuku << " frames";
    // The barrel that did not go off is sent back by hand, or its own fuse would still be burning
    // during the next case.
    if (pool->IsSpawned(b)) pool->Despawn(b);
  }
  eng::GameObject* sama = Beczka(true);
  // Arming takes 0.5 s and the fuse 5 s more, so the end is due at 5.5 s; 327 and 333 frames
  // bracket it.
  engine.RunFrames(327);  // 5.45 s
  EXPECT_TRUE(pool->IsSpawned(sama));
  engine.RunFrames(6);  // 5.55 s
  EXPECT_FALSE(pool->IsSpawned(sama)) << "goes off by itself 5.5 s after it came into play";
  // This covers the barrel sent back by hand in the loop as well: neither way of leaving play may
  // keep an entry in the list.
  EXPECT_TRUE(hub->KillerItemList.empty()) << "leaves the list when it goes";
}

TEST_F(PhysicalProps, TheTwelfthItemSendsBackEveryListedOneBehindTheScreenAndKeepsTheRest) {
  eng::GameObject* krawedz = eng::CreateGameObject("KrawedzL");
  auto* sw = eng::CreateGameObject("SpamWorld")->AddComponent<SpamWorld>();
  // The edge object stands at x 0, so an item with a negative x counts as behind the screen.
  sw->KrawedzObrazuL = &krawedz->transform();
  // Behind the edge: the oldest, two neighbours in a row and the newest listed.
  const std::vector<float> xs{-5, 3, -2, -1, 4, 6, 2, 8, 1, 9, -3};
  std::vector<eng::GameObject*> b;
  // Items 0, 2, 3 and 10 are behind the edge. Items 2 and 3 are the telling pair: a sweep that
  // removes an entry and then steps on would jump over the second of them.
  for (float x : xs) b.push_back(Beczka(false, {x, 0, 0}));
  // All eleven are still listed, so those already behind the edge stay until the next arrival sets
  // off the sweep.
  ASSERT_EQ(hub->KillerItemList.size(), 11u);
  eng::GameObject* nowa = Beczka(false, {-7, 0, 0});
  for (size_t i = 0; i < xs.size(); ++i)
    EXPECT_EQ(pool->IsSpawned(b[i]), xs[i] >= 0) << "item " << i << " at x " << xs[i];
  EXPECT_TRUE(pool->IsSpawned(nowa)) << "the newcomer itself stays";
  // Eleven less the four behind the edge leaves seven, and the newcomer at the back makes eight.
  // It is spared although its x is -7.
  EXPECT_EQ(hub->KillerItemList.size(), 8u) << "seven kept and the newcomer";
  EXPECT_EQ(hub->KillerItemList.back().get(), nowa);
  // With eight listed there is no sweep, so the item at -7 stays although it is now an older entry
  // behind the edge.
  Beczka(false, {-8, 0, 0});
  EXPECT_TRUE(pool->IsSpawned(nowa)) << "ten or fewer listed: nothing is sent back";
}

TEST_F(PhysicalProps, TheDisposalZoneRemovesKillerItemsAndNeutralisesOtherDebris) {
  auto* strefa = eng::CreateGameObject("Strefa")->AddComponent<Kil9Item>();
  // The zone's handler is called directly, so the zone needs no collider of its own.
  eng::GameObject* b = Beczka(false);
  strefa->OnTriggerEnter2D(*b->GetComponent<eng::Collider2D>());
  EXPECT_FALSE(pool->IsSpawned(b));
  EXPECT_GT(hub->KamieniePart->particleCount(), 0) << "with a puff of stones";
  // On the same layer as the barrel but without a KillerItem: it is not removed, only moved to the
  // neutral layer.
  eng::Collider2D* deska = Kolider("deska", Layers::Debris.number);
  strefa->OnTriggerEnter2D(*deska);
  EXPECT_EQ(deska->gameObject().layer(), Layers::Neutral.number);
}

// ---- bridges ----

// A span of two planks welded to the world, each reporting its own break; made under a
// switched-off holder and copied into a template.
std::shared_ptr<eng::Prefab> Przeslo() {
  eng::GameObject* schowek = eng::CreateGameObject("Schowek");
  // Under an inactive parent the planks' bodies, joints and scripts do not start while the span is
  // being built.
  schowek->SetActive(false);
  eng::GameObject* root = eng::CreateGameObject("Most", &schowek->transform());
  auto* most = root->AddComponent<Most>();
  for (float x : {-1.0f, 1.0f}) {
    eng::GameObject* deska = eng::CreateGameObject("Deska", &root->transform());
    deska->transform().SetLocalPosition({x, 0, 0});
    deska->AddComponent<eng::Rigidbody2D>();
    deska->AddComponent<eng::BoxCollider2D>()->SetSize({1.8f, 0.3f});
    deska->AddComponent<eng::FixedJoint2D>();
    // Each plank reports to the Most on the span's root. The copy must point at its own root,
    // since the span built here is destroyed below.
    deska->AddComponent<OnJointBreak>()->MostSkr = most;
  }
  auto prefab = std::make_shared<eng::Prefab>("Test/Most", eng::ObjectBuilder::Clone(*root));
  // Destroyed at once and not at the end of the frame, so that the caller's scene never contains
  // the source span.
  eng::DestroyImmediate(schowek);
  return prefab;
}

TEST_F(PhysicalProps, ABrokenBridgeStandsWholeAgainTheNextTimeItsSegmentIsShown) {
  std::shared_ptr<eng::Prefab> szablon = Przeslo();
  eng::GameObject* segment = eng::CreateGameObject("Segment");
  segment->SetActive(false);
  eng::GameObject* kont = eng::CreateGameObject("MostKont", &segment->transform());
  kont->transform().SetPosition({10, 2, 0});
  auto* holder = kont->AddComponent<MostKont>();
  holder->PrefabMostu = szablon;
  eng::GameObject* pierwszy = eng::Instantiate(*szablon, &kont->transform());
  // An offset and a tilt that are not the defaults, so the checks below can tell whether the
  // rebuilt span was put back where the first one stood.
  pierwszy->transform().SetLocalPosition({0.5f, -0.25f, 0});
  pierwszy->transform().SetLocalEulerAngles({0, 0, 3});
  segment->SetActive(true);
  // The test never sets Most: the holder finds the span among its children when the segment comes
  // on.
  ASSERT_EQ(holder->Most.get(), &pierwszy->transform());
  engine.RunFrames(3);
  ASSERT_FALSE(holder->Rozwalony);

  // One plank gives under a load its weld cannot hold.
  pierwszy->transform().GetChild(0)->gameObject().GetComponent<eng::FixedJoint2D>()->SetBreakForce(
      0.5f);
  engine.RunFrames(3);
  ASSERT_TRUE(holder->Rozwalony) << "a plank's broken joint marks the bridge broken";

  segment->SetActive(false);
  engine.RunFrames(1);
  segment->SetActive(true);
  // For one frame after the segment shows there is no span at all, so code that reads Most has to
  // cope with an empty reference.
  EXPECT_FALSE(holder->Most) << "the broken span is gone";
  engine.RunFrames(1);
  ASSERT_TRUE(holder->Most) << "rebuilt a frame after the segment shows";
  eng::Transform* nowy = holder->Most.get();
  EXPECT_FALSE(holder->Rozwalony);
  EXPECT_EQ(nowy->parent(), &kont->transform());
  EXPECT_NEAR(nowy->localPosition().x, 0.5f, 1e-5);
  EXPECT_NEAR(nowy->localPosition().y, -0.25f, 1e-5);
  EXPECT_NEAR(nowy->localEulerAngles().z, 3, 1e-3);
  // The new span needs its link back to the holder, or a later break would not reach Rozwalony and
  // the bridge would not be rebuilt again.
  EXPECT_EQ(nowy->gameObject().GetComponent<Most>()->mostKontSkr.get(), holder);
  // Half a second under its own weight: the new planks have the template's welds and not the
  // weakened 0.5 that broke the first span.
  engine.RunFrames(30);
  for (int i = 0; i < nowy->childCount(); ++i)
    EXPECT_TRUE(nowy->GetChild(i)->gameObject().GetComponent<eng::FixedJoint2D>()) << "plank " << i;

  segment->SetActive(false);  // a whole bridge is kept as it is
  segment->SetActive(true);
  engine.RunFrames(2);
  // The same object is expected, not merely an equal one, so a whole bridge is not rebuilt on each
  // pass.
  EXPECT_EQ(holder->Most.get(), nowy);

  holder->Rozwalony = true;  // a broken bridge unloaded with its segment goes quietly
  eng::Destroy(segment);
  // There is nothing to compare here; the frames give a pending rebuild the chance to run after
  // its holder is gone.
  engine.RunFrames(2);
}

TEST_F(PhysicalProps, TheTownsBridgeHoldsItsOwnWeightAndGivesToABlow) {
  eng::GameObject* kont = eng::CreateGameObject("MostKont");
  // Off until the span hangs under it, because the holder looks for its span when it is switched
  // on.
  kont->SetActive(false);
  auto* holder = kont->AddComponent<MostKont>();
  holder->PrefabMostu = eng::TemplateRef("A_Pref/Fizyka/Most");
  ASSERT_TRUE(holder->PrefabMostu.get());
  eng::Instantiate(*holder->PrefabMostu.get(), &kont->transform());
  kont->SetActive(true);
  ASSERT_TRUE(holder->Most);
  eng::Transform* most = holder->Most.get();
  // The plank at index 2 takes the blow below, so the span must have at least three.
  ASSERT_GT(most->childCount(), 2);
  // 2 s with no load but the planks' own weight, to show that the break further down comes from
  // the blow.
  engine.RunFrames(120);
  EXPECT_FALSE(holder->Rozwalony) << "the planks hang on by themselves";
  eng::GameObject& deska = most->GetChild(2)->gameObject();
  ASSERT_TRUE(deska.GetComponent<eng::FixedJoint2D>());
  // About what a dragon running at 20 units a second hands a plank it runs into.
  deska.GetComponent<eng::Rigidbody2D>()->AddForce({0, 40}, eng::ForceMode2D::Impulse);
  // The impulse acts through the physics step, so the weld needs a few frames to give.
  engine.RunFrames(3);
  EXPECT_TRUE(holder->Rozwalony);
  EXPECT_TRUE(deska.transform().Find("Rozw")->gameObject().activeSelf()) << "the broken look shows";
}

// ---- trees ----

TEST_F(PhysicalProps, ATreeSwaysAwayAndShedsItsLeavesOncePerPass) {
  eng::GameObject* drzewo = eng::CreateGameObject("Drzewo");
  drzewo->SetActive(false);
  drzewo->transform().SetPosition({0, 0, 0});
  auto* anim = drzewo->AddComponent<eng::Animation>();
  anim->clips = {"TreeIdle", "TreeRight", "TreeLeft"};
  eng::GameObject* liscie = eng::CreateGameObject("Liscie", &drzewo->transform());
  auto* tree = drzewo->AddComponent<Tree>();
  // DowWyl names what the tree hides when it is stripped and shows again when it is switched on.
  tree->DowWyl = {liscie};
  drzewo->SetActive(true);
  eng::Collider2D* zPrawej = Kolider("smok", Layers::DragonBody.number, {2, 0, 0});
  eng::Collider2D* zLewej = Kolider("skrzynia", Layers::LooseBodies.number, {-2, 0, 0});
  eng::ParticleSystem* li = hub->PartikleLiscie.get();

  // Clears the system first, so the number returned is what this one touch shed and not a sum over
  // earlier ones.
  auto liscieZ = [&](eng::Collider2D& kto) {
    li->Clear();
    tree->OnTriggerEnter2D(kto);
    return li->particleCount();
  };
  EXPECT_EQ(liscieZ(*zPrawej), 20);
  EXPECT_TRUE(anim->IsPlaying("TreeLeft")) << "touched from the right, at rest";
  EXPECT_FALSE(liscie->activeSelf());
  // 10 frames are too few for the sway to end, so this touch meets a moving tree. The same side
  // then gives the opposite clip from the one it gives at rest.
  engine.RunFrames(10);
  tree->OnTriggerEnter2D(*zPrawej);
  EXPECT_TRUE(anim->IsPlaying("TreeRight")) << "touched from the right while swaying";
  engine.RunFrames(70);
  EXPECT_EQ(liscieZ(*zLewej), 0) << "a stripped tree sheds no more leaves";
  EXPECT_TRUE(anim->IsPlaying("TreeRight")) << "touched from the left";

  // Switching the tree off and on stands for one pass of its segment; it is what brings the leaves
  // back, not the passing of time.
  drzewo->SetActive(false);
  drzewo->SetActive(true);
  EXPECT_TRUE(liscie->activeSelf()) << "leafy again when shown again";
  EXPECT_EQ(liscieZ(*zLewej), 20);
}

// ---- tipping signs ----

TEST_F(PhysicalProps, ATippingSignKnockedAgainMidSwingCarriesOnAndThenTakesTheNextKnock) {
  eng::GameObject* o = eng::CreateGameObject("Szyld");
  auto* kol = o->AddComponent<eng::BoxCollider2D>();
  kol->SetIsTrigger(true);
  auto* sign = o->AddComponent<BujakT>();
  eng::Collider2D* zLewej = Kolider("smok", Layers::DragonBody.number, {-2, 0, 0});
  eng::Collider2D* zPrawej = Kolider("deska", Layers::Debris.number, {2, 0, 0});
  // At the same place as the plank, so the layer alone can be the reason why the ground is
  // ignored.
  eng::Collider2D* ziemia = Kolider("ziemia", Layers::Ground.number, {2, 0, 0});

  sign->OnTriggerEnter2D(*ziemia);
  EXPECT_FALSE(sign->wAnim) << "the ground does not tip it";
  sign->OnTriggerEnter2D(*zLewej);
  EXPECT_EQ(sign->Kierunek, -1);
  EXPECT_FALSE(kol->enabled()) << "no collider while it swings";
  engine.RunFrames(6);  // 0.1 s: the punch swings it toward -90
  // Euler angles may come back as 0 to 360, where a swing to -60 reads as 300. DeltaAngle brings
  // it back to the range around zero, so the sign shows the side.
  const float z = eng::mathf::DeltaAngle(0, o->transform().localEulerAngles().z);
  EXPECT_LT(z, -30);
  // The direct call gets past the disabled collider, so it is wAnim that has to turn the knock
  // away.
  sign->OnTriggerEnter2D(*zPrawej);
  EXPECT_EQ(sign->Kierunek, -1) << "a knock mid-swing does nothing";
  engine.RunFrames(1);
  EXPECT_LT(eng::mathf::DeltaAngle(0, o->transform().localEulerAngles().z), -30)
      << "the swing carries on from where it was";
  // 6 + 1 + 110 frames make 1.95 s of the swing's 2 s; the 5 after them reach 2.03 s, when the
  // sign is upright and its collider is back.
  engine.RunFrames(110);  // just short of 2 s
  EXPECT_TRUE(sign->wAnim);
  engine.RunFrames(5);
  EXPECT_FALSE(sign->wAnim);
  EXPECT_TRUE(kol->enabled());
  EXPECT_NEAR(eng::mathf::DeltaAngle(0, o->transform().localEulerAngles().z), 0, 1e-3);
  sign->OnTriggerEnter2D(*zPrawej);
  EXPECT_EQ(sign->Kierunek, 1) << "after the swing the next knock tips it the other way";
}

}  // namespace
