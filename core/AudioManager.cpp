/*
 * Builds its audio sources as child objects when first enabled, then plays everything through
 * them. An effect takes the next source of one of four rotating banks, which gets the clip, pitch
 * and volume and starts at once. Music and jingle have a source each, and the jingle runs as a
 * sequence that switches the mixer snapshot and later switches it back. Awake publishes the
 * component through the static instance.
 */
#include "core/AudioManager.h"

#include "core/DataCr.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(AudioManager);

void AudioMixerSnapshot::TransitionTo(float seconds) const {
  if (!eng::AudioSystem::Get().mixer()->TransitionTo(name, seconds)) {
    eng::Log::Warning("AudioManager: the mixer has no snapshot '", name, "'");
  }
}

void AudioMixerSnapshot::Fields(eng::FieldVisitor& v) { v("name", name); }

void AudioManager::Fields(eng::FieldVisitor& v) {
  v("SnapShotPausa", SnapShotPausa);
  v("SnapNomral", SnapNomral);
  v("SnapJingle", SnapJingle);
  v("SnapMusicOff", SnapMusicOff);
}

void AudioManager::Awake() { instance = this; }

void AudioManager::OnEnable() {
  // A component can be enabled many times; the flag keeps later passes from adding another set of
  // sources.
  if (!built_) StworzObiekty();
}

void AudioManager::OnDestroy() {
  // The latest Awake takes over instance, so an older manager being destroyed must not clear it.
  if (instance.get() == this) instance = nullptr;
}

eng::AudioSource* AudioManager::MakeSource(const std::string& name, const char* group, bool loop) {
  eng::GameObject* o = eng::CreateGameObject(name, &transform());
  auto* s = o->AddComponent<eng::AudioSource>();
  s->SetPlayOnAwake(false);
  s->SetLoop(loop);
  s->SetVolume(1);
  if (auto g = eng::AudioGroupFromName(group)) s->SetOutputGroup(*g);
  return s;
}

void AudioManager::StworzObiekty() {
  built_ = true;
  MusicSource = MakeSource("MusicSource", "Music", true);
  JingleSource = MakeSource("JingleSource", "Jingle", false);
  for (int i = 0; i < 5; ++i) {
    std::string n = std::to_string(i);
    Audio1[i] = MakeSource("Audio1_" + n, "Fx", false);
    Audio2[i] = MakeSource("Audio2_" + n, "Fx", false);
    Audio3[i] = MakeSource("Audio3_" + n, "Fx", false);
    Audio4[i] = MakeSource("Audio4_" + n, "Fx", false);
  }
}

// A fresh bank starts with source 1, so source 0 is the fifth to play.
eng::AudioSource* AudioManager::Next(std::array<eng::Ref<eng::AudioSource>, 5>& bank, int& index) {
  // Calls walk 1, 2, 3, 4, 0; the sixth hands out 1 again whether or not it is still playing.
  index = index < 4 ? index + 1 : 0;
  return bank[index].get();
}

eng::AudioSource* AudioManager::Audio1Source() { return Next(Audio1, a1); }
eng::AudioSource* AudioManager::Audio2Source() { return Next(Audio2, a2); }
eng::AudioSource* AudioManager::Audio3Source() { return Next(Audio3, a3); }
eng::AudioSource* AudioManager::Audio4Source() { return Next(Audio4, a4); }

void AudioManager::PlayByName(eng::AudioSource* source, const std::string& name, float pitch,
                              float volume) {
  if (!source) return;
  auto clip = eng::AudioSystem::Get().LoadClip(name);
  // The caller has already advanced the bank, so a missing sound still uses up a turn.
  if (!clip) return;  // the library has logged the name
  source->SetClip(clip);
  source->SetPitch(pitch);
  source->SetVolume(volume);
  source->Play();
}

void AudioManager::Audio1FromString(const std::string& String, float pichx, float Volume) {
  PlayByName(Audio1Source(), String, pichx, Volume);
}
void AudioManager::Audio2FromString(const std::string& String, float pichx, float Volume) {
  PlayByName(Audio2Source(), String, pichx, Volume);
}
void AudioManager::Audio3FromString(const std::string& String, float pichx, float Volume) {
  PlayByName(Audio3Source(), String, pichx, Volume);
}
void AudioManager::Audio4FromString(const std::string& String, float, float Volume) {
  PlayByName(Audio4Source(), String, 1, Volume);
}

void AudioManager::LoadMusic(const std::string& Sciezka) {
  if (!MusicSource) return;
  auto clip = eng::AudioSystem::Get().LoadClip(Sciezka);
  // A failed load leaves the current music as it was.
  if (!clip) return;
  MusicSource->SetClip(clip);
  PlayMusic();
}

void AudioManager::PlayMusic() {
  if (!MusicSource) return;
  // Without a DataCr there is no setting to read, and the music plays.
  bool off = DataCr::instance && DataCr::instance->InstDataKlas->MusicOff;
  if (off) {
    MusicSource->Stop();
  } else {
    MusicSource->Play();
  }
}

void AudioManager::PlayJingleSound(const std::string& sciezk, float Mnoznik) {
  StartSequence(JingleE(sciezk, Mnoznik));
}

// The path is taken by value: a coroutine keeps its own copy of such a parameter, while a
// reference could dangle once the caller returns.
eng::Sequence AudioManager::JingleE(std::string sciezk, float Mnoznik) {
  SnapJingle.TransitionTo(0.5f);
  auto clip = eng::AudioSystem::Get().LoadClip(sciezk);
  double length = 0;
  if (clip && JingleSource) {
    JingleSource->SetClip(clip);
    JingleSource->Play();
    length = clip->Length();
  }
  // Without a clip or a source, length stays 0 and the mix heads back to normal with no real wait.
  // A 4 s clip with Mnoznik 0.5 waits 2 s.
  co_await eng::WaitForSeconds(length * Mnoznik);
  SnapNomral.TransitionTo(0.5f);
  co_await eng::NextFrame();
}
