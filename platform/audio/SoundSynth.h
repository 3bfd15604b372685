#pragma once

#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace eng {

// A field of a sound file that cannot be used; `field` is its dotted path ("tracks[1].notes").
struct SoundFieldError : std::runtime_error {
  SoundFieldError(std::string fieldPath, const std::string& what)
      : std::runtime_error(what), field(std::move(fieldPath)) {}
  std::string field;
};

// Turns a sound's parameter file into mono samples at kSampleRate. The same file always gives the
// same samples (noise is seeded from the file, default seed fixed).
//
// Every sound is an object with "kind" and optionally "volume" (0..1, default 1), "seed" and a
// "filter": { "type": "lowpass" | "highpass" | "bandpass", "cutoff": Hz, "cutoffEnd": Hz (glides
// over the sound), "q": 0.5..20 }. Envelopes are "adsr": { "attack", "decay", "sustain",
// "release" } in seconds (sustain a level 0..1). Waves are "sine", "square", "saw", "triangle" and
// "noise". A frequency is a number in Hz or a note name ("A4").
//   noise:    "attack", "decay" (s), "curve" (decay exponent, default 2): length attack + decay
//   tone:     "wave", "frequency", "duration" (held, s), "adsr": length duration + release
//   sweep:    as tone, with "from" and "to" instead of "frequency", "curve": "linear" |
//             "exponential"
//   chord:    as tone, with "notes": [frequency, ...]
//   sequence: "bpm", "loop" (release tails wrap to the start so the tune loops seamlessly),
//             "tracks": [{ "wave", "volume", "adsr", "gate" (held share of a note, 0..1),
//             "filter", "notes": "C4 E4:0.5 - G4+B4:2 | ..." }]; a note lasts 1 beat unless
//             ":beats" follows, "-" is a rest, '+' joins a chord, '|' is only for reading.
//             Length: the longest track (plus the release when not looping)
//   layers:   "layers": [sound, ...] mixed together: length the longest
class SoundSynth {
 public:
  static constexpr int kSampleRate = 44100;
  // Raised whenever a change makes the same file sound different: rendered sounds kept on
  // disk under an older version are made again.
  static constexpr int kVersion = 1;
  static constexpr double kMaxSeconds = 60.0;

  // Throws SoundFieldError for missing, mistyped or out-of-range fields.
  static std::vector<float> Render(const nlohmann::json& sound);
};

}  // namespace eng
