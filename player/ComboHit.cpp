#include "player/ComboHit.h"

#include <charconv>
#include <string>

#include "core/EffectService.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/UILabel.h"

REGISTER_COMPONENT(ComboHit);

void ComboHit::Fields(eng::FieldVisitor& v) { v("Label", Label); }

namespace {

// The shortest text that reads back as the same number: 2.5 as "2.5", 3 as "3".
std::string Liczba(float f) {
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, f);
  return std::string(buf, res.ptr);
}

}  // namespace

// Read while the pool is spawning it: the amount, place and target of its own request.
void ComboHit::OnEnable() {
  EffectService* m = EffectService::instance;
  if (!m) return;
  if (Label) Label->SetText("-" + Liczba(m->pola.GetHitAmmount));
  Poz = m->pola.PozCombo;
  target = m->pola.ObiektGetHit;
  transform().SetLocalScale({1, 1, 1});
  LastPoz = target ? target->position() : Poz;
  transform().SetPosition(m->PozNaGui(LastPoz, transform()));
}

void ComboHit::OnDisable() {
  tween.Kill();
  tween2.Kill();
}
