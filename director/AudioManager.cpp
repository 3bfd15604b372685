/*
 * Builds the sources on the first enable and then serves requests from them. An effect usually
 * takes its bank's next source, and Graj sets clip, pitch and volume on it and starts it. Requests
 * by name run as sequences that wait for SoundLoader, then take a source and count the load;
 * enough counted loads trigger a release of unused assets. Music and jingles use the same loader
 * but their own sources, and are not counted.
 */
#include "director/AudioManager.h"

#include "director/DataCr.h"
#include "core/ExtRandom.h"
#include "director/SoundLoader.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"

REGISTER_COMPONENT(AudioManager);

void AudioMixerSnapshot::TransitionTo(float seconds) const {
  if (!eng::AudioSystem::Get().mixer()->TransitionTo(name, seconds)) {
    eng::Log::Warning("AudioManager: the mixer has no snapshot '", name, "'");
  }
}

void AudioMixerSnapshot::Fields(eng::FieldVisitor& v) { v("name", name); }

void AudioManager::Fields(eng::FieldVisitor& v) {
  v("Prefab", Prefab);
  v("FxGroup", FxGroup);
  v("MusicGroup", MusicGroup);
  v("JingleGroup", JingleGroup);
  v("SnapShotPausa", SnapShotPausa);
  v("SnapNomral", SnapNomral);
  v("SnapJingle", SnapJingle);
  v("SnapMusicOff", SnapMusicOff);
}

void AudioManager::Methods(eng::MethodTable& t) {
  t.Add("PlayMusic", &AudioManager::PlayMusic);
  t.Add("UsunObiekty", &AudioManager::UsunObiekty);
  t.AddRaw("LoadMusic", [](eng::Component& c, const eng::MethodArg& a) {
    static_cast<AudioManager&>(c).LoadMusic(eng::MethodTable::Convert<std::string>(a));
  });
}

void AudioManager::Awake() { instance = this; }

void AudioManager::OnEnable() {
  // Re-enabling the component must not build a second set of sources beside the first.
  if (!built_) StworzObiekty();
}

void AudioManager::OnDestroy() {
  // A newer manager may have taken over in Awake; its reference must survive this one's end.
  if (instance.get() == this) instance = nullptr;
}

// ---- the sources ----

eng::AudioSource* AudioManager::MakeSource(const std::string& name, const std::string& group,
                                           bool loop) {
  eng::GameObject* o = nullptr;
  // The template is tried first; with none set, or one that yields no object, a bare object is
  // created under this transform.
  if (!Prefab.empty()) {
    if (eng::Prefab* p = Prefab.get()) o = eng::Instantiate(*p, &transform());
  }
  if (!o) o = eng::CreateGameObject(name, &transform());
  o->SetName(name);
  auto* s = o->GetComponent<eng::AudioSource>();
  if (!s) s = o->AddComponent<eng::AudioSource>();
  // Overrides what the template may bring along, so that a new source is silent until played and
  // sources start from the same settings.
  s->Stop();
  s->SetPlayOnAwake(false);
  s->SetLoop(loop);
  s->SetVolume(1);
  if (auto g = eng::AudioGroupFromName(group)) {
    s->SetOutputGroup(*g);
  } else {
    eng::Log::Warning("AudioManager: '", group, "' is not a mixer group; ", name,
                      " plays on Master");
  }
  return s;
}

void AudioManager::StworzObiekty() {
  built_ = true;
  MusicSource = MakeSource("MusicSource", MusicGroup, true);
  JingleSource = MakeSource("JingleSource", JingleGroup, false);
  AudioSourcesGroup1.clear();
  for (int i = 0; i < 5; ++i) {
    std::string n = std::to_string(i);
    Audio1[i] = MakeSource("Audio1_" + n, FxGroup, false);
    Audio2[i] = MakeSource("Audio2_" + n, FxGroup, false);
    Audio3[i] = MakeSource("Audio3_" + n, FxGroup, false);
    Audio4[i] = MakeSource("Audio4_" + n, FxGroup, false);
    // Appending inside the loop gives source i of bank b the index 3 * i + b - 1, so bank 2 source
    // 3 sits at 10. Bank 4 is not in the list.
    AudioSourcesGroup1.push_back(Audio1[i]);
    AudioSourcesGroup1.push_back(Audio2[i]);
    AudioSourcesGroup1.push_back(Audio3[i]);
  }
}

void AudioManager::UsunObiekty() {
  for (Bank* b : {&Audio1, &Audio2, &Audio3, &Audio4}) {
    for (auto& s : *b) {
      if (s) eng::Destroy(&s->gameObject());
    }
  }
}

