#pragma once

#include <optional>
#include <string_view>

namespace eng {

// "A4" -> 440 Hz. A letter A-G, an optional '#' or 'b', an octave -1..9 (C4 is middle C).
// Nothing for anything else.
std::optional<double> NoteFrequency(std::string_view note);

}  // namespace eng
