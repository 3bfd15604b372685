/*
 * Renders a JSON sound description into mono float samples. Render wraps the top object in a
 * FieldReader, and RenderSound then runs each sound through the same path: RenderKind makes the
 * samples, ApplyFilter shapes them and the volume scales them. The kind "layers" calls back into
 * RenderSound, so sounds nest. One SynthRandom is passed by reference through the whole tree and
 * parts draw their seeds from it as they are rendered, so changing the order of rendering changes
 * how noise sounds. A field that cannot be used ends the render with a SoundFieldError carrying
 * its path.
 */
#include "platform/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/audio/Envelope.h"
#include "platform/audio/NoteName.h"
#include "platform/audio/Oscillator.h"
#include "platform/audio/SynthFilter.h"
#include "platform/audio/SynthRandom.h"

namespace eng {

namespace {

using json = nlohmann::json;
using Samples = std::vector<float>;

// Held as a double so that `i / kRate` on a sample index gives seconds rather than an integer
// division.
constexpr double kRate = SoundSynth::kSampleRate;
constexpr std::uint32_t kDefaultSeed = 20240;
// Render starts at depth 0 and each "layers" adds 1, so depth 4 is still rendered and depth 5
// throws.
constexpr int kMaxDepth = 4;

// Default stream formatting keeps six significant digits: 20000 prints as it is, but 4294967295
// prints as 4.29497e+09.
std::string Describe(double lo, double hi) {
  std::ostringstream s;
  s << "must be a number from " << lo << " to " << hi;
  return s.str();
}

// Reads one JSON object and names the failing field by its full path.
class FieldReader {
 public:
  FieldReader(const json& object, std::string path) : j_(object), path_(std::move(path)) {
    if (!j_.is_object())
      throw SoundFieldError(path_.empty() ? "(top)" : path_, "must be an object");
  }

  // For a reader at "tracks[1]" the key "notes" gives "tracks[1].notes"; at the top, where the
  // path is empty, the key stands alone.
  std::string Path(const std::string& key) const { return path_.empty() ? key : path_ + "." + key; }
  // A key whose value is null counts as present, so it fails the type check instead of taking the
  // fallback.
  bool Has(const char* key) const { return j_.contains(key); }
  const json& Raw(const char* key) const { return j_.at(key); }

  double Number(const char* key, double fallback, double lo, double hi) const {
    if (!Has(key)) return fallback;
    return CheckedNumber(key, lo, hi);
  }
  double RequiredNumber(const char* key, double lo, double hi) const {
    if (!Has(key)) throw SoundFieldError(Path(key), "missing");
    return CheckedNumber(key, lo, hi);
  }
  bool Bool(const char* key, bool fallback) const {
    if (!Has(key)) return fallback;
    // Indexing a const json object with a missing key is undefined behaviour, so each `j_[key]` in
    // this class must come after a Has check.
    if (!j_[key].is_boolean()) throw SoundFieldError(Path(key), "must be true or false");
    return j_[key].get<bool>();
  }
  std::string String(const char* key, const std::string& fallback) const {
    if (!Has(key)) return fallback;
    if (!j_[key].is_string()) throw SoundFieldError(Path(key), "must be a string");
    return j_[key].get<std::string>();
  }
  std::string RequiredString(const char* key) const {
    if (!Has(key)) throw SoundFieldError(Path(key), "missing");
    return String(key, "");
  }
  // The list returned has at least one entry. RenderChord relies on this, since AddNote divides by
  // the number of frequencies.
  const json& Array(const char* key) const {
    if (!Has(key)) throw SoundFieldError(Path(key), "missing");
    if (!j_[key].is_array() || j_[key].empty()) {
      throw SoundFieldError(Path(key), "must be a non-empty list");
    }
    return j_[key];
  }

  // A number in Hz, or a note name.
  double Frequency(const char* key) const {
    if (!Has(key)) throw SoundFieldError(Path(key), "missing");
    return FrequencyOf(j_[key], Path(key));
  }
  // Static and given the full path by the caller, because chord notes are list entries and have no
  // key of their own.
  static double FrequencyOf(const json& value, const std::string& path) {
    if (value.is_string()) {
      const auto f = NoteFrequency(value.get<std::string>());
      if (!f) throw SoundFieldError(path, "'" + value.get<std::string>() + "' is not a note");
      return *f;
    }
    if (!value.is_number()) throw SoundFieldError(path, "must be Hz or a note name like \"A4\"");
    const double f = value.get<double>();
    if (!(f >= 1.0 && f <= 20000.0)) throw SoundFieldError(path, Describe(1, 20000));
    return f;
  }