eng::AudioSource* AudioManager::Next(Bank& bank, int& index) {
  // Steps first and reads second, so the index names the source handed out last: from 3 it goes to
  // 4, then wraps to 0.
  index = index < 4 ? index + 1 : 0;
  return bank[index].get();
}

eng::AudioSource* AudioManager::Audio1Source() { return Next(Audio1, a1); }
eng::AudioSource* AudioManager::Audio2Source() { return Next(Audio2, a2); }
eng::AudioSource* AudioManager::Audio3Source() { return Next(Audio3, a3); }
eng::AudioSource* AudioManager::Audio4Source() { return Next(Audio4, a4); }

eng::AudioSource* AudioManager::SourceOfBank(int bank) {
  switch (bank) {
    case 1:
      return Audio1Source();
    case 2:
      return Audio2Source();
    case 3:
      return Audio3Source();
    default:
      return Audio4Source();
  }
}

void AudioManager::Graj(eng::AudioSource* source, const eng::AudioClipPtr& clip, float pitch,
                        float volume) {
  if (!source) return;
  // A missing clip plays nothing; the source keeps whatever it had.
  if (!clip) return;
  source->SetClip(clip);
  source->SetPitch(pitch);
  source->SetVolume(volume);
  source->Play();
}

void AudioManager::Audio1S(eng::AudioClipPtr a, float pitch, float volume) {
  // The source is taken before Graj checks the clip, so a null clip still uses up a turn.
  Graj(Audio1Source(), a, pitch, volume);
}
void AudioManager::Audio2S(eng::AudioClipPtr a, float pitch, float volume) {
  Graj(Audio2Source(), a, pitch, volume);
}
void AudioManager::Audio3S(eng::AudioClipPtr a, float pitch, float volume) {
  Graj(Audio3Source(), a, pitch, volume);
}
void AudioManager::Audio4S(eng::AudioClipPtr a, float pitch, float volume) {
  Graj(Audio4Source(), a, pitch, volume);
}

// ---- sounds by name ----

void AudioManager::Audio1FromString(const std::string& String, float pichx, float Volume) {
  StartSequence(Audio1FromStringE(String, pichx, Volume));
}
void AudioManager::Audio2FromString(const std::string& String, float pichx, float Volume) {
  StartSequence(Audio2FromStringE(String, pichx, Volume));
}
void AudioManager::Audio3FromString(const std::string& String, float pichx, float Volume) {
  StartSequence(Audio3FromStringE(String, pichx, Volume));
}
void AudioManager::Audio4FromString(const std::string& String, float pichx, float Volume) {
  StartSequence(Audio4FromStringE(String, pichx, Volume));
}

eng::Sequence AudioManager::Audio1FromStringE(std::string String, float pichx, float Volume) {
  return FromStringE(1, std::move(String), pichx, Volume);
}
eng::Sequence AudioManager::Audio2FromStringE(std::string String, float pichx, float Volume) {
  return FromStringE(2, std::move(String), pichx, Volume);
}
eng::Sequence AudioManager::Audio3FromStringE(std::string String, float pichx, float Volume) {
  return FromStringE(3, std::move(String), pichx, Volume);
}
eng::Sequence AudioManager::Audio4FromStringE(std::string String, float, float Volume) {
  // The caller's pitch is dropped and 1 passed on, so a request at 0.8 still plays at 1.
  return FromStringE(4, std::move(String), 1, Volume);
}

// The source is taken when the sound has arrived, not when it was asked for.
eng::Sequence AudioManager::FromStringE(int bank, std::string name, float pitch, float volume) {
  // The name is held by value because the caller's string may be gone by the time the sequence
  // resumes.
  std::shared_ptr<SoundRequest> load = SoundLoader::Get().LoadAsync(name);
  co_await eng::WaitAsync(load);
  Graj(SourceOfBank(bank), load->clip, pitch, volume);
  // Counted even when the load brought no clip.
  PoliczWczytanie();
}

void AudioManager::Audio2StringArrayRand(const std::vector<std::string>& names, float pitch,
                                         float volume) {
  // Leaves before a source turn is used up or a choice is made from an empty list.
  if (names.empty()) return;
  Graj(Audio2Source(), eng::AudioSystem::Get().LoadClip(ExtRandom<std::string>::Choice(names)),
       pitch, volume);
  PoliczWczytanie();
}

void AudioManager::Audio4S_3D(eng::AudioClipPtr clip, float pitch, eng::Vec3 position) {
  eng::AudioSource* s = Audio4Source();
  if (!s || !clip) return;
  s->transform().SetPosition(position);
  s->SetClip(clip);
  s->SetPitch(pitch);
  s->Play();
}

