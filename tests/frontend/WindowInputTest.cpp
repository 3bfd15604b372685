// The window's mouse reaches the game the way the game's window loop wires it: a click
// on the menu's play button starts a run, and holding the button down steers the dragon.
#include <gtest/gtest.h>

#include "frontend/AutoPlay.h"
#include "platform/core/Transform.h"
#include "platform/input/InputSystem.h"
#include "platform/sdl/SdlEvents.h"
#include "player/Dragon.h"
#include "tests/director/FlowFixture.h"

namespace flow_test {
namespace {

class WindowMouse : public MenuFlow {
 protected:
  void SetUp() override {
    MenuFlow::SetUp();
    eng::SdlEvents::SetSink([](const eng::InputEvent& e) { eng::InputSystem::Get().Push(e); });
  }
  void TearDown() override {
    eng::SdlEvents::SetSink({});
    MenuFlow::TearDown();
  }
  static void Mysz(eng::InputEvent::Kind kind, eng::Vec2 at) {
    eng::SdlEvents::Deliver(eng::InputEvent::Pointer(kind, at, 0));
  }
};

TEST_F(WindowMouse, AClickStartsARunAndTheHeldButtonDivesTheDragon) {
  DataCr::instance->InstDataKlas->Tutorial = true;
  ASSERT_TRUE(Flow().MyMenuStart);
  eng::Transform* play = Flow().MyMenuStart->transform().Find("BtnPlay");
  ASSERT_NE(play, nullptr);
  eng::Vec2 at;
  ASSERT_TRUE(AutoPlay::Srodek(play->gameObject(), at));
  Mysz(eng::InputEvent::Kind::PointerDown, at);
  engine.RunFrames(1);
  Mysz(eng::InputEvent::Kind::PointerUp, at);
  engine.RunFrames(1);
  EXPECT_TRUE(Flow().Is(State::Gra));

  ASSERT_TRUE(RunUntil(
      engine, [] { return Dragon::instance && Dragon::instance->NaKrawedzi(); }, 900));
  Dragon& d = *Dragon::instance;
  const eng::Vec2 pole{640, 180};  // open ground, no button
  Mysz(eng::InputEvent::Kind::PointerDown, pole);
  engine.RunFrames(1);
  EXPECT_TRUE(d.Nurkuj());
  engine.RunFrames(30);
  EXPECT_TRUE(d.Nurkuj()) << "held down, the dragon keeps diving";
  EXPECT_TRUE(d.UnderGround());
  Mysz(eng::InputEvent::Kind::PointerUp, pole);
  engine.RunFrames(1);
  EXPECT_FALSE(d.Nurkuj());
}

}  // namespace
}  // namespace flow_test