 private:
  // The caller must have checked that the key exists. The range test is written as a negation so
  // that NaN, which fails both comparisons, is rejected too.
  double CheckedNumber(const char* key, double lo, double hi) const {
    const json& v = j_[key];
    if (!v.is_number()) throw SoundFieldError(Path(key), Describe(lo, hi));
    const double d = v.get<double>();
    if (!(d >= lo && d <= hi)) throw SoundFieldError(Path(key), Describe(lo, hi));
    return d;
  }

  // Only a reference is kept, so the JSON must outlive the reader.
  const json& j_;
  std::string path_;
};

Waveform ReadWave(const FieldReader& r) {
  const std::string name = r.String("wave", "sine");
  const auto wave = WaveformFromName(name);
  if (!wave) {
    throw SoundFieldError(r.Path("wave"),
                          "'" + name + "' is not sine, square, saw, triangle or noise");
  }
  return *wave;
}

// Without "adsr" the defaults of Envelope apply as a whole; with it, each field left out still
// keeps its own default.
Envelope ReadEnvelope(const FieldReader& parent) {
  Envelope e;
  if (!parent.Has("adsr")) return e;
  const FieldReader r(parent.Raw("adsr"), parent.Path("adsr"));
  e.attack = r.Number("attack", e.attack, 0.0, 10.0);
  e.decay = r.Number("decay", e.decay, 0.0, 10.0);
  e.sustain = r.Number("sustain", e.sustain, 0.0, 1.0);
  e.release = r.Number("release", e.release, 0.0, 10.0);
  return e;
}

// Takes a value from the shared generator only when the sound has no seed of its own. Giving one
// layer a seed therefore also shifts the values that later parts draw.
std::uint32_t ReadSeed(const FieldReader& r, SynthRandom& seeds) {
  if (!r.Has("seed")) return seeds.NextBits();
  // The upper limit is the largest 32-bit unsigned value, so the cast cannot overflow; a fraction
  // is dropped.
  return static_cast<std::uint32_t>(r.Number("seed", 0, 0, 4294967295.0));
}

// Turns seconds into a sample count, blaming `field` when the length is zero, negative, NaN or
// over the limit. Exactly 60 s is allowed and gives 2646000 samples. A very short sound such as
// 0.00001 s rounds to 0 and is raised to 1, so callers can count on a buffer that is not empty.
size_t FramesFor(double seconds, const std::string& field) {
  if (!(seconds > 0.0)) throw SoundFieldError(field, "gives a sound of no length");
  if (seconds > SoundSynth::kMaxSeconds) {
    throw SoundFieldError(field, "gives a sound longer than 60 s");
  }
  return std::max<size_t>(1, static_cast<size_t>(std::lround(seconds * kRate)));
}

// Filters the samples in place, or leaves them alone when the sound has no "filter". The glide is
// spread over the whole buffer: from 8000 to 500 Hz the cutoff is 2000 Hz halfway through. Without
// "cutoffEnd" the ratio is 1 and the cutoff stays put.
void ApplyFilter(const FieldReader& parent, Samples& samples) {
  if (!parent.Has("filter")) return;
  const FieldReader r(parent.Raw("filter"), parent.Path("filter"));
  const std::string typeName = r.RequiredString("type");
  const auto type = FilterTypeFromName(typeName);
  if (!type) {
    throw SoundFieldError(r.Path("type"),
                          "'" + typeName + "' is not lowpass, highpass or bandpass");
  }
  const double from = r.RequiredNumber("cutoff", 10.0, 20000.0);
  const double to = r.Number("cutoffEnd", from, 10.0, 20000.0);
  SynthFilter filter(*type, r.Number("q", 0.707, 0.5, 20.0));
  // Kept as a double so that `i / n` is a fraction from 0 up to just below 1. The first pass, with
  // i at 0, also sets the coefficients before any sample is processed.
  const double n = static_cast<double>(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) {
    // A geometric glide: cutoff sweeps sound even across octaves. Coefficients every 16 samples
    // are plenty at load time.
    if (i % 16 == 0) filter.SetCutoff(from * std::pow(to / from, i / n), kRate);
    samples[i] = filter.Process(samples[i]);
  }
}

void MixInto(Samples& into, const Samples& layer) {
  // The mix grows to the longest layer, and the added part starts as silence so that the shorter
  // ones simply end early.
  if (layer.size() > into.size()) into.resize(layer.size(), 0.0f);
  for (size_t i = 0; i < layer.size(); ++i) into[i] += layer[i];
}

// Declared ahead because RenderLayers calls it, while it reaches RenderLayers itself through
// RenderKind.
Samples RenderSound(const FieldReader& r, SynthRandom& seeds, int depth);

// White noise under a rising line and then a falling curve. Attack and decay may each be 0, but
// FramesFor throws when both are.
Samples RenderNoise(const FieldReader& r, SynthRandom& seeds) {
  const double attack = r.Number("attack", 0.005, 0.0, 10.0);
  const double decay = r.RequiredNumber("decay", 0.0, 60.0);
  const double curve = r.Number("curve", 2.0, 0.1, 10.0);
  SynthRandom noise(ReadSeed(r, seeds));
  Samples out(FramesFor(attack + decay, r.Path("decay")));
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = i / kRate;
    // With attack 0 the first branch is not taken, so nothing divides by zero. With attack 0.005,
    // decay 0.2 and curve 2, the level at 0.105 s is 0.5 squared, or 0.25. The max keeps the base
    // from going negative, where pow with a fractional exponent gives NaN.
    const double level =
        t < attack ? t / attack : std::pow(std::max(0.0, 1.0 - (t - attack) / decay), curve);
    out[i] = static_cast<float>(noise.Next() * level);
  }
  return out;
}

// One held note of one or more frequencies (a chord), its envelope applied, added into `out`
// starting at `start`; wraps round the end of `out` when `wrap`.
void AddNote(Samples& out, size_t start, const std::vector<double>& freqs, Waveform wave,
             const Envelope& env, double hold, float volume, SynthRandom& seeds, bool wrap) {
  const size_t frames = static_cast<size_t>(std::lround(env.Length(hold) * kRate));
  // The volume is split evenly, so three notes at 0.9 get 0.3 each. `freqs` must not be empty;
  // callers leave rests out.
  const float share = volume / static_cast<float>(freqs.size());
  for (double f : freqs) {
    // One seed is drawn per frequency whatever the wave, so switching a track from sine to noise
    // does not shift the values later notes receive.
    Oscillator osc(wave, seeds.NextBits());
    for (size_t i = 0; i < frames; ++i) {
      size_t at = start + i;
      if (at >= out.size()) {
        if (!wrap) break;
        // In a buffer of 100 samples, position 105 lands on 5. The remainder also copes with a
        // note longer than the whole loop, which goes round more than once and adds onto itself.
        at %= out.size();
      }
      out[at] += static_cast<float>(osc.Next(f, kRate) * env.Level(i / kRate, hold)) * share;
    }
  }
}

// Shared by tone and chord. The buffer length and AddNote's frame count come from the same
// env.Length(hold), so the note fits without wrapping.
Samples RenderTone(const FieldReader& r, SynthRandom& seeds, const std::vector<double>& freqs) {
  const double hold = r.RequiredNumber("duration", 0.0, 60.0);
  const Envelope env = ReadEnvelope(r);
  Samples out(FramesFor(env.Length(hold), r.Path("duration")));
  AddNote(out, 0, freqs, ReadWave(r), env, hold, 1.0f, seeds, false);
  return out;
}

Samples RenderChord(const FieldReader& r, SynthRandom& seeds) {
  std::vector<double> freqs;
  const json& notes = r.Array("notes");
  for (size_t i = 0; i < notes.size(); ++i) {
    // The index goes into the path, so a bad third note is reported as "notes[2]".
    freqs.push_back(
        FieldReader::FrequencyOf(notes[i], r.Path("notes") + "[" + std::to_string(i) + "]"));
  }
  return RenderTone(r, seeds, freqs);
}

Samples RenderSweep(const FieldReader& r, SynthRandom& seeds) {
  const double from = r.Frequency("from");
  const double to = r.Frequency("to");
  const std::string curve = r.String("curve", "linear");
  // Checked before rendering, so anything that is not "linear" in the loop below must be
  // "exponential".
  if (curve != "linear" && curve != "exponential") {
    throw SoundFieldError(r.Path("curve"), "must be linear or exponential");
  }
  const double hold = r.RequiredNumber("duration", 0.0, 60.0);
  const Envelope env = ReadEnvelope(r);
  Samples out(FramesFor(env.Length(hold), r.Path("duration")));
  Oscillator osc(ReadWave(r), ReadSeed(r, seeds));
  const double n = static_cast<double>(out.size());
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = i / n;
    // Halfway from 200 to 800 Hz, linear gives 500 and exponential gives 400, one octave up. `t`
    // runs over the whole buffer, so the pitch keeps moving during the release.
    const double f = curve == "linear" ? from + (to - from) * t : from * std::pow(to / from, t);
    out[i] = static_cast<float>(osc.Next(f, kRate) * env.Level(i / kRate, hold));
  }
  return out;
}

