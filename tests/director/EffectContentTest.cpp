// Every effect template, particle system and sound the run hub's effects can ask for
// exists, loads cleanly and carries what its request relies on.
#include <gtest/gtest.h>
#include "platform/core/JsonText.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "director/Master.h"
#include "frontend/Wykrzyknik.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/PoolManager.h"
#include "platform/core/Resources.h"
#include "platform/core/SpawnPool.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UIRoot.h"
#include "player/BonusObj.h"
#include "player/CoinAnim.h"
#include "player/ComboAnim.h"
#include "player/ComboEfekt.h"
#include "player/ComboHit.h"
#include "tests/director/FlowFixture.h"
#include "world/BomaSet.h"
#include "world/Kaswonik.h"
#include "world/SkokeKonst.h"
#include "world/usunPoCzasie.h"

namespace {

// Warnings and errors logged while it lives.
class Problems {
 public:
  // The sink captures this object's address, so it has to stay in place while it is installed.
  Problems() {
    previous_ = eng::Log::SetSink([this](eng::LogLevel level, std::string_view line) {
      if (level >= eng::LogLevel::Warning) lines.emplace_back(line);
    });
  }
  // Puts the earlier sink back, since the captured object ends here.
  ~Problems() { eng::Log::SetSink(previous_); }
  std::vector<std::string> lines;

