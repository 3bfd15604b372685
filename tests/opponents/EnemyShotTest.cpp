// Ground enemies drawn in a run, as the screenshot draws them: a police runner taking aim
// at the dragon (dark-blue uniform) and a killed zombie's corpse and hat flying off. With
// BURROW_SHOTS=DIR set the picture is also written there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "opponents/EnemyLife.h"
#include "platform/core/PoolManager.h"
#include "platform/core/Resources.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/sdl/SdlOffscreen.h"
#include "player/Dragon.h"
#include "tests/director/FlowFixture.h"

namespace flow_test {
namespace {

class EnemyShot : public MenuFlow {
 protected:
  eng::Color At(eng::Vec3 world) const {
    eng::Vec3 s = eng::Camera::main()->WorldToScreenPoint(world);
    return shot.PixelAt(static_cast<int>(s.x), static_cast<int>(s.y));
  }
  eng::SdlOffscreen shot;
};

TEST_F(EnemyShot, APoliceRunnerAimsInItsUniformWhileAZombieFliesOff) {
  DataCr::instance->InstDataKlas->Tutorial = true;
  Flow().BtnPlayGame(nullptr);
  ASSERT_TRUE(RunUntil(
      engine, [] { return Dragon::instance && Dragon::instance->NaKrawedzi(); }, 900));
  engine.RunFrames(20);
  eng::SpawnPool* pool =
      eng::Pools().Exists("P") ? eng::Pools().Get("P") : eng::Pools().Create("P");
  const eng::Vec3 smok = Dragon::instance->transform().position();
  auto ground = [](float x) {
    eng::RaycastHit2D h = eng::Physics2D::Raycast({x, 60}, {0, -1}, 200, 1u << 13);
    return eng::Vec3{x, h ? h.point.y : 0, 0};
  };
  auto& res = engine.resources();
  eng::GameObject* police = pool->Spawn(res.LoadPrefab("A_Pref/Zombie/World0/EPolice_Police"),
                                        ground(smok.x + 22), eng::Quat::identity());
  eng::GameObject* zombie = pool->Spawn(res.LoadPrefab("A_Pref/Zombie/World0/EnZom3Cywil"),
                                        ground(smok.x + 3), eng::Quat::identity());
  engine.RunFrames(2);
  zombie->GetComponent<EnemyLife>()->Dostal(zombie->transform().position(), 1);
  engine.RunFrames(45);  // the police runner has seen the dragon and takes aim
  ASSERT_TRUE(shot.ok());
  shot.Render(eng::RenderQueue::Get().Build());
  if (const char* dirOut = std::getenv("BURROW_SHOTS")) {
    EXPECT_TRUE(shot.SavePng(std::string(dirOut) + "/enemies.png"));
  }
  ASSERT_TRUE(police->activeSelf());
  eng::Color mundur = At(police->transform().position() + eng::Vec3{0, 1.3f, 0});
  EXPECT_LT(mundur.r, 0.25f) << "dark blue";
  EXPECT_GT(mundur.b, mundur.r + 0.1f);
}

}  // namespace
}  // namespace flow_test
