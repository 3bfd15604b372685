/*
 * Drives the sound renderer and the note-name lookup from outside: JSON text goes in, and the
 * tests look at the returned samples or at the field named by the thrown error. One table holds
 * valid sounds with the length each must have, another holds faulty sounds with the path each must
 * report. The single tests pin what length and loudness cannot show, such as loop wrap-around, the
 * effect of the seed and pitch. Sample counts assume 44100 samples per second.
 */
#include "platform/audio/SoundSynth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/audio/NoteName.h"
#include "tests/support/ParamName.h"

namespace eng {
namespace {

using nlohmann::json;

// Root mean square, summed in double so that long buffers lose little precision. An empty buffer
// gives 0 rather than 0/0, so a loudness check on it fails with a plain number instead of a NaN.
double Rms(const std::vector<float>& s) {
  double sum = 0.0;
  for (float v : s) sum += static_cast<double>(v) * v;
  return s.empty() ? 0.0 : std::sqrt(sum / s.size());
}

// One valid sound. The seconds cover the whole buffer with its release tail, not just the duration
// written in the JSON; the name becomes the suffix of the test name.
struct KindCase {
  const char* name;
  const char* sound;
  double seconds;
};

class SoundSynthKindTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(SoundSynthKindTest, GivesTheExpectedLengthAndSound) {
  const json sound = json::parse(GetParam().sound);
  const auto samples = SoundSynth::Render(sound);
  // Rounding matters because a product such as 0.31 * 44100 may land just below the whole number
  // 13671, and a plain cast would then drop a sample.
  EXPECT_EQ(samples.size(), static_cast<size_t>(std::lround(GetParam().seconds * 44100)));
  EXPECT_GT(Rms(samples), 0.02);
  // ASSERT stops at the first sample out of range instead of printing thousands of failures. A NaN
  // fails here too, since it compares false.
  for (float s : samples) ASSERT_LE(std::fabs(s), 1.0f);
  EXPECT_EQ(SoundSynth::Render(sound), samples) << "same file, same sound";
}

// Worked lengths: noise is attack plus decay, 0.01 + 0.3 = 0.31; tone is duration plus release,
// 0.2 + 0.1 = 0.3. Without an adsr the tail is 0.05, hence 0.15 for tone_by_note. In the sequence
// the first track has 1 + 0.5 + 1 + 2 = 4.5 beats of 0.5 s, plus its 0.2 release. The looping one
// gets no tail, and its bars take no time. Layers last as long as the longest, 0.5 + 0.05.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SoundSynthKindTest,
    ::testing::Values(
        KindCase{"noise", R"({"kind":"noise","attack":0.01,"decay":0.3})", 0.31},
        KindCase{"filtered_noise",
                 R"({"kind":"noise","attack":0.0,"decay":0.5,"curve":1,
                     "filter":{"type":"lowpass","cutoff":3000,"cutoffEnd":200}})",
                 0.5},
        KindCase{"tone", R"({"kind":"tone","wave":"square","frequency":440,"duration":0.2,
                           "adsr":{"attack":0.01,"decay":0.05,"sustain":0.5,"release":0.1}})",
                 0.3},
        KindCase{"tone_by_note",
                 R"({"kind":"tone","wave":"triangle","frequency":"C5","duration":0.1})", 0.15},
        KindCase{"sweep", R"({"kind":"sweep","wave":"saw","from":200,"to":900,"duration":0.25,
                            "curve":"exponential","adsr":{"release":0}})",
                 0.25},
        KindCase{"chord",
                 R"({"kind":"chord","wave":"sine","notes":["C4","E4",392.0],"duration":0.4})",
                 0.45},
        KindCase{"sequence", R"({"kind":"sequence","bpm":120,"tracks":[
                                {"wave":"square","notes":"C4 E4:0.5 - G4+B4:2","adsr":{"release":0.2}},
                                {"wave":"noise","notes":"C6 C6"}]})",
                 4.5 * 0.5 + 0.2},
        KindCase{"looping_sequence", R"({"kind":"sequence","bpm":60,"loop":true,"tracks":[
                                        {"wave":"sine","notes":"A4 | C5 | E5 | A5"}]})",
                 4.0},
        KindCase{"layers", R"({"kind":"layers","volume":0.8,"layers":[
                              {"kind":"noise","decay":0.2},
                              {"kind":"tone","frequency":60,"duration":0.5}]})",
                 0.55}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(SoundSynthTest, LoopingTuneCarriesItsLastNoteRoundToTheStart) {
  // The last note's release runs past the loop point; it must come back at the start, or the
  // music would click there every time round.
  const json sound = json::parse(R"({"kind":"sequence","bpm":60,"loop":true,"tracks":[
      {"wave":"sine","notes":"- A4","gate":1,"adsr":{"attack":0,"decay":0,"sustain":1,"release":0.5}}]})");
  const auto samples = SoundSynth::Render(sound);
  ASSERT_EQ(samples.size(), 2u * 44100);
  // The first 0.1 s lies inside the opening rest, so any loudness there can only come from the
  // wrapped release of the A4.
  std::vector<float> head(samples.begin(), samples.begin() + 4410);
  EXPECT_GT(Rms(head), 0.1);
}

TEST(SoundSynthTest, SeedChangesTheNoiseButNotTheLength) {
  const auto a = SoundSynth::Render(json::parse(R"({"kind":"noise","decay":0.1})"));
  const auto b = SoundSynth::Render(json::parse(R"({"kind":"noise","decay":0.1,"seed":7})"));
  EXPECT_EQ(a.size(), b.size());
  EXPECT_NE(a, b);
}