struct SeqNote {
  std::vector<double> freqs;  // empty for a rest
  double beats = 1.0;
};

// Splits the text at white space into notes. "C4 E4:0.5 - G4+B4:2 |" gives four entries of 1, 0.5,
// 1 and 2 beats, the third a rest with no frequencies. A rest can carry a length too, as in "-:2".
std::vector<SeqNote> ParseNotes(const std::string& text, const std::string& field) {
  std::vector<SeqNote> notes;
  std::istringstream in(text);
  std::string token;
  while (in >> token) {
    if (token == "|") continue;
    SeqNote note;
    std::string pitch = token;
    if (const auto colon = token.find(':'); colon != std::string::npos) {
      pitch = token.substr(0, colon);
      const std::string beats = token.substr(colon + 1);
      char* end = nullptr;
      note.beats = std::strtod(beats.c_str(), &end);
      // strtod stops at the first character it cannot use, so `*end` catches "2x". Zero, negative,
      // NaN and anything above 64 fail the range test.
      if (beats.empty() || *end != '\0' || !(note.beats > 0.0 && note.beats <= 64.0)) {
        throw SoundFieldError(field, "bad length in '" + token + "' (beats 0..64)");
      }
    }
    if (pitch != "-") {
      std::istringstream parts(pitch);
      std::string part;
      while (std::getline(parts, part, '+')) {
        const auto f = NoteFrequency(part);
        if (!f) throw SoundFieldError(field, "'" + part + "' in '" + token + "' is not a note");
        note.freqs.push_back(*f);
      }
    }
    notes.push_back(std::move(note));
  }
  // Bars are skipped without being stored, so text of bars alone ends here. Rests do count, so a
  // track of rests is valid and silent.
  if (notes.empty()) throw SoundFieldError(field, "has no notes");
  return notes;
}

