// What the pause window and the quit question look like, drawn headless as the
// screenshot draws them. With BURROW_SHOTS=DIR set the pictures are also written there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "frontend/EfektNapis.h"
#include "platform/core/Math.h"
#include "platform/input/Input.h"
#include "platform/render/DrawList.h"
#include "platform/sdl/SdlOffscreen.h"
#include "tests/director/FlowFixture.h"

namespace flow_test {
namespace {

// The window's paper colour.
constexpr eng::Color kRamka{0xf3 / 255.0f, 0xe6 / 255.0f, 0xc4 / 255.0f, 1};

float Brightness(eng::Color c) { return (c.r + c.g + c.b) / 3; }

class WindowShot : public MenuFlow {
 protected:
  // Renders the frame; `name` is the picture's file when shots are asked for.
  void Draw(const char* name) {
    ASSERT_TRUE(shot.ok());
    shot.Render(eng::RenderQueue::Get().Build());
    if (const char* dirOut = std::getenv("BURROW_SHOTS")) {
      EXPECT_TRUE(shot.SavePng(std::string(dirOut) + "/" + name + ".png"));
    }
  }
  bool Shows(const std::string& text) const {
    for (const auto& c : eng::RenderQueue::Get().list().commands()) {
      if (c.space == eng::DrawSpace::Screen && c.text == text) return true;
    }
    return false;
  }
  static void ExpectColor(eng::Color got, eng::Color want, const char* what) {
    EXPECT_NEAR(got.r, want.r, 3.0f / 255) << what;
    EXPECT_NEAR(got.g, want.g, 3.0f / 255) << what;
    EXPECT_NEAR(got.b, want.b, 3.0f / 255) << what;
  }
  eng::SdlOffscreen shot;
};

TEST_F(WindowShot, ThePauseWindowStandsInTheMiddleOverTheDimmedRun) {
  Flow().SetMyState(State::Gra);
  engine.RunFrames(30);
  Draw("run");
  eng::Color corner = shot.PixelAt(20, 20);

  // The pause button of the run's interface.
  eng::Input::InjectDown({1280 - 70, 360 + 290});
  engine.RunFrames(1);
  eng::Input::InjectUp({1280 - 70, 360 + 290});
  engine.RunFrames(100);  // the slide and the backdrop are done
  ASSERT_TRUE(Flow().OknoOtwarte) << "the pause button opened nothing";
  Draw("pause");

  ExpectColor(shot.PixelAt(640 - 220, 360), kRamka, "the window's paper");
  EXPECT_LT(Brightness(shot.PixelAt(20, 20)), Brightness(corner) * 0.45f)
      << "the run behind is not dimmed";
  for (const char* text : {"Paused", "Resume", "End the run", "Sound", "Music"}) {
    EXPECT_TRUE(Shows(text)) << text;
  }

  // Resume, by touch.
  eng::Input::InjectDown({640, 360 + 55});
  engine.RunFrames(1);
  eng::Input::InjectUp({640, 360 + 55});
  engine.RunFrames(30);
  EXPECT_FALSE(Flow().OknoOtwarte);
  Draw("resumed");
  ExpectColor(shot.PixelAt(20, 20), corner, "the run once the window has gone");
}

TEST_F(WindowShot, TheQuitQuestionAtTheMenuAsksInTheMiddle) {
  engine.RunFrames(60);  // the start-up's fade in is over
  Draw("menu");
  for (const char* text : {"Play", "Store", "Settings", "Story"}) {
    EXPECT_TRUE(Shows(text)) << text << ": the start buttons are up";
  }
  eng::Input::InjectKeyDown(eng::InputKey::Escape);
  engine.RunFrames(1);
  eng::Input::InjectKeyUp(eng::InputKey::Escape);
  engine.RunFrames(100);
  Draw("quit");
  ExpectColor(shot.PixelAt(640 - 250, 360), kRamka, "the window's paper");
  for (const char* text : {"Are you sure?", "Are you sure you want to quit?", "Yes", "No"}) {
    EXPECT_TRUE(Shows(text)) << text;
  }
}

TEST_F(WindowShot, ALevelCaptionCrossesTheUpperScreenInItsColours) {
  Flow().SetMyState(State::Gra);
  engine.RunFrames(30);
  Flow().NapisPodwojny("Level 3", "ZOMBINATTI", "Level");
  engine.RunFrames(3 + 42);  // loaded, then 0.7 s into the sweep
  eng::Transform& panel = *Flow().PanelDlaGUI;
  ASSERT_EQ(panel.childCount(), 1);
  const EfektNapis& napis = *panel.GetChild(0)->gameObject().GetComponent<EfektNapis>();
  Draw("caption");
  // The caption sits 150 units above the centre; the bar's background shows off the text.
  ExpectColor(shot.PixelAt(640 + 500, 360 + 150 + 45), napis.KolorTloLe, "the bar");
  EXPECT_TRUE(Shows("Level 3") && Shows("ZOMBINATTI"));
}

}  // namespace
}  // namespace flow_test
