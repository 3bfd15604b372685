// Ground enemies drawn in a run, as the screenshot draws them: a police runner taking aim
// at the dragon (dark-blue uniform) and a killed zombie's corpse and hat flying off, then
// a runner's shot landing on the dragon. With BURROW_SHOTS=DIR set the pictures are also
// written there (enemies.png, enemies_fire.png).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/RunCounters.h"
#include "opponents/EnemyLife.h"
#include "platform/core/PoolManager.h"
#include "platform/core/Resources.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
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

  // Then a runner fires: a second one 12 ahead of the dragon, held still, until its shot
  // lands in sparks on the dragon.
  eng::Rigidbody2D* rig = Dragon::instance->GetComponent<eng::Rigidbody2D>();
  ASSERT_TRUE(rig);
  rig->SetIsKinematic(true);
  rig->SetVelocity({0, 0});
  const eng::Vec3 tu = Dragon::instance->transform().position();
  pool->Spawn(res.LoadPrefab("A_Pref/Zombie/World0/EPolice_Police"), ground(tu.x + 12),
              eng::Quat::identity());
  auto trafienia = [] { return eng::RunSummary::Get(RunCounters::DragonHits, "bullet"); };
  const int64_t przed = trafienia();
  ASSERT_TRUE(RunUntil(
      engine,
      [&] {
        rig->SetVelocity({0, 0});
        return trafienia() > przed;
      },
      150))
      << "the runner's shot reaches the dragon";
  engine.RunFrames(1);
  shot.Render(eng::RenderQueue::Get().Build());
  if (const char* dirOut = std::getenv("BURROW_SHOTS")) {
    EXPECT_TRUE(shot.SavePng(std::string(dirOut) + "/enemies_fire.png"));
  }
}

}  // namespace
}  // namespace flow_test