struct Track {
  Waveform wave;
  Envelope env;
  // Share of each note's length that is held before its release begins.
  double gate;
  float volume;
  std::vector<SeqNote> notes;
  // Sum of the note lengths, added up by RenderSequence once the notes are parsed.
  double beats = 0.0;
};

// Works in two passes. The first reads every track, because the buffer length depends on the
// longest one; the second renders each track into its own buffer, filters it and mixes it in.
Samples RenderSequence(const FieldReader& r, SynthRandom& seeds) {
  const double secondsPerBeat = 60.0 / r.Number("bpm", 120.0, 20.0, 1200.0);
  const bool loop = r.Bool("loop", false);
  const json& list = r.Array("tracks");
  std::vector<Track> tracks;
  // Kept for the second pass, so that an error in a track's filter names the same track.
  std::vector<std::string> paths;
  double beats = 0.0, release = 0.0;
  for (size_t i = 0; i < list.size(); ++i) {
    paths.push_back(r.Path("tracks") + "[" + std::to_string(i) + "]");
    const FieldReader t(list[i], paths.back());
    // Members in braces are initialised from left to right, so the first bad field in this order
    // is the one reported.
    Track track{ReadWave(t), ReadEnvelope(t), t.Number("gate", 0.9, 0.01, 1.0),
                static_cast<float>(t.Number("volume", 1.0, 0.0, 1.0)),
                ParseNotes(t.RequiredString("notes"), t.Path("notes"))};
    for (const SeqNote& n : track.notes) track.beats += n.beats;
    beats = std::max(beats, track.beats);
    release = std::max(release, track.env.release);
    tracks.push_back(std::move(track));
  }
  // At 120 bpm, tracks of 8 and 6 beats with a longest release of 0.3 s give 4.3 s, or 4 s when
  // looping, since the tails then wrap to the start. A shorter track is not repeated; it stays
  // silent after its last note.
  const double seconds = beats * secondsPerBeat + (loop ? 0.0 : release);
  Samples out(FramesFor(seconds, r.Path("tracks")));
  for (size_t i = 0; i < tracks.size(); ++i) {
    // Each track gets a buffer of the full length, so its filter touches no other track and its
    // cutoff glides over the whole sound.
    Samples voice(out.size(), 0.0f);
    double beat = 0.0;
    for (const SeqNote& n : tracks[i].notes) {
      if (!n.freqs.empty()) {
        // Computed from the running beat rather than from the previous start, so rounding does not
        // add up. Beat 1.5 at 120 bpm is 0.75 s, or sample 33075.
        const size_t start = static_cast<size_t>(std::lround(beat * secondsPerBeat * kRate));
        AddNote(voice, start, n.freqs, tracks[i].wave, tracks[i].env,
                n.beats * secondsPerBeat * tracks[i].gate, tracks[i].volume, seeds, loop);
      }
      beat += n.beats;
    }
    ApplyFilter(FieldReader(list[i], paths[i]), voice);
    MixInto(out, voice);
  }
  return out;
}

