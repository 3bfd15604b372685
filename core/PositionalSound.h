#pragma once
// What is heard of hits, kills and breakages, at a volume by the distance to the dragon:
// the enemy sound pickers, the volume by distance and the few one-shot sounds of the
// second sound bank. The run hub carries the sound fields the scene binds and owns this
// service; anything may call it without the hub through `PositionalSound::instance`.
#include <functional>
#include <string>
#include <vector>

#include "core/AudioEvent.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Assets.h"
#include "platform/core/Math.h"

namespace eng {
class AudioSource;
class Transform;
}  // namespace eng

// The sound fields the scene binds on the run hub, which carries them.
struct PositionalSoundFields {
  // Sounds by name: enemy sounds never twice in a row.
  std::vector<std::string> EnemyAtak{"enemy_attack_1", "enemy_attack_2"};
  std::vector<std::string> EnemyDeth{"enemy_death_1", "enemy_death_2"};
  eng::AssetRef<AudioEvent> AudioBrick{"Data/Sounds/AudioBrick"};
  eng::AssetRef<AudioEvent> AudioZombieAtak{"Data/Sounds/AudioZombieAtak"};
  eng::AssetRef<AudioEvent> AudioFryy{"Data/Sounds/AudioFryy"};
  eng::AssetRef<AudioEvent> AudioMetalImpakt{"Data/Sounds/AudioMetalImpakt"};
  // The enemy clips used last.
  int EnemyAtLast = 0;
  int EnemyDethLast = 0;
};

class PositionalSound {
 public:
  // What the service asks of the hub above it.
  struct Hub {
    std::function<eng::Transform*()> gracz;           // the dragon, or null
    std::function<eng::Transform*()> kamera;          // the follow camera, or null
    std::function<bool()> saBanki;                    // whether the sound banks exist
    std::function<eng::AudioSource*()> zrodloBanku2;  // the second bank's next source
  };

  // The service of the running hub; null while there is none.
  inline static PositionalSound* instance = nullptr;

  PositionalSound(PositionalSoundFields& pola, Hub hub);

  // The pickers never give the clip they gave last time; null for an empty list.
  eng::AudioClipPtr AtakEnemySound();
  eng::AudioClipPtr DethEnemySound();
  // Volume by distance: 5 / distance to the dragon (to the follow camera without one),
  // full volume (1) at 5 units and closer, never above it.
  float OdlVel(eng::Vec3 Poz) const;
  float OdlOdPlayera(eng::Vec3 Poz) const;
  void AudioZombieAtakPlay(eng::Vec3 Poz);
  void AudioFryyPlay(eng::Vec3 Poz);
  void AudioMetalImpPlay(eng::Vec3 Poz);
  // Plays `dzwiek` on the next source of the second bank.
  void GrajNaBanku2(const eng::AssetRef<AudioEvent>& dzwiek, float vol);

  PositionalSoundFields& pola;

 private:
  eng::AudioClipPtr Losuj(const std::vector<std::string>& klipy, int& ostatni);
  void Zglos(const std::string& co);
  Hub hub_;
  std::vector<std::string> zgloszone_;  // what was missing, logged once each
};