 private:
  eng::Log::Sink previous_;
};

// A template field of the hub with its name for failure messages. The accessor is a plain function
// pointer, so the tables can be built without a hub and used with the one from either fixture.
struct Template {
  const char* field;
  const eng::TemplateRef& (*of)(const Master&);
};

// Makes label and accessor from the same word, so a message can't name a different field than the
// one tested. The lambda captures nothing and so converts to a function pointer.
#define TEMPLATE(f)                                                    \
  Template {                                                           \
#f, [](const Master& m) -> const eng::TemplateRef& { return m.f; } \
  }
const Template kWorld[] = {
    TEMPLATE(ExploPartikle), TEMPLATE(ExplodSpamSmallObj), TEMPLATE(ExplodSmallFlat),
    TEMPLATE(CartoonSmoke),  TEMPLATE(Pekniecie),          TEMPLATE(SplashPlama),
    TEMPLATE(Czad),          TEMPLATE(SkrzyniaRig),        TEMPLATE(Kasownik),
    TEMPLATE(NewBomb)};
// Kept apart from the world's templates because the main scene test also requires these to be
// warmed up in the interface pool.
const Template kGui[] = {TEMPLATE(CoinAnim),        TEMPLATE(CoinAnimBlue),
                         TEMPLATE(ScoreObj),        TEMPLATE(ComboGuiPref),
                         TEMPLATE(ComboGuiPrefHit), TEMPLATE(ComboPickupEfekt),
                         TEMPLATE(CombJumpPref),    TEMPLATE(Wykyrzyknik)};
#undef TEMPLATE

class EffectContent : public ::testing::Test {
 protected:
  // Declared before the hub: members are built in order, and the hub's object needs a running
  // engine.
  eng::Engine engine;
  Master* hub = eng::CreateGameObject("Master")->AddComponent<Master>();
};

TEST_F(EffectContent, EveryTemplateTheHubNamesLoadsWithoutAComplaint) {
  // Installed after the fixture has built the hub, so only messages from loading the templates
  // count.
  Problems problems;
  std::vector<Template> all(std::begin(kWorld), std::end(kWorld));
  all.insert(all.end(), std::begin(kGui), std::end(kGui));
  for (const Template& t : all) {
    const eng::TemplateRef& ref = t.of(*hub);
    // The path and the root are checked separately, to tell a field without a template from a
    // template that fails to load.
    EXPECT_FALSE(ref.path().empty()) << t.field;
    EXPECT_TRUE(ref.root()) << t.field << ": " << ref.path();
  }
  EXPECT_TRUE(engine.resources().LoadPrefab("Pref/Efekty"));
  // The message is evaluated only when the check fails, and then there is a first line to show.
  EXPECT_TRUE(problems.lines.empty()) << problems.lines.front();
}

TEST_F(EffectContent, EachTemplateCarriesWhatItsRequestReadsOrReturnsItself) {
  auto root = [&](const eng::TemplateRef& t) { return t.root(); };
  for (const eng::TemplateRef* t :
       {&hub->ExploPartikle, &hub->ExplodSpamSmallObj, &hub->ExplodSmallFlat, &hub->CartoonSmoke}) {
    auto* ps = root(*t)->GetComponent<eng::ParticleSystem>();
    ASSERT_TRUE(ps) << t->path();
    // The hub merely spawns these, so without playOnAwake nothing would be seen.
    EXPECT_TRUE(ps->playOnAwake) << t->path() << ": it bursts when spawned";
    EXPECT_FALSE(ps->looping) << t->path();
    // The longest possible lifetime is compared, because particles may draw theirs from a range.
    // One that lived past 2 s would vanish when the object returns to its pool.
    EXPECT_LT(ps->startLifetime.max, 2) << t->path() << ": over before it goes back at 2 s";
  }
  // Decals and crates are not returned by the hub: their own life ends them.
  for (const eng::TemplateRef* t :
       {&hub->Pekniecie, &hub->SplashPlama, &hub->Czad, &hub->SkrzyniaRig}) {
    auto* life = root(*t)->GetComponent<usunPoCzasie>();
    ASSERT_TRUE(life) << t->path();
    // usunPoCzasie returns the object to the pool with this name, so it has to be the world pool.
    EXPECT_EQ(life->PoolName, "P");
    // The size is asserted before the entry is read.
    ASSERT_EQ(life->SprajtDoMigania.size(), 1u) << t->path();
    EXPECT_TRUE(life->SprajtDoMigania[0]) << t->path();
  }
  EXPECT_TRUE(root(hub->NewBomb)->GetComponent<BomaSet>());
  EXPECT_TRUE(root(hub->Kasownik)->GetComponent<Kaswonik>());
  // The two coin templates share a component, and Rodzaj alone tells them apart.
  EXPECT_EQ(root(hub->CoinAnim)->GetComponent<CoinAnim>()->Rodzaj, 0);
  EXPECT_EQ(root(hub->CoinAnimBlue)->GetComponent<CoinAnim>()->Rodzaj, 1);
  // ComboMedal is what separates the kill caption from the jump caption, which use the same
  // component.
  EXPECT_FALSE(root(hub->ComboGuiPref)->GetComponent<ComboAnim>()->ComboMedal);
  EXPECT_TRUE(root(hub->CombJumpPref)->GetComponent<ComboAnim>()->ComboMedal);
  EXPECT_TRUE(root(hub->ComboGuiPref)->GetComponent<ComboAnim>()->Label);
  auto* pickup = root(hub->ComboPickupEfekt)->GetComponent<ComboEfekt>();
  // ComboEfekt switches between these objects by index, so a missing or empty one would break one
  // kind of pickup.
  ASSERT_EQ(pickup->RodzajeObj.size(), 3u);
  for (const auto& o : pickup->RodzajeObj) EXPECT_TRUE(o);
  EXPECT_TRUE(root(hub->ComboGuiPrefHit)->GetComponent<ComboHit>()->Label);
  EXPECT_TRUE(root(hub->ScoreObj)->GetComponent<BonusObj>()->TekstObj);
  // Interface pop-ups without a flight of their own go back to the interface pool after
  // their time; the fly-ins and the brain and medal captions go back when they arrive.
  for (const eng::TemplateRef* t : {&hub->ComboPickupEfekt, &hub->ComboGuiPrefHit}) {
    auto* life = root(*t)->GetComponent<usunPoCzasie>();
    ASSERT_TRUE(life) << t->path();
    EXPECT_EQ(life->PoolName, "GUI") << t->path();
  }
  // The "!" badge keeps its own time and follows its target.
  EXPECT_TRUE(root(hub->Wykyrzyknik)->GetComponent<Wykrzyknik>());
}

TEST_F(EffectContent, EverySoundTheEffectsPlayIsMadeAndAudible) {
  std::vector<std::string> names = hub->Coins;
  names.insert(names.end(), hub->EnemyAtak.begin(), hub->EnemyAtak.end());
  names.insert(names.end(), hub->EnemyDeth.begin(), hub->EnemyDeth.end());
  // Not in any of the hub's lists, so it is added by name.
  names.push_back("collect_item_08");
  for (const auto& n : names) {
    auto clip = eng::AudioSystem::Get().LoadClip(n);
    ASSERT_TRUE(clip) << n;
    float peak = 0;
    for (float v : clip->Samples()) peak = std::max(peak, std::fabs(v));
    // A clip can load and still be silent. The loudest sample, taken without its sign, has to pass
    // 2 % of full scale.
    EXPECT_GT(peak, 0.02f) << n;
  }
  EXPECT_GE(hub->EnemyAtak.size(), 2u) << "two at least, so that they can alternate";
  EXPECT_GE(hub->EnemyDeth.size(), 2u);
}

}  // namespace

