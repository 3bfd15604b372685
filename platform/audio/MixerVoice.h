#pragma once

#include <cstdint>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioGroup.h"

namespace eng {

// What a source's owner sets from the game; one-shots started on a source follow these live, so a
// slowed-down bank slows its one-shots too.
struct VoiceParams {
  float volume = 1.0f;  // 0..1
  float pitch = 1.0f;   // 0..kMaxPitch; 2 plays twice as fast and half as long
  bool loop = false;
  bool mute = false;
  AudioGroup group = AudioGroup::Fx;
};

// One slot of the mixer: a source's own voice or a one-shot.
struct MixerVoice {
  AudioClipPtr clip;
  VoiceParams params;
  double position = 0.0;     // in clip frames
  float volumeScale = 1.0f;  // PlayOneShot's scale, on top of the owner's volume
  int owner = -1;            // source slot a one-shot follows; -1 for the mixer's own one-shots
  bool inUse = false;        // source slot taken by a MixerSource
  bool playing = false;
  std::uint64_t order = 0;  // start order, to steal the oldest one-shot when all are busy
  // Bumped by every main-thread change of clip, position or play state, so that the audio thread
  // never writes its progress over a voice that was restarted while it was mixing.
  std::uint32_t generation = 0;
  float lastGain = -1.0f;  // gain reached at the end of the last block; < 0 before the first
};

}  // namespace eng
