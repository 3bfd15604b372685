/*
 * Turns a note name into a frequency by counting semitones and scaling from A4 in equal
 * temperament.
 */
#include "platform/audio/NoteName.h"

#include <charconv>
#include <cmath>

namespace eng {

std::optional<double> NoteFrequency(std::string_view note) {
  if (note.size() < 2) return std::nullopt;
  static constexpr int kSemitones[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  const char letter = note[0];
  if (letter < 'A' || letter > 'G') return std::nullopt;
  int semitone = kSemitones[letter - 'A'];
  size_t i = 1;
  if (note[i] == '#') {
    ++semitone;
    ++i;
  } else if (note[i] == 'b') {
    --semitone;
    ++i;
  }
  int octave = 0;
  const char* first = note.data() + i;
  const char* last = note.data() + note.size();
  const auto [end, error] = std::from_chars(first, last, octave);
  // The number must run to the end of the text, so "A4x" is refused.
  if (error != std::errc() || end != last || octave < -1 || octave > 9) return std::nullopt;
  // A4 gives (4 + 1) * 12 + 9 = 69, hence 440 Hz; Cb4 gives 60 - 1 = 59, the same as B3.
  const int midi = (octave + 1) * 12 + semitone;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

}  // namespace eng
