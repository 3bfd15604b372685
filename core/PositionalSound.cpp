#include "core/PositionalSound.h"

#include <algorithm>
#include <utility>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"

PositionalSound::PositionalSound(PositionalSoundFields& p, Hub hub)
    : pola(p), hub_(std::move(hub)) {}

void PositionalSound::Zglos(const std::string& co) {
  if (std::find(zgloszone_.begin(), zgloszone_.end(), co) != zgloszone_.end()) return;
  zgloszone_.push_back(co);
  eng::Log::Warning("Master: no ", co, "; the effect is skipped");
}

void PositionalSound::GrajNaBanku2(const eng::AssetRef<AudioEvent>& dzwiek, float vol) {
  if (!hub_.saBanki || !hub_.saBanki()) return;
  if (!dzwiek) {
    Zglos("sound event '" + dzwiek.path() + "'");
    return;
  }
  if (eng::AudioSource* s = hub_.zrodloBanku2()) dzwiek->Play(*s, vol);
}

// Never the clip given last time: with two or more, one draw among the others; a lone
// clip is given every time (nothing else could be drawn), and an empty list gives none.
eng::AudioClipPtr PositionalSound::Losuj(const std::vector<std::string>& klipy, int& ostatni) {
  const int n = static_cast<int>(klipy.size());
  if (n == 0) return nullptr;
  int i = 0;
  if (n > 1 && (ostatni < 0 || ostatni >= n)) {
    i = eng::Random::Range(0, n);
  } else if (n > 1) {
    i = eng::Random::Range(0, n - 1);
    if (i >= ostatni) ++i;
  }
  ostatni = i;
  return eng::AudioSystem::Get().LoadClip(klipy[static_cast<size_t>(i)]);
}

eng::AudioClipPtr PositionalSound::AtakEnemySound() {
  return Losuj(pola.EnemyAtak, pola.EnemyAtLast);
}
eng::AudioClipPtr PositionalSound::DethEnemySound() {
  return Losuj(pola.EnemyDeth, pola.EnemyDethLast);
}

float PositionalSound::OdlOdPlayera(eng::Vec3 Poz) const {
  eng::Transform* g = hub_.gracz ? hub_.gracz() : nullptr;
  eng::Vec3 od = g ? g->position() : eng::Vec3{};
  return (Poz - od).magnitude();
}

// 1 at 5 units, 0.5 at 10, 0.25 at 20. Closer than 5 units the ratio would pass full
// volume and at the listener itself divide by zero, so it stops at 1.
float PositionalSound::OdlVel(eng::Vec3 Poz) const {
  eng::Vec3 od;
  if (eng::Transform* g = hub_.gracz ? hub_.gracz() : nullptr) {
    od = g->position();
  } else if (eng::Transform* k = hub_.kamera ? hub_.kamera() : nullptr) {
    od = k->position();
  } else {
    return 1;
  }
  float d = (Poz - od).magnitude();
  return d > 5 ? 5 / d : 1;
}

void PositionalSound::AudioZombieAtakPlay(eng::Vec3 Poz) {
  GrajNaBanku2(pola.AudioZombieAtak, OdlVel(Poz));
}
void PositionalSound::AudioFryyPlay(eng::Vec3 Poz) { GrajNaBanku2(pola.AudioFryy, OdlVel(Poz)); }
void PositionalSound::AudioMetalImpPlay(eng::Vec3 Poz) {
  GrajNaBanku2(pola.AudioMetalImpakt, OdlVel(Poz) * 0.5f);
}