TEST(SoundSynthTest, ToneHasItsPitch) {
  const auto s = SoundSynth::Render(json::parse(
      R"({"kind":"tone","frequency":"A4","duration":1,"adsr":{"attack":0,"decay":0,"sustain":1,"release":0}})"));
  int crossings = 0;
  // A sine at 440 Hz changes sign twice per cycle, so one second gives about 880 crossings; the
  // margin of 2 covers the two ends. Zero counts as positive, so a sample exactly on zero is not
  // counted twice.
  for (size_t i = 1; i < s.size(); ++i) crossings += (s[i - 1] < 0.0f) != (s[i] < 0.0f) ? 1 : 0;
  EXPECT_NEAR(crossings, 880, 2);
}

TEST(NoteNameTest, NamesToFrequencies) {
  EXPECT_NEAR(*NoteFrequency("A4"), 440.0, 1e-9);
  // C4 lies nine semitones below A4: 440 * 2^(-9/12) = 261.6256.
  EXPECT_NEAR(*NoteFrequency("C4"), 261.6256, 1e-3);
  EXPECT_NEAR(*NoteFrequency("A#3"), 233.0819, 1e-3);
  EXPECT_NEAR(*NoteFrequency("Bb3"), 233.0819, 1e-3);
  // Accepted names are an upper-case letter from A to G, an optional accidental and one octave
  // digit with nothing after it. The rest sign of the sequences is not a note either.
  for (const char* bad : {"", "A", "H4", "a4", "A10", "C#", "C4x", "-"}) {
    EXPECT_FALSE(NoteFrequency(bad)) << bad;
  }
}

struct BadSoundCase {
  const char* sound;
  const char* field;
};

class SoundSynthBadTest : public ::testing::TestWithParam<BadSoundCase> {};

TEST_P(SoundSynthBadTest, NamesTheFieldAtFault) {
  try {
    SoundSynth::Render(json::parse(GetParam().sound));
    // Reached only if Render returns normally. An exception of another type passes the catch below
    // and fails the test as well.
    FAIL() << "accepted " << GetParam().sound;
  } catch (const SoundFieldError& e) {
    EXPECT_EQ(e.field, GetParam().field) << e.what();
  }
}

// Paths join nested fields with dots and count list items from zero, so the second note of a chord
// is notes[1]. A missing field is reported under its own name, as with a noise that has no decay.
// In the last case five layers objects wrap a noise, and the path ends in layers at the noise's
// own position: it is the depth that is refused, not a field of the noise.
INSTANTIATE_TEST_SUITE_P(
    Cases, SoundSynthBadTest,
    ::testing::Values(
        BadSoundCase{R"([1, 2])", "(top)"}, BadSoundCase{R"({"decay":1})", "kind"},
        BadSoundCase{R"({"kind":"banjo"})", "kind"}, BadSoundCase{R"({"kind":"noise"})", "decay"},
        BadSoundCase{R"({"kind":"noise","decay":"long"})", "decay"},
        BadSoundCase{R"({"kind":"noise","decay":0,"attack":0})", "decay"},
        BadSoundCase{R"({"kind":"noise","decay":0.1,"volume":3})", "volume"},
        BadSoundCase{R"({"kind":"tone","frequency":-5,"duration":1})", "frequency"},
        BadSoundCase{R"({"kind":"tone","frequency":"H2","duration":1})", "frequency"},
        BadSoundCase{R"({"kind":"tone","frequency":440,"duration":1,"wave":"flute"})", "wave"},
        BadSoundCase{R"({"kind":"tone","frequency":440,"duration":1,"adsr":{"sustain":2}})",
                     "adsr.sustain"},
        BadSoundCase{R"({"kind":"tone","frequency":440,"duration":90})", "duration"},
        BadSoundCase{R"({"kind":"sweep","from":100,"duration":1})", "to"},
        BadSoundCase{R"({"kind":"chord","notes":[],"duration":1})", "notes"},
        BadSoundCase{R"({"kind":"chord","notes":["C4","X9"],"duration":1})", "notes[1]"},
        BadSoundCase{R"({"kind":"sequence","tracks":[{"notes":"C4 D4:x"}]})", "tracks[0].notes"},
        BadSoundCase{R"({"kind":"sequence","tracks":[{"notes":"C4"},{"notes":"C4+Q4"}]})",
                     "tracks[1].notes"},
        BadSoundCase{
            R"({"kind":"sequence","tracks":[{"notes":"C4","filter":{"type":"comb","cutoff":9}}]})",
            "tracks[0].filter.type"},
        BadSoundCase{R"({"kind":"layers","layers":[{"kind":"noise","decay":0.1},{"kind":"tone"}]})",
                     "layers[1].frequency"},
        BadSoundCase{
            R"({"kind":"layers","layers":[{"kind":"layers","layers":[{"kind":"layers","layers":[
                        {"kind":"layers","layers":[{"kind":"layers","layers":[{"kind":"noise","decay":1}]}]}]}]}]})",
            "layers[0].layers[0].layers[0].layers[0].layers[0].layers"}),
    [](const auto& row) {
      // Several cases fault the same field; the index keeps the names apart.
      return "Case" + std::to_string(row.index) + "_" + test_support::ParamName(row.param.field);
    });

}  // namespace
}  // namespace eng