// ---- in the main scene ----

namespace flow_test {
namespace {

using MainSceneEffects = MenuFlow;

TEST_F(MainSceneEffects, TheHubHasEveryEffectObjectAndTheInterfacePool) {
  Master& m = *Master::instance;
  std::vector<eng::ParticleSystem*> shared = {m.PartikleIskry,  m.PartikleSkrawki, m.PartikleDym,
                                              m.PartikleLiscie, m.FireEnemyPart,   m.BombPart,
                                              m.BubblePart,     m.FireSmokePart,   m.PartRadioAktiv,
                                              m.KamieniePart,   m.KamienieCeglaP};
  // The rings hold three systems each, used in turn; their entries join the list so that the
  // checks below cover them too.
  for (const auto* ring : {&m.PartikleDrewno, &m.PartikleIskryDir}) {
    EXPECT_EQ(ring->size(), 3u);
    for (const auto& ps : *ring) shared.push_back(ps);
  }
  for (eng::ParticleSystem* ps : shared) {
    ASSERT_TRUE(ps);
    // Moved from hit to hit: what they threw must stay where it flew.
    EXPECT_EQ(ps->simulationSpace, eng::ParticleSimulationSpace::World) << ps->gameObject().name();
    // A system on an inactive object or switched off would ignore requests without any error.
    EXPECT_TRUE(ps->isActiveAndEnabled()) << ps->gameObject().name();
  }
  for (eng::ParticleSystem* ps : {m.PartikleIskry.get(), m.PartikleDym.get(), m.BombPart.get()}) {
    // A system that had started by itself would already have particles here.
    EXPECT_EQ(ps->particleCount(), 0) << "emit only when asked: " << ps->gameObject().name();
  }
  ASSERT_TRUE(m.BombDragonSkr);
  EXPECT_FALSE(m.BombDragonSkr->activeSelf());
  eng::SpawnPool* gui = eng::Pools().Get("GUI");
  ASSERT_TRUE(gui);
  // The pool must hang below a UIRoot, or captions spawned into it would get world scale.
  EXPECT_TRUE(gui->gameObject().GetComponentInParent<eng::UIRoot>())
      << "captions are laid out as the interface is";
  for (const Template& t : kGui) {
    // Asked by path, the key under which the pool knows its templates. One that is not registered
    // would have to be set up in the middle of a run.
    EXPECT_TRUE(gui->HasPrefab(t.of(m).path())) << t.field << " is not warmed up";
  }
}

}  // namespace
}  // namespace flow_test
