#pragma once

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Mixer.h"

namespace eng::test {

// A clip holding one value: easy to see how many frames of it reached the output and how loud.
inline AudioClipPtr ConstantClip(int frames, float value) {
  return AudioClip::Create("constant", 1, 44100, std::vector<float>(frames, value));
}

// 0, 1, 2, ... scaled: the output says exactly which clip frame (or in-between point) was read.
inline AudioClipPtr RampClip(int frames, float scale = 0.001f) {
  std::vector<float> s(frames);
  for (int i = 0; i < frames; ++i) s[i] = i * scale;
  return AudioClip::Create("ramp", 1, 44100, std::move(s));
}

inline AudioClipPtr SineClip(int frames, double hertz, float amplitude) {
  std::vector<float> s(frames);
  for (int i = 0; i < frames; ++i) {
    s[i] = amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * hertz * i / 44100.0));
  }
  return AudioClip::Create("sine", 1, 44100, std::move(s));
}

// Interleaved stereo out of the mixer.
inline std::vector<float> RenderFrames(Mixer& mixer, int frames) {
  std::vector<float> out(2 * frames);
  mixer.Render(out.data(), frames);
  return out;
}

inline int NonSilentFrames(const std::vector<float>& stereo) {
  int n = 0;
  for (size_t i = 0; i < stereo.size(); i += 2) n += stereo[i] != 0.0f ? 1 : 0;
  return n;
}

}  // namespace eng::test
