#include "player/Coin.h"

#include "core/EffectService.h"
#include "core/FlowLinks.h"
#include "core/HubLinks.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Collider2D.h"
#include "player/ZestMonet.h"

REGISTER_COMPONENT(Coin);

void Coin::Fields(eng::FieldVisitor& v) {
  v("ZestawMonetYellow", ZestawMonetYellow);
  v("ZestawMonetSkr", ZestawMonetSkr);
  v("KtoryZestaw", KtoryZestaw);
  v("Blue", Blue);
}

void Coin::Awake() {
  Kol = gameObject().GetComponent<eng::Collider2D>();
  StartLocPoz = transform().localPosition();
  SlabyProc = HubLinks::JestHub() && HubLinks::AvrFps() <= 35;
}

void Coin::OnEnable() {
  if (Kol) Kol->SetEnabled(true);
  transform().SetLocalPosition(StartLocPoz);
}

// Only a coin switched off itself counts: a coin hidden with its segment or its parked
// set has not been taken.
void Coin::OnDisable() {
  ZestMonet* zestaw = ZestawMonetYellow.get();
  if (!zestaw || gameObject().activeSelf() || !zestaw->gameObject().activeInHierarchy()) return;
  if (!HubLinks::JestHub()) return;
  ++zestaw->IleZebranych;
  if (zestaw->IleZebranych != static_cast<int>(zestaw->Coinss.size())) return;
  // Coins hidden because they would stand in the ground count towards the set, but only
  // a coin the collector took (its collider off) can be the one that completes it.
  const bool zebrana = Kol && !Kol->enabled();
  if (!zebrana || HubLinks::MamMagnez() || !FlowLinks::Is(GameMode::Gra)) return;
  if (EffectService::instance) EffectService::instance->SpamCombJump(transform().position());
}
