// A frame of a run drawn headless as the screenshot draws it: the dragon and the ground
// show in their colours where the game camera puts them. With BURROW_SHOTS=DIR set the
// picture is also written there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/core/Transform.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/sdl/SdlOffscreen.h"
#include "player/Dragon.h"
#include "tests/director/FlowFixture.h"

namespace flow_test {
namespace {

class RunShot : public MenuFlow {
 protected:
  void Draw(const char* name) {
    ASSERT_TRUE(shot.ok());
    shot.Render(eng::RenderQueue::Get().Build());
    if (const char* dirOut = std::getenv("BURROW_SHOTS")) {
      EXPECT_TRUE(shot.SavePng(std::string(dirOut) + "/" + name + ".png"));
    }
  }
  eng::Color At(eng::Vec3 world) const {
    eng::Vec3 s = eng::Camera::main()->WorldToScreenPoint(world);
    return shot.PixelAt(static_cast<int>(s.x), static_cast<int>(s.y));
  }
  eng::SdlOffscreen shot;
};

TEST_F(RunShot, TheDragonAndTheGroundShowWhereTheCameraPutsThem) {
  DataCr::instance->InstDataKlas->Tutorial = true;
  Flow().BtnPlayGame(nullptr);
  ASSERT_TRUE(RunUntil(
      engine, [] { return Dragon::instance && Dragon::instance->NaKrawedzi(); }, 900))
      << "the dragon is out of the tower and running";
  engine.RunFrames(40);
  Draw("run");

  const eng::Vec3 smok = Dragon::instance->transform().position();
  eng::Vec3 s = eng::Camera::main()->WorldToScreenPoint(smok);
  EXPECT_GT(s.x, 0);
  EXPECT_LT(s.x, 1280);
  EXPECT_GT(s.y, 0);
  EXPECT_LT(s.y, 720);
  // The red dragon's scales at its centre.
  eng::Color cialo = At(smok);
  EXPECT_NEAR(cialo.r, 0xc8 / 255.0f, 4.0f / 255) << "red";
  EXPECT_NEAR(cialo.g, 0x32 / 255.0f, 4.0f / 255);
  EXPECT_NEAR(cialo.b, 0x2a / 255.0f, 4.0f / 255);

  // Brown earth a metre under the surface ahead of it.
  eng::Vec2 przod{smok.x + 4, smok.y + 20};
  eng::RaycastHit2D hit = eng::Physics2D::Raycast(przod, {0, -1}, 60, 1u << 13);
  ASSERT_TRUE(hit) << "ground ahead";
  eng::Color ziemia = At({hit.point.x, hit.point.y - 1, 0});
  EXPECT_GT(ziemia.r, ziemia.g + 0.05f) << "earth, not grass or sky";
  EXPECT_GT(ziemia.g, ziemia.b);
  EXPECT_GT(ziemia.r, 0.25f);
  EXPECT_LT(ziemia.r, 0.75f);
  // And sky above the dragon.
  eng::Color niebo = At({smok.x, smok.y + 3, 0});
  EXPECT_GT(niebo.b, niebo.r) << "sky";
}

}  // namespace
}  // namespace flow_test