void AudioManager::AudioRandom(eng::AudioClipPtr a, eng::AudioClipPtr b, eng::AudioClipPtr c,
                               int ktoreZrodlo, float volume) {
  if (ktoreZrodlo < 1 || ktoreZrodlo > 3) return;
  Bank& bank = ktoreZrodlo == 1 ? Audio1 : ktoreZrodlo == 2 ? Audio2 : Audio3;
  int& i = randomNext_[ktoreZrodlo - 1];
  // Reads first and steps second, on a counter separate from a1 to a3: successive calls for one
  // bank give sources 0, 1, 2, 0.
  eng::AudioSource* s = bank[i].get();
  i = i < 2 ? i + 1 : 0;
  const eng::AudioClipPtr* clips[3] = {&a, &b, &c};
  // The index has to stay within 0 to 2, so this counts on the integer Range leaving out its upper
  // bound.
  Graj(s, *clips[eng::Random::Range(0, 3)], eng::Random::Range(0.832f, 1.111f), volume);
}

eng::AudioSource* AudioManager::AudioSourceF() {
  if (AudioSourcesGroup1.empty()) return nullptr;
  // Wraps before reading, since iddd stands one past the source handed out last: after source 14
  // it is 15 and becomes 0. The negative test covers a value set from outside, as the field is
  // public.
  if (iddd >= static_cast<int>(AudioSourcesGroup1.size()) || iddd < 0) iddd = 0;
  return AudioSourcesGroup1[iddd++].get();
}

// ---- the count of loads and the release ----

void AudioManager::PoliczWczytanie() {
  LicznikT += 1;
  if (LicznikT > 300) {
    LicznikT = 0;
    ZwolnijNieuzywane();
  }
}

// Setting 300 releases nothing yet, but the next counted load does; setting 301 releases at once
// and leaves the count at 0.
void AudioManager::SetLicznik(int v) {
  LicznikT = v;
  if (LicznikT > 300) {
    LicznikT = 0;
    ZwolnijNieuzywane();
  }
}

void AudioManager::ZwolnijNieuzywane() {
  ++Zwolnienia;
  int n = eng::Engine::Get().resources().UnloadUnusedAssets();
  // The sound library has no use count of its own: forgetting its cache drops the
  // clips no source holds, while the playing ones stay alive with their sources.
  eng::AudioSystem::Get().sounds().Clear();
  eng::Log::Debug("AudioManager: released unused assets (", n, " resources)");
}

// ---- music and jingles ----

void AudioManager::LoadMusic(const std::string& Sciezka) { StartSequence(MusicLoadE(Sciezka)); }

eng::Sequence AudioManager::MusicLoadE(std::string Sciezka) {
  std::shared_ptr<SoundRequest> load = SoundLoader::Get().LoadAsync(Sciezka);
  co_await eng::WaitAsync(load);
  // Checked after the wait, as the source may have gone during the load. A failed load leaves the
  // current music as it is.
  if (!MusicSource || !load->clip) co_return;
  MusicSource->SetClip(load->clip);
  PlayMusic();
}

void AudioManager::PlayMusic() {
  if (!MusicSource) return;
  // Without a profile holder or record the music counts as on. The setting is read at each call,
  // so calling again after a change applies it.
  bool off = DataCr::instance && DataCr::instance->InstDataKlas &&
             DataCr::instance->InstDataKlas->MusicOff;
  if (off) {
    MusicSource->Stop();
  } else {
    MusicSource->Play();
  }
}

void AudioManager::PlayJingleSound(const std::string& sciezk, float Mnoznik) {
  StartSequence(JingleE(sciezk, Mnoznik));
}

eng::Sequence AudioManager::JingleE(std::string sciezk, float Mnoznik) {
  std::shared_ptr<SoundRequest> load = SoundLoader::Get().LoadAsync(sciezk);
  // Started before the wait, so the mix already changes while the clip is loading.
  SnapJingle.TransitionTo(0.5f);
  co_await eng::WaitAsync(load);
  // Stays 0 when nothing plays, so a failed jingle goes on to restore the normal mix without a
  // pause. A 4 s clip with Mnoznik 0.5 holds the jingle mix for 2 s after it starts.
  double length = 0;
  if (load->clip && JingleSource) {
    JingleSource->SetClip(load->clip);
    JingleSource->Play();
    length = load->clip->Length();
  }
  co_await eng::WaitForSeconds(length * Mnoznik);
  SnapNomral.TransitionTo(0.5f);
  co_await eng::NextFrame();
}
