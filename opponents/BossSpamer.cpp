/*
 * Places the castle's bosses. Enabling starts KtoryBossE, which waits, has the level manager
 * choose, and starts one SapmujE for each table entry; SpamujBossa feeds a single boss into the
 * same path. The loads run side by side, and they share LastX and LastXOld, through which each
 * placed boss sets the start for the next.
 */
#include "opponents/BossSpamer.h"

#include <cmath>

#include "core/FlowLinks.h"
#include "core/LevelLinks.h"
#include "core/PlayerData.h"
#include "core/ProfileLinks.h"
#include "opponents/BossCar.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/PoolManager.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(BossSpamer);

void BossSpamer::Fields(eng::FieldVisitor& v) { v("Odl", Odl); }

void BossSpamer::OnEnable() { StartSequence(KtoryBossE()); }

std::string BossSpamer::Folder(int Swiat) {
  // World 2 gives "A_Pref/Bossowie/World2/"; the boss's name is added straight after the slash.
  if (Swiat < 0 || Swiat > 3) return "";
  return "A_Pref/Bossowie/World" + std::to_string(Swiat) + "/";
}

eng::Sequence BossSpamer::KtoryBossE() {
  co_await eng::WaitForSeconds(0.2);
  if (!LevelLinks::JestLewelMenager()) {
    eng::Log::Warning("BossSpamer: no level manager, no bosses");
    co_return;
  }
  LevelLinks::KtoryBoss();
  for (const auto& [name, czeka] : LevelLinks::JakieBossyDict())
    StartSequence(SapmujE(name, czeka));
}

void BossSpamer::SpamujBossa(const std::string& Name, bool Oczekujacy) {
  StartSequence(SapmujE(Name, Oczekujacy));
}

// Each boss stands a random step from the one before, never closer than Odl to it.
float BossSpamer::NastepneX() {
  // The first boss stands at the spawner's own x, which then becomes the start for the random
  // steps.
  if (LastX == 0) {
    LastX = LastXOld = transform().position().x;
    return LastX;
  }
  LastX += eng::Random::Range(-7.2f, 7.2f);
  if (std::fabs(LastX - LastXOld) < 6) LastX += Odl;
  LastXOld = LastX;
  return LastX;
}

// Name is taken by value because the sequence outlives its caller: a reference could dangle by the
// time the load is done.
eng::Sequence BossSpamer::SapmujE(std::string Name, bool Oczekujacy) {
  const PlayerData* pd = ProfileLinks::InstDataKlas();
  // Without a profile the bosses come from world 0.
  int swiat = pd ? pd->WybranySwiat : 0;
  auto load = eng::Engine::Get().resources().LoadPrefabAsync(Folder(swiat) + Name);
  while (!load->done) co_await eng::NextFrame();
  // The load may take many frames, and the game may have left play by then; no boss is spawned in
  // that case.
  if (!FlowLinks::Is(GameMode::Gra)) co_return;
  if (!load->asset) co_return;  // the loader has named the file
  if (BossCar* b = load->asset->root()->GetComponent<BossCar>()) {
    // Written before the spawn, so that a copy made from the template starts out with it.
    b->Oczekujacy = Oczekujacy;
  } else {
    eng::Log::Warning("BossSpamer: '", Name, "' has no BossCar");
  }
  eng::SpawnPool* pool = eng::Pools().Get("P");
  if (!pool) {
    eng::Log::Warning("BossSpamer: no world pool 'P'; boss '", Name, "' not spawned");
    co_return;
  }
  // The place is drawn only when the boss can be spawned, so a failed load leaves no gap in the
  // row.
  float x = NastepneX();
  pool->Spawn(load->asset, {x, transform().position().y, 0}, eng::Quat::identity());
}

void BossSpamer::Methods(eng::MethodTable& t) {
  // A call by name carries one argument, so a boss asked for this way never waits for its turn.
  t.AddRaw("SpamujBossa", [](eng::Component& c, const eng::MethodArg& a) {
    static_cast<BossSpamer&>(c).SpamujBossa(eng::MethodTable::Convert<std::string>(a), false);
  });
}
