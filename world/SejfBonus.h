#pragma once
// The safe a broken window drops: it tumbles out, arms itself after a second, and bursts
// into a pack of coins on its second hard landing on screen, when the dragon's head
// knocks it or the dragon touches it, or 5 s after it appeared, whichever comes first,
// and only once.
#include "core/AudioEvent.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"

namespace eng {
class Collider2D;
}  // namespace eng

class SejfBonus : public eng::Component {
 public:
  eng::AssetRef<AudioEvent> AudioStart;
  eng::AssetRef<AudioEvent> AudioNagroda;
  eng::TemplateRef MegaCoinZst;  // the coin pack
  eng::Ref<eng::Collider2D> Kol;
  bool NieAktywny = false;  // not yet armed
  int LiczbaKol = 0;        // hard landings since it was armed
  bool BylaNagroda = false;

  // Pays the safe: coins, smoke, a blast, one safe more for the run; back to the pool.
  void Nagroda();

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void OnSpawned() override;
  void OnCollisionEnter2D(eng::Collision2D& c) override;
  void OnTriggerEnter2D(eng::Collider2D& other) override;
  static void Methods(eng::MethodTable& t);

 private:
  eng::Sequence SejfE();
};
