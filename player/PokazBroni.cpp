/*
 * Runs an endless round over a list of weapon prefabs. Each turn sets out four targets, spawns one
 * weapon from the world pool "P" and waits before the next. The pool has to exist before the
 * sequence asks for it, so Start creates it first if it is absent.
 */
#include "player/PokazBroni.h"

#include "core/LevelLinks.h"
#include "opponents/EnemyLife.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/PoolManager.h"
#include "platform/core/Resources.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/VectorSprite.h"

REGISTER_COMPONENT(PokazBroni);

void PokazBroni::Fields(eng::FieldVisitor& v) {
  v("Bronie", Bronie);
  v("Odstep", Odstep);
}

void PokazBroni::Start() {
  if (!eng::Pools().Exists("P")) eng::Pools().Create("P");
  StartSequence(PokazE());
}

// Targets that stand still on the street and count as live enemies.
void PokazBroni::Cele() {
  LevelLinks::ListaTrans* lista = LevelLinks::ZombiWGrzee();
  for (int i = 0; i < 4; ++i) {
    eng::GameObject* o = eng::CreateGameObject("Cel");
    o->SetLayer(15);
    o->SetTag("E");
    // The targets stand 2.5 units apart, at x = 4, 6.5, 9 and 11.5.
    o->transform().SetPosition({4.0f + 2.5f * static_cast<float>(i), 0.6f, 0});
    o->AddComponent<eng::Rigidbody2D>()->SetBodyType(eng::RigidbodyType2D::Kinematic);
    o->AddComponent<eng::CircleCollider2D>()->SetRadius(0.5f);
    o->AddComponent<EnemyLife>();
    auto* s = o->AddComponent<eng::VectorSprite>();
    s->SetArt("bubble_figure");
    if (lista) lista->push_back(&o->transform());
  }
}

eng::Sequence PokazBroni::PokazE() {
  auto& res = eng::Engine::Get().resources();
  for (;;) {
    for (const std::string& nazwa : Bronie) {
      Cele();
      auto szablon = res.LoadPrefab(nazwa);
      eng::SpawnPool* pool = eng::Pools().Get("P");
      if (!szablon || !pool) {
        eng::Log::Debug("PokazBroni: no weapon '", nazwa, "'");
      } else {
        // Both launch points lie left of the first target at x = 4.
        const eng::Vec3 gdzie = nazwa == "LaserSmok" ? eng::Vec3{1, 3, 0} : eng::Vec3{-2, 1.5f, 0};
        eng::GameObject* b = pool->Spawn(szablon, gdzie, eng::Quat::identity());
        // The delay equals the wait below, so a weapon leaves at about the time the next one
        // appears.
        if (b) pool->Despawn(b, Odstep);
        ++Pokazane;
      }
      // The wait stands outside the branch, so a weapon that fails to load still uses up its turn
      // instead of letting the loop run on at once.
      co_await eng::WaitForSeconds(Odstep);
    }
  }
}
