#pragma once
// The single owner of sound output: the music and jingle sources, four banks of five
// effect sources handed out in turn, sounds played by name, and the mixer snapshots
// the pause and story code switch between.
//
// For now: the music, the jingle, sounds by name on a bank's next source, and the
// snapshots. The load counter and the time-factor pitch come with the run.
#include <array>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"

namespace eng {
class AudioSource;
class FieldVisitor;
}  // namespace eng

// A mixer snapshot by name ("Normal", "Pauza", ...), as the mixer asset lists them.
struct AudioMixerSnapshot {
  std::string name;
  void TransitionTo(float seconds) const;
  void Fields(eng::FieldVisitor& v);
};

class AudioManager : public eng::Component {
 public:
  inline static eng::Ref<AudioManager> instance;

  AudioMixerSnapshot SnapShotPausa{"Pauza"};
  AudioMixerSnapshot SnapNomral{"Normal"};
  AudioMixerSnapshot SnapJingle{"Jingle"};
  AudioMixerSnapshot SnapMusicOff{"MusicOff"};

  eng::Ref<eng::AudioSource> MusicSource;
  eng::Ref<eng::AudioSource> JingleSource;
  std::array<eng::Ref<eng::AudioSource>, 5> Audio1;
  std::array<eng::Ref<eng::AudioSource>, 5> Audio2;
  std::array<eng::Ref<eng::AudioSource>, 5> Audio3;
  std::array<eng::Ref<eng::AudioSource>, 5> Audio4;
  int a1 = 0, a2 = 0, a3 = 0, a4 = 0;

  eng::AudioSource* Audio1Source();
  eng::AudioSource* Audio2Source();
  eng::AudioSource* Audio3Source();
  eng::AudioSource* Audio4Source();

  // Plays the named sound on the bank's next source; bank 4 always at pitch 1.
  void Audio1FromString(const std::string& String, float pichx, float Volume);
  void Audio2FromString(const std::string& String, float pichx, float Volume);
  void Audio3FromString(const std::string& String, float pichx, float Volume);
  void Audio4FromString(const std::string& String, float pichx, float Volume);

  // The piece starts from its beginning and loops; with music off it stays stopped.
  void LoadMusic(const std::string& Sciezka);
  void PlayMusic();
  // The jingle over the jingle snapshot, back to normal after its length x Mnoznik.
  void PlayJingleSound(const std::string& sciezk, float Mnoznik);
  eng::Sequence JingleE(std::string sciezk, float Mnoznik);

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void StworzObiekty();
  eng::AudioSource* MakeSource(const std::string& name, const char* group, bool loop);
  static eng::AudioSource* Next(std::array<eng::Ref<eng::AudioSource>, 5>& bank, int& index);
  void PlayByName(eng::AudioSource* source, const std::string& name, float pitch, float volume);
  bool built_ = false;
};
