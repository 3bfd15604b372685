#include "player/BonusObj.h"

#include <string>

#include "core/EffectService.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/PoolManager.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/UILabel.h"

REGISTER_COMPONENT(BonusObj);

void BonusObj::Fields(eng::FieldVisitor& v) {
  v("TekstObj", TekstObj);
  v("trans", trans);
}

void BonusObj::Awake() {
  if (!trans) trans = &transform();
}

// Read while the pool is spawning it: the score and place of its own request.
void BonusObj::OnSpawned() {
  EffectService* m = EffectService::instance;
  if (!m) return;
  if (TekstObj) TekstObj->SetText("+" + std::to_string(m->pola.LastScore));
  Poz = m->pola.PozScore;
  if (eng::SpawnPool* pool = eng::Pools().Get("GUI")) pool->Despawn(&gameObject(), 3);
}

// The camera moves on while it stands, so it is placed again every frame.
void BonusObj::LateUpdate() {
  if (EffectService* m = EffectService::instance; m && trans)
    trans->SetPosition(m->PozNaGui(Poz, *trans));
}
