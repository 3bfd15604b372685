/*
 * Runs a turret's attack as a timed sequence: doors open, two volleys, doors closed. Each PlayAtak
 * starts its own AtakE, and attacks that overlap share the same two doors. Barrels, doors, sounds
 * and the pool may each be missing without stopping the sequence.
 */
#include "opponents/AtakGlowa.h"

#include "core/AudioLinks.h"
#include "core/RunCounters.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/PoolManager.h"
#include "platform/core/RunSummary.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/tween/Tween.h"

REGISTER_COMPONENT(AtakGlowa);

void AtakGlowa::Fields(eng::FieldVisitor& v) {
  v("StrzalyLufa", StrzalyLufa);
  v("PrefStrzla", PrefStrzla);
  v("AudioStrzala", AudioStrzala);
  v("DorrOpen", DorrOpen);
  v("DorrClose", DorrClose);
  v("d0", d0);
  v("d1", d1);
}

void AtakGlowa::Methods(eng::MethodTable& t) { t.Add("PlayAtak", &AtakGlowa::PlayAtak); }

void AtakGlowa::PlayAtak() {
  eng::RunSummary::Add(RunCounters::TurretAttacks, 1);
  StartSequence(AtakE());
}

namespace {
void NaBanku4(const eng::AssetRef<AudioEvent>& dzwiek) {
  if (!dzwiek) return;
  if (eng::AudioSource* s = AudioLinks::Audio4Source()) dzwiek->Play(*s, 1);
}
}  // namespace

void AtakGlowa::Drzwi(float wysokosc) {
  for (eng::Transform* d : {d0.get(), d1.get()}) {
    // Only the height changes, 0 for open and 1 for closed. The tween's 0.5 equals kOtwarcie, so
    // the wait before the volleys covers the opening.
    if (d) eng::Tween::ScaleLocal(*d, eng::Vec3{1, wysokosc, 1}, 0.5f);
  }
}

eng::Sequence AtakGlowa::AtakE() {
  NaBanku4(DorrOpen);
  Drzwi(0);
  co_await eng::WaitForSeconds(kOtwarcie);
  for (int salwa = 0; salwa < 2; ++salwa) {
    for (size_t i = 0; i < StrzalyLufa.size(); ++i) {
      // The wait comes before the barrel is checked, so an empty barrel leaves a gap in the
      // rhythm. Four barrels take 2 * 4 * 0.05 = 0.4 s for both volleys.
      co_await eng::WaitForSeconds(kMiedzyStrzalami);
      eng::Transform* lufa = StrzalyLufa[i].get();
      if (!lufa || PrefStrzla.empty()) continue;
      if (eng::SpawnPool* pool = eng::Pools().Get("P")) {
        pool->Spawn(PrefStrzla, lufa->position(), lufa->rotation());
        eng::RunSummary::Add(RunCounters::Arrows, 1);
      }
      NaBanku4(AudioStrzala);
    }
  }
  co_await eng::WaitForSeconds(kPrzedZamknieciem);
  NaBanku4(DorrClose);
  Drzwi(1);
}
