/*
 * Checks that toggles sharing a group number keep a single one on, whether the change comes from a
 * click, from code or from a toggle starting on. Each toggle made here reports its changes to
 * heard, so tests check the order of notifications as well as the values.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UIToggle.h"

using namespace eng;
using ui_test::UiFixture;

namespace {

class ToggleTest : public UiFixture {
 protected:
  UIToggle* MakeToggle(const std::string& name, bool on) {
    GameObject* g = CreateGameObject(name, &root->transform());
    // Kept inactive while the fields are set, so the toggle starts up with its group and
    // startsActive already in place.
    g->SetActive(false);
    auto* t = g->AddComponent<UIToggle>();
    t->group = 1;
    t->startsActive = on;
    t->AddOnChange(this, [this, name](bool v) {
      heard.push_back(name + (v ? "+" : "-"));
      EXPECT_EQ(UIToggle::current()->gameObject().name(), name);
    });
    g->SetActive(true);
    return t;
  }
  int CountOn(std::initializer_list<UIToggle*> ts) {
    int n = 0;
    for (auto* t : ts) n += t->value();
    return n;
  }
  std::vector<std::string> heard;
};

TEST_F(ToggleTest, AGroupNeverHasTwoOn) {
  UIToggle* a = MakeToggle("a", true);
  UIToggle* b = MakeToggle("b", false);
  UIToggle* c = MakeToggle("c", false);
  EXPECT_EQ(UIToggle::GetActiveToggle(1), a);

  UISystem::Click(b->gameObject());
  EXPECT_TRUE(b->value());
  EXPECT_EQ(CountOn({a, b, c}), 1);
  // The old toggle goes off before the new one comes on. No "a+" precedes them, so starting on
  // notifies nobody.
  EXPECT_EQ(heard, (std::vector<std::string>{"a-", "b+"}));

  // Clicking the one that is on keeps it on.
  heard.clear();
  UISystem::Click(b->gameObject());
  EXPECT_TRUE(b->value());
  EXPECT_TRUE(heard.empty());

  // Set from code, and a toggle that comes on already on: still one.
  c->Set(true);
  EXPECT_EQ(CountOn({a, b, c}), 1);
  // The newcomer wins: c, which was on, goes off.
  UIToggle* d = MakeToggle("d", true);
  EXPECT_EQ(CountOn({a, b, c, d}), 1);
  EXPECT_TRUE(d->value());

  // Outside a group, a click flips it both ways.
  d->group = 0;
  UISystem::Click(d->gameObject());
  EXPECT_FALSE(d->value());
}

TEST_F(ToggleTest, ActiveSpriteShowsTheValue) {
  UIToggle* a = MakeToggle("a", false);
  auto* check = Make<UISprite>("check", {}, &a->gameObject());
  a->activeSprite = check;
  a->Set(true);
  EXPECT_FLOAT_EQ(check->alpha(), 1);
  // With false as the second argument the value and sprite change, but listeners are not called,
  // so heard keeps only "a+".
  a->Set(false, false);
  EXPECT_FLOAT_EQ(check->alpha(), 0);
  EXPECT_EQ(heard, std::vector<std::string>{"a+"});
}

}  // namespace
