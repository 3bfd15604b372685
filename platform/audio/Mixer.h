#pragma once

#include <array>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioGroup.h"
#include "platform/audio/MixerSnapshot.h"
#include "platform/audio/MixerVoice.h"
#include "platform/audio/SoftLimiter.h"

namespace eng {

class MixerSource;

// The game's software mixer. The main thread drives sources, one-shots, group gains and snapshot
// transitions; the audio device's thread (or a test) pulls finished stereo out of Render. The two
// meet under one mutex that Render takes only to copy voice state in and progress back out, never
// while mixing.
//
// Always held in a shared_ptr (see Create) because sources keep it alive.
class Mixer : public std::enable_shared_from_this<Mixer> {
 public:
  static constexpr int kSampleRate = 44100;
  static constexpr int kOneShotVoices = 64;
  static constexpr int kBlockFrames = 512;
  static constexpr float kMaxPitch = 3.0f;

  static std::shared_ptr<Mixer> Create();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  // Audio thread. Interleaved stereo float, `frames` frames, always under -1 dBFS
  // (see SoftLimiter).
  void Render(float* out, int frames);

  // One-shots not tied to any source. volume is clamped 0..1; pitch as for sources.
  void PlayOneShot(AudioClipPtr clip, float volume = 1.0f, float pitch = 1.0f,
                   AudioGroup group = AudioGroup::Fx);
  void StopAllOneShots();

  // Snapshots. A name given twice replaces the older one. "Normal" (all 0 dB) always exists.
  void AddSnapshot(const MixerSnapshot& snapshot);
  // Loads mixer.json (see MixerSettings) and jumps to its initial snapshot. On bad data logs and
  // keeps what it had.
  bool LoadSettings(const std::string& path);
  // Blends every group from where it is now to the snapshot over `seconds` of real time; a
  // transition started during another starts from the in-between gains, so nothing jumps.
  // Unknown names log and change nothing.
  bool TransitionTo(std::string_view snapshotName, double seconds);
  // Called by the engine once a frame with unscaled time: a pause that freezes game time must not
  // freeze the fade out of the pause.
  void AdvanceTransitions(double realSeconds);
  float GroupGainDb(AudioGroup group) const;
  void SetGroupGainDb(AudioGroup group, float db);  // cancels a running transition
  // A group's level under every snapshot (the settings' trim); 0 dB unless set.
  void SetGroupTrimDb(AudioGroup group, float db);
  bool IsTransitioning() const;
  std::string TargetSnapshot() const;

  // The listener's overall volume (0 = silent, 1 = full), on top of Master.
  void SetListenerVolume(float volume);
  float ListenerVolume() const;

  // Voices that would sound in the next block (sources and one-shots).
  int PlayingVoiceCount() const;

 private:
  friend class MixerSource;
  struct Transition {
    std::array<float, kAudioGroupCount> fromDb{};
    std::array<float, kAudioGroupCount> toDb{};
    double elapsed = 0.0;
    double duration = 0.0;
    bool active = false;
  };

  Mixer();

  // MixerSource's side, main thread. Slots are reused after RemoveSource.
  int AddSource(const VoiceParams& params);
  void RemoveSource(int slot);
  void SetSourceClip(int slot, AudioClipPtr clip);
  void SetSourceParams(int slot, const VoiceParams& params);
  void PlaySource(int slot);
  void StopSource(int slot);
  void PlaySourceOneShot(int slot, AudioClipPtr clip, float volumeScale);
  bool IsSourcePlaying(int slot) const;
  double SourceTime(int slot) const;
  void SetSourceTime(int slot, double seconds);

  void StartOneShotLocked(int owner, AudioClipPtr clip, float volumeScale,
                          const VoiceParams& params);
  void StopOneShotsLocked(int owner);
  static void Restart(MixerVoice& voice, bool play);

  // Audio thread.
  void RenderBlock(float* out, int frames);
  void CopyStateIn();
  void WriteProgressBack();
  float TargetGain(const MixerVoice& voice, const VoiceParams& live) const;
  void MixVoice(MixerVoice& voice, const VoiceParams& live, int frames);

  mutable std::mutex mutex_;
  // Shared with the main thread, under mutex_.
  std::vector<MixerVoice> sources_;
  std::vector<int> freeSlots_;
  std::array<MixerVoice, kOneShotVoices> oneShots_;
  std::uint64_t nextOrder_ = 1;
  std::vector<MixerSnapshot> snapshots_;
  std::array<float, kAudioGroupCount> gainDb_{};
  std::array<float, kAudioGroupCount> trimDb_{};
  Transition transition_;
  std::string targetSnapshot_ = "Normal";
  float listenerVolume_ = 1.0f;

  // Audio thread only. Render holds renderMutex_ throughout: never contended in the game, it only
  // keeps a second puller (a device and a manual pump by mistake) from corrupting the mix.
  std::mutex renderMutex_;
  std::vector<MixerVoice> renderSources_;
  std::array<MixerVoice, kOneShotVoices> renderOneShots_;
  std::array<float, kAudioGroupCount> renderGroupGain_{};
  float renderListener_ = 1.0f;
  std::array<float, 2 * kBlockFrames> mix_{};
  SoftLimiter limiter_{kSampleRate};
};

}  // namespace eng
