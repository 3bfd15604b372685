// A vehicle's life as it shows: the floating bar, the damage overlays and the parts
// that break off.
#include <gtest/gtest.h>

#include <set>

#include "director/Master.h"
#include "opponents/Car_Life.h"
#include "opponents/MiiPrel.h"
#include "opponents/Prel.h"
#include "platform/core/PoolManager.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Transform.h"
#include "platform/ui/UILabel.h"
#include "tests/director/FlowFixture.h"

namespace flow_test {
namespace {

class VehicleLife : public MenuFlow {
 protected:
  void SetUp() override {
    MenuFlow::SetUp();
    Flow().SetMyState(State::Gra);
    engine.RunFrames(2);
    if (!eng::Pools().Exists("P")) eng::Pools().Create("P");
  }
  // A hidden bar marker on a vehicle at `x`.
  Prel* Marker(float x) {
    // The marker is switched off before Prel is added, while its vehicle stays on. Taking a bar is
    // thus left to the moment a test shows the marker.
    eng::GameObject* o = eng::CreateGameObject("Pojazd");
    o->transform().SetPosition({x, 2, 0});
    eng::GameObject* m = eng::CreateGameObject("Prel");
    m->transform().SetParent(&o->transform(), false);
    m->SetActive(false);
    return m->AddComponent<Prel>();
  }
  // A marker without a bar has no label, so a fixed text is returned instead of reading through
  // null.
  static std::string Napis(Prel& p) {
    return p.LabelPrel ? p.LabelPrel->text() : std::string("<none>");
  }
  // A car with `n` hidden overlays spread along it, one unit apart.
  Car_Life* Car(float x, int n, float life) {
    // With four overlays the local x values are -1.5, -0.5, 0.5 and 1.5, so index order is also
    // left to right.
    eng::GameObject* o = eng::CreateGameObject("Car");
    o->transform().SetPosition({x, 0, 0});
    Car_Life* c = o->AddComponent<Car_Life>();
    c->CarLife = life;
    for (int i = 0; i < n; ++i) {
      eng::GameObject* d = eng::CreateGameObject("Rozw");
      d->transform().SetParent(&o->transform(), false);
      d->transform().SetLocalPosition({static_cast<float>(i) - 1.5f, 0.5f, 0});
      d->SetActive(false);
      c->Rozw2D.emplace_back(d);
    }
    // OnSpawned comes last because it fills the current life from CarLife and hides the overlays,
    // so both must be in place.
    c->OnSpawned();
    return c;
  }
  static int Shown(const Car_Life& c) {
    int n = 0;
    for (const auto& o : c.Rozw2D) n += o->activeSelf() ? 1 : 0;
    return n;
  }
};

// 0.3f is stored slightly above 0.3, so a plain ceiling of a hundred times it would give 31
// instead of 30. Real fractions still go up: 33.3 becomes 34 and 99.5 becomes 100.
TEST(VehicleBarLabel, RoundsThePercentUpWithoutTheFloatingPointOverhang) {
  struct Case {
    float life;
    int shown;
  } cases[] = {{0.3f, 30}, {0.333f, 34}, {0.995f, 100}, {0, 0}, {1, 100}, {0.07f, 7}};
  for (const Case& c : cases) EXPECT_EQ(Prel::ProcentWGore(c.life), c.shown) << c.life;
}

TEST_F(VehicleLife, TheBarComesFromTheInterfaceAndGoesBackOnHide) {
  eng::SpawnPool* gui = eng::Pools().Get("GUI");
  ASSERT_NE(gui, nullptr);
  Prel* p = Marker(5);
  const int przed = gui->spawnedCount();
  p->gameObject().SetActive(true);
  ASSERT_TRUE(p->Target);
  EXPECT_EQ(gui->spawnedCount(), przed + 1) << "one bar for one marker";
  EXPECT_EQ(Napis(*p), "100%");
  p->SetLife(0.333f);
  EXPECT_EQ(Napis(*p), "34%");

  // Both pointers are taken while the bar is shown, because hiding clears Target and the test
  // still has to look at the returned bar.
  eng::GameObject* bar = &p->Target->gameObject();
  eng::UILabel* label = p->LabelPrel.get();
  p->gameObject().SetActive(false);
  EXPECT_FALSE(p->Target);
  EXPECT_FALSE(gui->IsSpawned(bar)) << "back in the pool at once";
  p->SetLife(0.9f);
  EXPECT_EQ(label->text(), "34%") << "a hidden marker leaves the returned bar alone";

  // Setting the life rounds 33.3 up to 34, but showing the marker again cuts the same stored
  // fraction to 33. The second SetActive(true) changes nothing and must not take another bar.
  p->SetLife(0.333f);
  p->gameObject().SetActive(true);
  EXPECT_EQ(Napis(*p), "33%") << "shown again, the stored fraction is cut down";
  p->gameObject().SetActive(true);
  EXPECT_EQ(gui->spawnedCount(), przed + 1);
}

// The number shown is 4 minus the rounded life. 2.5 rounds to 2 and leaves two overlays showing;
// rounding halves up would give 3 and show only one. 1.5 also rounds to 2.
TEST_F(VehicleLife, OverlaysFollowTheLifeLeftRoundingHalvesToEven) {
  struct Case {
    float life;
    int shown;
  } cases[] = {{2.5f, 2}, {1.5f, 2}, {0, 4}, {4, 0}};
  for (const Case& c : cases) {
    Car_Life* car = Car(0, 4, 4);
    car->ObslLifeRozw(c.life, {-10, 0, 0});  // nearest first in index order
    EXPECT_EQ(Shown(*car), c.shown) << c.life;
  }
}

TEST_F(VehicleLife, AFarCarHitWithoutAPointShowsEachOverlayOnce) {
  // Every overlay lies about 3000 units from the zero point passed as the hit, so the nearest
  // search must find one at any distance. The first call shows two, and the second adds only the
  // two still hidden.
  Car_Life* car = Car(3000, 4, 4);
  car->ObslLifeRozw(2, {0, 0, 0});
  car->ObslLifeRozw(0, {0, 0, 0});
  EXPECT_EQ(Shown(*car), 4);
  std::set<int> rozne(car->LisaRozw.begin(), car->LisaRozw.end());
  EXPECT_EQ(rozne.size(), car->LisaRozw.size()) << "no overlay is counted twice";
  EXPECT_EQ(car->FindClosest({3000, 0, 0}), -1) << "none hidden";
}

TEST_F(VehicleLife, TheNearestHiddenOverlayShowsAtAHitAndARespawnHidesThemAll) {
  Car_Life* car = Car(0, 4, 4);
  car->SetLife(3);
  // The hit lies exactly on overlay 3, and 4 - 3 = 1 lets a single overlay show, so index order
  // alone would have picked 0.
  car->ObslLifeRozw(3, {1.5f, 0.5f, 0});
  ASSERT_EQ(car->LisaRozw.size(), 1u);
  EXPECT_EQ(car->LisaRozw[0], 3) << "the overlay nearest the hit";
  car->OnSpawned();
  EXPECT_EQ(Shown(*car), 0);
  EXPECT_FLOAT_EQ(car->Life(), 4);
}

TEST_F(VehicleLife, PartsBreakOffInIndexOrderAsLifeFalls) {
  // Without overlays, only the breakable parts react to the life.
  Car_Life* car = Car(0, 0, 4);
  std::vector<eng::GameObject*> parts;
  for (int i = 0; i < 4; ++i) {
    eng::GameObject* p = eng::CreateGameObject("Czesc");
    p->transform().SetParent(&car->transform(), false);
    car->ObiektDoRozwPoz.emplace_back(&p->transform());
    // An empty entry goes in for each part, which keeps the two lists equally long.
    car->ObiektDoZesp.emplace_back();
    parts.push_back(p);
  }
  car->SetLife(3);  // c = 4 - R(3) = 1
  car->ObslLifeRozw(3, {0, 0, 0});
  EXPECT_FALSE(parts[0]->activeSelf());
  EXPECT_TRUE(parts[1]->activeSelf());
  // The count jumps from 1 to 3, so a single call has to break off parts 1 and 2 together.
  car->SetLife(1.4f);  // c = 4 - R(1.4) = 3
  car->ObslLifeRozw(1.4f, {0, 0, 0});
  EXPECT_FALSE(parts[1]->activeSelf());
  EXPECT_FALSE(parts[2]->activeSelf());
  EXPECT_TRUE(parts[3]->activeSelf());
}

}  // namespace
}  // namespace flow_test
