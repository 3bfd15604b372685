/*
 * Mixes all voices into stereo blocks while the game keeps changing them. Game calls edit
 * sources_, oneShots_ and the gains under mutex_; for each block, RenderBlock copies that state,
 * mixes from the copy without the lock, limits the sum and writes the voices' progress back. Each
 * voice carries a generation number that Restart and SetSourceTime raise, and progress from an
 * older generation is dropped, so a stop or seek made during a block is not undone by it. Methods
 * ending in Locked expect the caller to hold mutex_, which is not recursive.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/audio/AudioLog.h"
#include "platform/audio/MixerSettings.h"

namespace eng {

namespace {

using Lock = std::lock_guard<std::mutex>;

// std::clamp would let NaN through, and one NaN gain would spoil the whole mix, so it counts as
// silence.
float Clamp01(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }

MixerSnapshot NormalSnapshot() { return MixerSnapshot{"Normal", {}}; }

// Moves a silent voice on without touching samples; muted sources keep their place in the clip.
void SkipFrames(MixerVoice& voice, double step, int frames) {
  // For a 100-frame clip at position 90, 20 frames at step 1 reach 110: a looping voice goes on
  // from 10, any other stops at 100.
  const double length = voice.clip->Frames();
  double pos = voice.position + step * frames;
  if (pos < length) {
    voice.position = pos;
  } else if (voice.params.loop) {
    voice.position = std::fmod(pos, length);
  } else {
    voice.position = length;
    voice.playing = false;
  }
}

}  // namespace

std::shared_ptr<Mixer> Mixer::Create() { return std::shared_ptr<Mixer>(new Mixer()); }

Mixer::Mixer() {
  // Present from the start, so TransitionTo("Normal") works even when no settings were loaded.
  snapshots_.push_back(NormalSnapshot());
  renderSources_.reserve(64);
}

// ---- one-shots -------------------------------------------------------------------------------

void Mixer::PlayOneShot(AudioClipPtr clip, float volume, float pitch, AudioGroup group) {
  if (!clip) return;
  VoiceParams params;
  params.volume = Clamp01(volume);
  params.pitch = std::isnan(pitch) ? 1.0f : std::clamp(pitch, 0.0f, kMaxPitch);
  params.group = group;
  Lock lock(mutex_);
  StartOneShotLocked(-1, std::move(clip), 1.0f, params);
}

void Mixer::StopAllOneShots() {
  Lock lock(mutex_);
  for (MixerVoice& v : oneShots_) {
    // Restart also raises the generation, so a block being mixed right now cannot mark the voice
    // as playing again.
    if (v.playing) Restart(v, false);
  }
}

// The caller holds mutex_. An owner of -1 means no source; otherwise it is the source's slot,
// whose current parameters the voice follows while it plays.
void Mixer::StartOneShotLocked(int owner, AudioClipPtr clip, float volumeScale,
                               const VoiceParams& params) {
  // A free voice if there is one, else the one that has been playing longest: the newest sound
  // is the one the player just caused and must be heard.
  MixerVoice* slot = nullptr;
  for (MixerVoice& v : oneShots_) {
    if (!v.playing) {
      slot = &v;
      break;
    }
    // Reached only while no free voice has turned up; the lowest order is the oldest start. With
    // all voices busy and orders 7, 5 and 9 among them, 5 is replaced if it is the lowest.
    if (!slot || v.order < slot->order) slot = &v;
  }
  slot->clip = std::move(clip);
  slot->params = params;
  // The parameters may come from a looping source, but a one-shot has to end and free its voice.
  slot->params.loop = false;
  slot->owner = owner;
  // Only the lower end is bounded: a scale above 1 makes the one-shot louder than its source.
  slot->volumeScale = std::max(0.0f, std::isnan(volumeScale) ? 0.0f : volumeScale);
  slot->order = nextOrder_++;
  Restart(*slot, true);
}

void Mixer::StopOneShotsLocked(int owner) {
  for (MixerVoice& v : oneShots_) {
    if (v.playing && v.owner == owner) Restart(v, false);
  }
}

// Puts a voice back to its beginning, playing or stopped. A missing or empty clip never starts, so
// the mixing code can rely on a playing voice having at least one frame.
void Mixer::Restart(MixerVoice& voice, bool play) {
  voice.position = 0.0;
  voice.playing = play && voice.clip && voice.clip->Frames() > 0;
  // Negative means no earlier block: MixVoice then begins at the target gain instead of ramping
  // from the last sound's level.
  voice.lastGain = -1.0f;
  // Marks progress still being rendered for the old state as stale; see WriteProgressBack.
  ++voice.generation;
}

// ---- sources ---------------------------------------------------------------------------------

int Mixer::AddSource(const VoiceParams& params) {
  Lock lock(mutex_);
  int slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = static_cast<int>(sources_.size());
    sources_.emplace_back();
  }
  // Taken after emplace_back, which may move the vector. Callers hold slot numbers, not pointers,
  // for the same reason.
  MixerVoice& v = sources_[slot];
  v.clip.reset();
  v.params = params;
  v.inUse = true;
  Restart(v, false);
  return slot;
}

void Mixer::RemoveSource(int slot) {
  Lock lock(mutex_);
  MixerVoice& v = sources_[slot];
  // One-shots look up their owner's parameters by slot, so any left playing would follow the next
  // source to get this one.
  StopOneShotsLocked(slot);
  v.clip.reset();
  v.inUse = false;
  Restart(v, false);
  freeSlots_.push_back(slot);
}

void Mixer::SetSourceClip(int slot, AudioClipPtr clip) {
  Lock lock(mutex_);
  MixerVoice& v = sources_[slot];
  // A new clip starts from its beginning and waits for Play, as swapping a clip does everywhere.
  v.clip = std::move(clip);
  Restart(v, false);
}

void Mixer::SetSourceParams(int slot, const VoiceParams& params) {
  Lock lock(mutex_);
  // No new generation here: parameters are not part of the progress written back, and the playing
  // position should carry on.
  sources_[slot].params = params;
}

void Mixer::PlaySource(int slot) {
  Lock lock(mutex_);
  Restart(sources_[slot], true);
}

void Mixer::StopSource(int slot) {
  Lock lock(mutex_);
  Restart(sources_[slot], false);
  StopOneShotsLocked(slot);
}

void Mixer::PlaySourceOneShot(int slot, AudioClipPtr clip, float volumeScale) {
  if (!clip) return;
  Lock lock(mutex_);
  StartOneShotLocked(slot, std::move(clip), volumeScale, sources_[slot].params);
}

// A source also counts as playing while one of its one-shots does, even if its own clip has
// stopped.
bool Mixer::IsSourcePlaying(int slot) const {
  Lock lock(mutex_);
  if (sources_[slot].playing) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(),
                     [slot](const MixerVoice& v) { return v.playing && v.owner == slot; });
}

double Mixer::SourceTime(int slot) const {
  Lock lock(mutex_);
  const MixerVoice& v = sources_[slot];
  // The position counts the clip's own frames, so its own rate gives seconds: frame 22050 of a
  // 44100 Hz clip is 0.5.
  return v.clip ? v.position / v.clip->SampleRate() : 0.0;
}

void Mixer::SetSourceTime(int slot, double seconds) {
  Lock lock(mutex_);
  MixerVoice& v = sources_[slot];
  if (!v.clip || std::isnan(seconds)) return;
  const double frames = v.clip->Frames();
  // Seeking to the very end is allowed: the next block then stops the voice, or wraps it to 0 if
  // it loops. Whether it is playing does not change here.
  v.position = std::clamp(seconds * v.clip->SampleRate(), 0.0, frames);
  ++v.generation;
}

// ---- groups and snapshots --------------------------------------------------------------------

void Mixer::AddSnapshot(const MixerSnapshot& snapshot) {
  MixerSnapshot clean = snapshot;
  for (float& db : clean.gainDb) db = ClampGainDb(db);
  Lock lock(mutex_);
  // Replacing a snapshot does not move the current gains or a running transition, which holds its
  // own copy of the target.
  for (MixerSnapshot& s : snapshots_) {
    if (s.name == clean.name) {
      s = clean;
      return;
    }
  }
  snapshots_.push_back(clean);
}

bool Mixer::LoadSettings(const std::string& path) {
  const auto settings = MixerSettings::LoadFile(path);
  if (!settings) return false;
  // Snapshots go in before the jump that looks one up by name. Each call locks mutex_ itself, so
  // it must not be held here.
  for (const MixerSnapshot& s : settings->snapshots) AddSnapshot(s);
  for (int g = 0; g < kAudioGroupCount; ++g) {
    SetGroupTrimDb(static_cast<AudioGroup>(g), settings->trimDb[g]);
  }
  if (!settings->initial.empty()) TransitionTo(settings->initial, 0.0);
  return true;
}

bool Mixer::TransitionTo(std::string_view snapshotName, double seconds) {
  Lock lock(mutex_);
  const auto it = std::find_if(snapshots_.begin(), snapshots_.end(),
                               [&](const MixerSnapshot& s) { return s.name == snapshotName; });
  if (it == snapshots_.end()) {
    AudioLogError("no mixer snapshot named '" + std::string(snapshotName) + "'");
    return false;
  }
  targetSnapshot_ = it->name;
  // Starting from the current gains is what lets one transition interrupt another without a jump.
  transition_.fromDb = gainDb_;
  transition_.toDb = it->gainDb;
  transition_.elapsed = 0.0;
  transition_.duration = std::isnan(seconds) ? 0.0 : std::max(0.0, seconds);
  transition_.active = transition_.duration > 0.0;
  // With no duration there is nothing for AdvanceTransitions to do, so the gains are set here.
  if (!transition_.active) gainDb_ = it->gainDb;
  return true;
}

void Mixer::AdvanceTransitions(double realSeconds) {
  // Written as a negation so that NaN is turned away along with zero and negative times.
  if (!(realSeconds > 0.0)) return;
  Lock lock(mutex_);
  if (!transition_.active) return;
  transition_.elapsed += realSeconds;
  // Frame times summed on a float clock land a hair short of the end; a microsecond is nothing.
  const bool done = transition_.elapsed >= transition_.duration - 1e-6;
  const double t = done ? 1.0 : transition_.elapsed / transition_.duration;
  for (int g = 0; g < kAudioGroupCount; ++g) {
    const double from = transition_.fromDb[g];
    // Linear in decibels: from 0 to -20 dB over 2 s, the gain is -5 dB after 0.5 s.
    gainDb_[g] = static_cast<float>(from + (transition_.toDb[g] - from) * t);
  }
  if (done) transition_.active = false;
}

float Mixer::GroupGainDb(AudioGroup group) const {
  Lock lock(mutex_);
  return gainDb_[static_cast<int>(group)];
}

void Mixer::SetGroupGainDb(AudioGroup group, float db) {
  Lock lock(mutex_);
  // Otherwise the next AdvanceTransitions would overwrite the new gain. The other groups stay at
  // the in-between values they had reached.
  transition_.active = false;
  gainDb_[static_cast<int>(group)] = ClampGainDb(db);
}

void Mixer::SetGroupTrimDb(AudioGroup group, float db) {
  Lock lock(mutex_);
  trimDb_[static_cast<int>(group)] = ClampGainDb(db);
}

bool Mixer::IsTransitioning() const {
  Lock lock(mutex_);
  return transition_.active;
}

std::string Mixer::TargetSnapshot() const {
  Lock lock(mutex_);
  return targetSnapshot_;
}

void Mixer::SetListenerVolume(float volume) {
  Lock lock(mutex_);
  listenerVolume_ = Clamp01(volume);
}

float Mixer::ListenerVolume() const {
  Lock lock(mutex_);
  return listenerVolume_;
}

int Mixer::PlayingVoiceCount() const {
  Lock lock(mutex_);
  auto playing = [](const MixerVoice& v) { return v.playing; };
  return static_cast<int>(std::count_if(sources_.begin(), sources_.end(), playing) +
                          std::count_if(oneShots_.begin(), oneShots_.end(), playing));
}

// ---- rendering (audio thread) ----------------------------------------------------------------

void Mixer::Render(float* out, int frames) {
  Lock render(renderMutex_);
  // mix_ holds a single block, so longer requests are split: 1200 frames become 512, 512 and 176.
  // State is copied afresh for each, so changes by the game are heard from the next block on.
  while (frames > 0) {
    const int n = std::min(frames, kBlockFrames);
    RenderBlock(out, n);
    out += 2 * n;
    frames -= n;
  }
}

void Mixer::RenderBlock(float* out, int frames) {
  CopyStateIn();
  std::fill_n(mix_.begin(), 2 * frames, 0.0f);
  for (MixerVoice& v : renderSources_) {
    if (v.playing) MixVoice(v, v.params, frames);
  }
  for (MixerVoice& v : renderOneShots_) {
    if (!v.playing) continue;
    // An owned one-shot takes volume, pitch, mute and group from its source as they are now, so
    // changing the source alters sounds already started.
    const bool owned = v.owner >= 0 && v.owner < static_cast<int>(renderSources_.size());
    MixVoice(v, owned ? renderSources_[v.owner].params : v.params, frames);
  }
  limiter_.Process(mix_.data(), out, frames);
  WriteProgressBack();
}

void Mixer::CopyStateIn() {
  Lock lock(mutex_);
  // Assignment reuses the render copies' storage; the audio thread allocates only when the game
  // has made more sources than ever before.
  renderSources_ = sources_;
  renderOneShots_ = oneShots_;
  for (int g = 0; g < kAudioGroupCount; ++g) {
    // A silenced group stays silent whatever its trim.
    renderGroupGain_[g] = gainDb_[g] <= kSilenceDb ? 0.0f : AudioDbToGain(gainDb_[g] + trimDb_[g]);
  }
  renderListener_ = listenerVolume_;
}

void Mixer::WriteProgressBack() {
  Lock lock(mutex_);
  auto writeBack = [](MixerVoice& shared, const MixerVoice& rendered) {
    // For example, a source stopped during the mix has generation 8 here and 7 in the copy;
    // keeping the copy's values would set it playing again.
    if (shared.generation != rendered.generation) return;  // restarted meanwhile: theirs wins
    shared.position = rendered.position;
    shared.playing = rendered.playing;
    shared.lastGain = rendered.lastGain;
  };
  // Sources added since the copy have no rendered counterpart in this block.
  const size_t n = std::min(sources_.size(), renderSources_.size());
  for (size_t i = 0; i < n; ++i) writeBack(sources_[i], renderSources_[i]);
  for (int i = 0; i < kOneShotVoices; ++i) writeBack(oneShots_[i], renderOneShots_[i]);
}

float Mixer::TargetGain(const MixerVoice& voice, const VoiceParams& live) const {
  if (live.mute) return 0.0f;
  float gain = live.volume * voice.volumeScale * renderListener_;
  gain *= renderGroupGain_[static_cast<int>(live.group)];
  // Master's gain is already in for voices played directly on it; the others need it as a second
  // factor. Volume 0.5 with Fx at 0.5 and Master at 0.5 gives 0.125.
  if (live.group != AudioGroup::Master) gain *= renderGroupGain_[0];
  return gain;
}

void Mixer::MixVoice(MixerVoice& voice, const VoiceParams& live, int frames) {
  const AudioClip& clip = *voice.clip;
  const int length = clip.Frames();
  // Clip frames per output frame, which covers both pitch and resampling: a 22050 Hz clip at pitch
  // 1 steps by 0.5.
  const double step = static_cast<double>(live.pitch) * clip.SampleRate() / kSampleRate;
  const float target = TargetGain(voice, live);
  const float start = voice.lastGain < 0.0f ? target : voice.lastGain;
  voice.lastGain = target;
  // Both ends must be zero: a voice that has just been muted still gets one block that ramps down
  // to silence.
  if (start == 0.0f && target == 0.0f) {
    SkipFrames(voice, step, frames);
    return;
  }
  if (voice.position >= length) {
    if (!voice.params.loop) {
      voice.playing = false;
      return;
    }
    voice.position = std::fmod(voice.position, length);
  }
  // Gain changes (volume, snapshot steps between frames) ramp across the block instead of
  // stepping, which would click.
  const float rampStep = (target - start) / frames;
  const float* data = clip.Data();
  const bool stereo = clip.Channels() == 2;
  const bool loop = voice.params.loop;
  double pos = voice.position;
  for (int i = 0; i < frames; ++i) {
    const int i0 = static_cast<int>(pos);
    const float frac = static_cast<float>(pos - i0);
    int i1 = i0 + 1;
    // The last frame has no successor: a loop blends into frame 0, while a clip that ends blends
    // into silence. At position 9.5 of 10 frames, a clip that ends gives half of frame 9.
    const bool pastEnd = i1 >= length;
    if (pastEnd) i1 = 0;
    const float next = (pastEnd && !loop) ? 0.0f : 1.0f;
    // Counting from i + 1 makes the last frame land on the target, which is where the next block
    // starts.
    const float gain = start + rampStep * static_cast<float>(i + 1);
    if (stereo) {
      const float l0 = data[2 * i0], r0 = data[2 * i0 + 1];
      const float l1 = data[2 * i1] * next, r1 = data[2 * i1 + 1] * next;
      mix_[2 * i] += (l0 + (l1 - l0) * frac) * gain;
      mix_[2 * i + 1] += (r0 + (r1 - r0) * frac) * gain;
    } else {
      const float s0 = data[i0];
      const float s1 = data[i1] * next;
      const float s = (s0 + (s1 - s0) * frac) * gain;
      mix_[2 * i] += s;
      mix_[2 * i + 1] += s;
    }
    pos += step;
    if (pos >= length) {
      if (!loop) {
        voice.playing = false;
        pos = length;
        break;
      }
      // One subtraction might not be enough, as a step can be longer than a tiny clip: with 2
      // frames and a step of 3, position 1 moves to 4 and wraps to 0.
      pos = std::fmod(pos, length);
    }
  }
  voice.position = pos;
}

}  // namespace eng