// Each layer is a complete sound, with its own filter and volume already applied before it is
// mixed. The order of the list matters to layers that draw their seed from the shared generator.
Samples RenderLayers(const FieldReader& r, SynthRandom& seeds, int depth) {
  const json& list = r.Array("layers");
  Samples out;
  for (size_t i = 0; i < list.size(); ++i) {
    const FieldReader layer(list[i], r.Path("layers") + "[" + std::to_string(i) + "]");
    MixInto(out, RenderSound(layer, seeds, depth + 1));
  }
  return out;
}

Samples RenderKind(const FieldReader& r, SynthRandom& seeds, int depth) {
  const std::string kind = r.RequiredString("kind");
  if (kind == "noise") return RenderNoise(r, seeds);
  if (kind == "tone") return RenderTone(r, seeds, {r.Frequency("frequency")});
  if (kind == "sweep") return RenderSweep(r, seeds);
  if (kind == "chord") return RenderChord(r, seeds);
  if (kind == "sequence") return RenderSequence(r, seeds);
  if (kind == "layers") return RenderLayers(r, seeds, depth);
  // Reached only when no kind matched; a new kind needs its branch above and its name in this
  // message.
  throw SoundFieldError(r.Path("kind"),
                        "'" + kind + "' is not noise, tone, sweep, chord, sequence or layers");
}

Samples RenderSound(const FieldReader& r, SynthRandom& seeds, int depth) {
  // Checked before the sound is rendered, which bounds the recursion through RenderLayers.
  if (depth > kMaxDepth) throw SoundFieldError(r.Path("layers"), "nested too deep");
  Samples out = RenderKind(r, seeds, depth);
  // For "sequence" and "layers" this filter works on the finished mix, on top of those the tracks
  // or layers had.
  ApplyFilter(r, out);
  const float volume = static_cast<float>(r.Number("volume", 1.0, 0.0, 1.0));
  for (float& s : out) s *= volume;
  return out;
}

}  // namespace

// The empty path makes error paths start at the top-level key. Without a "seed" the fixed default
// is used, which is what makes repeated renders equal. Clamping comes last, on the full mix: a sum
// of 1.5 is stored as 1.0.
std::vector<float> SoundSynth::Render(const nlohmann::json& sound) {
  const FieldReader root(sound, "");
  SynthRandom seeds(static_cast<std::uint32_t>(root.Number("seed", kDefaultSeed, 0, 4294967295.0)));
  Samples out = RenderSound(root, seeds, 0);
  // Layers and chords are summed; keep the stored clip inside full scale.
  for (float& s : out) s = std::clamp(s, -1.0f, 1.0f);
  return out;
}

}  // namespace eng
