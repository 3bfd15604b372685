#pragma once
// The single owner of sound output: one looping music source, one jingle source and
// four banks of five effect sources handed out in turn, so that overlapping sounds do
// not cut each other off. Banks 1 to 3 follow the run hub's time factor in pitch;
// bank 4 does not. Sounds named as resources load in the background and play on the
// bank's next source when they arrive; every 301st such load releases what nothing
// uses any more. Jingles play over their own mixer snapshot.
#include <array>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"
#include "platform/core/Sequence.h"

namespace eng {
class AudioSource;
class FieldVisitor;
}  // namespace eng

// A mixer snapshot by name ("Normal", "Pauza", ...), as the mixer asset lists them.
// Transitions run on real time, so pausing the game does not freeze them.
struct AudioMixerSnapshot {
  std::string name;
  void TransitionTo(float seconds) const;
  void Fields(eng::FieldVisitor& v);
};

class AudioManager : public eng::Component {
 public:
  using Bank = std::array<eng::Ref<eng::AudioSource>, 5>;

  inline static eng::Ref<AudioManager> instance;

  // The source template (an object carrying one audio source); plain sources without it.
  eng::TemplateRef Prefab;
  std::string FxGroup = "Fx";
  std::string MusicGroup = "Music";
  std::string JingleGroup = "Jingle";
  AudioMixerSnapshot SnapShotPausa{"Pauza"};
  AudioMixerSnapshot SnapNomral{"Normal"};
  AudioMixerSnapshot SnapJingle{"Jingle"};
  AudioMixerSnapshot SnapMusicOff{"MusicOff"};

  eng::Ref<eng::AudioSource> MusicSource;
  eng::Ref<eng::AudioSource> JingleSource;
  Bank Audio1, Audio2, Audio3, Audio4;
  int a1 = 0, a2 = 0, a3 = 0, a4 = 0;  // the source each bank handed out last
  // The 15 sources of banks 1 to 3, whose pitch the time factor sets: bank 1 source 0,
  // bank 2 source 0, bank 3 source 0, bank 1 source 1, ...
  std::vector<eng::Ref<eng::AudioSource>> AudioSourcesGroup1;
  int LicznikT = 0;  // loads by name since the last release
  int iddd = 0;
  int Zwolnienia = 0;  // releases so far, for the checks

  // The bank's next source: a fresh bank starts with source 1; source 0 comes fifth.
  eng::AudioSource* Audio1Source();
  eng::AudioSource* Audio2Source();
  eng::AudioSource* Audio3Source();
  eng::AudioSource* Audio4Source();
  void Audio1S(eng::AudioClipPtr a, float pitch, float volume);
  void Audio2S(eng::AudioClipPtr a, float pitch, float volume);
  void Audio3S(eng::AudioClipPtr a, float pitch, float volume);
  void Audio4S(eng::AudioClipPtr a, float pitch, float volume);

  // Loads the named sound in the background and plays it on the bank's next source
  // (taken when it arrives). Bank 4 always plays at pitch 1.
  void Audio1FromString(const std::string& String, float pichx, float Volume);
  void Audio2FromString(const std::string& String, float pichx, float Volume);
  void Audio3FromString(const std::string& String, float pichx, float Volume);
  void Audio4FromString(const std::string& String, float pichx, float Volume);
  // The sequences behind them, for callers that want the load to die with their object.
  eng::Sequence Audio1FromStringE(std::string String, float pichx, float Volume);
  eng::Sequence Audio2FromStringE(std::string String, float pichx, float Volume);
  eng::Sequence Audio3FromStringE(std::string String, float pichx, float Volume);
  eng::Sequence Audio4FromStringE(std::string String, float pichx, float Volume);

  // A new piece starts from its beginning and loops; with music off it stays stopped.
  void LoadMusic(const std::string& Sciezka);
  eng::Sequence MusicLoadE(std::string Sciezka);
  void PlayMusic();
  // The jingle over the jingle snapshot; the normal mix returns after its length x
  // Mnoznik seconds of game time.
  void PlayJingleSound(const std::string& sciezk, float Mnoznik);
  eng::Sequence JingleE(std::string sciezk, float Mnoznik);

  // One name of `names` at random, loaded at once, on bank 2.
  void Audio2StringArrayRand(const std::vector<std::string>& names, float pitch, float volume);
  void Audio4S_3D(eng::AudioClipPtr clip, float pitch, eng::Vec3 position);
  // One of three clips at a random pitch on bank 1..3, turning over its first three
  // sources only; other bank numbers do nothing.
  void AudioRandom(eng::AudioClipPtr a, eng::AudioClipPtr b, eng::AudioClipPtr c, int ktoreZrodlo,
                   float volume);
  eng::AudioSource* AudioSourceF();
  void UsunObiekty();

  int Licznik() const { return LicznikT; }
  // Above 300 the count starts again and what nothing uses is released.
  void SetLicznik(int v);

  void Fields(eng::FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  static void Methods(eng::MethodTable& t);

 private:
  void StworzObiekty();
  eng::AudioSource* MakeSource(const std::string& name, const std::string& group, bool loop);
  static eng::AudioSource* Next(Bank& bank, int& index);
  static void Graj(eng::AudioSource* source, const eng::AudioClipPtr& clip, float pitch,
                   float volume);
  eng::Sequence FromStringE(int bank, std::string name, float pitch, float volume);
  eng::AudioSource* SourceOfBank(int bank);
  void PoliczWczytanie();
  void ZwolnijNieuzywane();
  bool built_ = false;
  int randomNext_[3] = {0, 0, 0};
};
