/*
 * Checks the captions that the flow puts under its GUI panel: their lines, place, colour scheme
 * and lifetime. Each test asks the flow for one or two captions, waits until they appear under the
 * panel, then compares a snapshot of their labels and bars with the colours stored on the caption
 * itself. The last test follows two captions to their end while game time almost stands still.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "director/Master.h"
#include "frontend/EfektNapis.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "tests/director/FlowFixture.h"

namespace flow_test {
namespace {

// The captions under the caption panel that are not on their way out, oldest first.
std::vector<EfektNapis*> Captions() {
  // A destroyed object can still hang under the panel until the engine removes it, so those marked
  // for destruction are skipped. Otherwise a dying caption would shift the indexes the tests use.
  std::vector<EfektNapis*> out;
  eng::Transform& panel = *Flow().PanelDlaGUI;
  for (int i = 0; i < panel.childCount(); ++i) {
    eng::GameObject& o = panel.GetChild(i)->gameObject();
    if (o.destroyRequested()) continue;
    if (auto* e = o.GetComponent<EfektNapis>()) out.push_back(e);
  }
  return out;
}

// What a caption shows, colours apart.
struct Look {
  std::string gora, dol, srodek;
  bool goraOn, dolOn, srodekOn;
  eng::Color ramka, tlo, srodekPasek, napis, obrys;
};

// The values fill Look by position, so their order must match its fields. The first bar of each
// list stands for the whole list, and at(0) throws if a list is empty. Text colours come from the
// upper label alone.
Look LookOf(const EfektNapis& e) {
  return {e.LebelGora->text(),
          e.LebelDol->text(),
          e.LebelSrodek->text(),
          e.LebelGora->gameObject().activeSelf(),
          e.LebelDol->gameObject().activeSelf(),
          e.LebelSrodek->gameObject().activeSelf(),
          e.PaskiRamki.at(0)->color,
          e.PaskiTlo.at(0)->color,
          e.PaskiSrodek.at(0)->color,
          e.LebelGora->color,
          e.LebelGora->effectColor};
}

class Caption : public MenuFlow {
 protected:
  // Returns the caption numbered count, starting from 1, or null if too few appear in time. The
  // EXPECT does not stop the test, so callers must assert the result before using it.
  EfektNapis* WaitForCaption(size_t count = 1) {
    EXPECT_TRUE(RunUntil(
        engine, [&] { return Captions().size() >= count; }, 10));
    std::vector<EfektNapis*> all = Captions();
    return all.size() >= count ? all[count - 1] : nullptr;
  }
};

TEST_F(Caption, IsMadeUnderTheCaptionPanelWithTheLevelColoursAndTwoLines) {
  Flow().NapisPodwojny("Level 3", "ZOMBINATTI", "Level");
  EXPECT_TRUE(Captions().empty()) << "the template loads over a later frame";
  EfektNapis* e = WaitForCaption();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->transform().localPosition(), eng::Vec3(0, 150, 0));
  EXPECT_EQ(e->transform().localScale(), eng::Vec3(1, 1, 1));
  Look l = LookOf(*e);
  EXPECT_EQ(l.gora, "Level 3");
  EXPECT_EQ(l.dol, "ZOMBINATTI");
  EXPECT_TRUE(l.goraOn && l.dolOn && !l.srodekOn);
  EXPECT_EQ(l.tlo, e->KolorTloLe);
  EXPECT_EQ(l.ramka, e->KolorRamkaLe);
  EXPECT_EQ(l.srodekPasek, e->KolorSrodekLe);
  EXPECT_EQ(l.napis, e->KolorNapisTloLe);
  EXPECT_EQ(l.obrys, e->KolorNapisSrokeLe);
  // LookOf reads the text colours from the upper label only, so the other two labels are checked
  // here.
  EXPECT_EQ(e->LebelDol->color, e->KolorNapisTloLe);
  EXPECT_EQ(e->LebelSrodek->effectColor, e->KolorNapisSrokeLe);
}

struct SchemeCase {
  const char* key;
  // A pointer to member lets each row name the field to compare, read later from the caption under
  // test.
  eng::Color EfektNapis::*tlo;  // null: the template's own colour
};

class CaptionScheme : public Caption, public ::testing::WithParamInterface<SchemeCase> {};

TEST_P(CaptionScheme, ChoosesOnlyTheColours) {
  const SchemeCase& c = GetParam();
  Flow().NapisPojedynczyy("BOSS FIGHT", "Level");
  Flow().NapisPojedynczyy("BOSS FIGHT", c.key);
  // This wait only proves that both captions exist. The pointer is then set to the first one, made
  // with the Level key, as the reference for everything that must not depend on the key.
  EfektNapis* level = WaitForCaption(2);
  ASSERT_NE(level, nullptr);
  EfektNapis* other = Captions()[1];
  level = Captions()[0];
  Look a = LookOf(*level), b = LookOf(*other);
  EXPECT_EQ(b.srodek, "BOSS FIGHT");
  EXPECT_TRUE(b.srodekOn && !b.goraOn && !b.dolOn);
  EXPECT_EQ(a.srodek, b.srodek);
  EXPECT_EQ(a.srodekOn, b.srodekOn);
  EXPECT_EQ(other->transform().localPosition(), level->transform().localPosition());
  if (c.tlo) {
    EXPECT_EQ(b.tlo, other->*c.tlo);
  } else {
    // With an unknown key the expected colour comes from a new, untouched instance of the
    // template. It must also differ from the Level colour, or a fallback to that scheme would go
    // unnoticed.
    auto fresh = engine.resources().LoadPrefab("Interface/EfektNapis");
    ASSERT_TRUE(fresh);
    eng::GameObject* t = eng::Instantiate(*fresh);
    EXPECT_EQ(b.tlo, LookOf(*t->GetComponent<EfektNapis>()).tlo) << "an unknown key recolours";
    EXPECT_NE(b.tlo, a.tlo);
  }
}

// The key doubles as the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Keys, CaptionScheme,
                         ::testing::Values(SchemeCase{"BossFight", &EfektNapis::KolorTloBF},
                                           SchemeCase{"PowerUp", &EfektNapis::KolorTloPU},
                                           SchemeCase{"Level", &EfektNapis::KolorTloLe},
                                           SchemeCase{"Lewel", nullptr}),
                         [](const auto& row) { return std::string(row.param.key); });

TEST_F(Caption, SweepsThroughInOneAndAHalfSecondsOfRealTimeEvenWhilePaused) {
  Master::instance->Pauza = true;
  Master::instance->SlowMooo(0.0001f, 0.2f);
  engine.RunFrames(60);
  // Below 0.01, a second of real time is under 0.01 s of game time, so a caption moving on game
  // time would fail the checks below.
  ASSERT_LT(eng::Time::timeScale(), 0.01f);

  Flow().NapisPojedynczyy("Super!", "PowerUp");
  Flow().NapisPodwojny("Super!", "You beat the boss!", "PowerUp");
  EfektNapis* second = WaitForCaption(2);
  ASSERT_NE(second, nullptr);
  // The references turn false once their captions are destroyed, which lets the end be tested
  // without touching a dead object.
  eng::Ref<EfektNapis> a = Captions()[0], b = second;
  eng::Transform& top = *b->NapisKontTop;
  engine.RunFrames(24);  // 0.4 s: the upper line has come in
  EXPECT_NEAR(top.localPosition().x, 70, 1);
  EXPECT_LT(b->Pasek->localPosition().x, 3050 - 1000);

  // 24 + 60 = 84 frames, or 1.4 s; the 11 frames after that bring it to 95, about 1.58 s.
  engine.RunFrames(60);  // 1.4 s in
  EXPECT_TRUE(a && b) << "ended early";
  engine.RunFrames(10);  // 1.5 s, give or take the frames between the moves
  engine.RunFrames(1);
  EXPECT_FALSE(a) << "the first caption stayed";
  EXPECT_FALSE(b) << "the second caption stayed";
}

}  // namespace
}  // namespace flow_test
