#pragma once

#include <string_view>

namespace eng {

// Every audio message goes through here, so the mixer and the synthesiser name nothing else of the
// engine: one call is one line, prefixed "audio: ", into the engine log (stderr and the log file).
void AudioLogError(std::string_view message);
void AudioLogWarning(std::string_view message);

}  // namespace eng
