// Every template the run can ask for is there and carries what the code needs.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/StoreItemsClass.h"
#include "frontend/Revive_PopUp.h"
#include "frontend/Store.h"
#include "frontend/Wynik.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/UIButton.h"
#include "player/CzymJestem.h"
#include "player/Dragon.h"
#include "player/Dragon_Finger.h"
#include "player/Godzilla.h"
#include "player/Player.h"

namespace {

// Log lines at error level while it lives.
class Bledy {
 public:
  Bledy() {
    // The sink captures this, so the object must stay where it was created while installed.
    // Messages are counted here and not passed on to the previous sink.
    previous_ = eng::Log::SetSink([this](eng::LogLevel level, std::string_view) {
      if (level >= eng::LogLevel::Error) ++ile;
    });
  }
  // Puts the old sink back, so that no later log line calls the lambda with a dead object.
  ~Bledy() { eng::Log::SetSink(previous_); }
  int ile = 0;

 private:
  eng::Log::Sink previous_;
};

TEST(DragonContent, EveryDragonAnItemCanCallForMovesAndHasABody) {
  eng::Engine engine;
  // Declared after the engine and therefore destroyed before it: anything logged while the engine
  // shuts down goes to the previous sink and is not counted.
  Bledy bledy;
  int smoki = 0;
  const auto dir = std::filesystem::path(GAME_ASSETS_DIR) / "resources" / "Data" / "Items";
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    auto item = engine.resources().Load<StoreItemsClass>("Data/Items/" + e.path().stem().string());
    ASSERT_TRUE(item) << e.path();
    // Items without a dragon path are not dragons and are left out of the count.
    if (item->SciezkaDoDragona.empty()) continue;
    // Counted before the split by controller, so the giant and the finger dragon are part of the
    // six expected below.
    ++smoki;
    auto prefab = engine.resources().LoadPrefab(item->SciezkaDoDragona);
    ASSERT_TRUE(prefab) << item->SciezkaDoDragona;
    eng::GameObject* o = eng::Instantiate(*prefab, {0, 100, 0}, eng::Quat::identity());
    Player* p = o->GetComponent<Player>();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->Ogon_.empty());
    EXPECT_FALSE(p->Rozw2D.empty());
    // The giant walks and the finger dragon flies by their own controllers: a dive
    // would fight them.
    const bool wlasnyRuch = o->GetComponent<Godzilla>() || o->GetComponent<Dragon_Finger>();
    Dragon* d = o->GetComponent<Dragon>();
    if (wlasnyRuch) {
      EXPECT_EQ(d, nullptr) << item->SciezkaDoDragona;
      // Removed at once, so the next dragon is not instantiated on top of this one at the same
      // spot.
      eng::DestroyImmediate(o);
      continue;
    }
    ASSERT_NE(d, nullptr) << item->SciezkaDoDragona;
    EXPECT_TRUE(d->Rig && d->myKol && d->myKol2) << item->SciezkaDoDragona;
    EXPECT_GT(d->Speed, 0);
    EXPECT_GE(d->MaxSpeedX, 20) << "the other parts' speeds expect 20 to 25";
    EXPECT_LE(d->MaxSpeedX, 25);
    EXPECT_EQ(d->myKol2->gameObject().layer(), Layers::DragonSecond.number);
    const uint32_t digs =
        Layers::Bricks | Layers::BricksPlain | Layers::Ground | Layers::Buildings | Layers::Ground2;
    // The masks are compared for equality, so an extra layer fails the test just as a missing one
    // does.
    EXPECT_EQ(d->ZiemiaLayer.bits, digs) << "ground, bricks and buildings are dug through";
    EXPECT_EQ(d->RigidLayer.bits, uint32_t{Layers::LooseBodies.mask()});
    eng::DestroyImmediate(o);
  }
  // The count is exact: a new item with a dragon path needs this number changed too.
  EXPECT_EQ(smoki, 6) << "three permanent dragons and three dragon power-ups";
  EXPECT_EQ(bledy.ile, 0);
}

TEST(DragonContent, TheRunEndsScreensAndCrates) {
  eng::Engine engine;
  Bledy bledy;
  auto wynik = engine.resources().LoadPrefab("Interface/Wynik");
  ASSERT_TRUE(wynik);
  // The components are looked up on the template's own root; nothing is instantiated in this test.
  EXPECT_NE(wynik->root()->GetComponent<Wynik>(), nullptr);
  auto store = engine.resources().LoadPrefab("Interface/Store");
  ASSERT_TRUE(store);
  EXPECT_NE(store->root()->GetComponent<Store>(), nullptr);
  auto revive = engine.resources().LoadPrefab("Interface/RevivePOPUP");
  ASSERT_TRUE(revive);
  EXPECT_NE(revive->root()->GetComponent<Revive_PopUp>(), nullptr);
  // The offer ends by its clock: a coin button and a video button, no end button.
  const Revive_PopUp* popup = revive->root()->GetComponent<Revive_PopUp>();
  // Fatal on purpose, because the next line dereferences BtnReviveN.
  ASSERT_TRUE(popup->BtnReviveN && popup->BtnReviveAds && popup->TextZegar);
  EXPECT_TRUE(popup->BtnReviveN->gameObject().GetComponent<eng::UIButton>());
  EXPECT_FALSE(revive->root()->transform().Find("Kont/BtnKoniec"));
  for (const char* crate : {"PickUp/SkrzynkaRig", "PickUp/SkrzynkaRigSpace"}) {
    auto p = engine.resources().LoadPrefab(crate);
    ASSERT_TRUE(p) << crate;
    EXPECT_NE(p->root()->GetComponent<CzymJestem>(), nullptr) << crate;
  }
  // Checked last, so it also catches a template that loads and has its component but logged an
  // error on the way.
  EXPECT_EQ(bledy.ile, 0);
}

}  // namespace
