/*
 * Forwards errors and warnings to Log at their own level, with one prefix for both.
 */
#include "platform/audio/AudioLog.h"

#include "platform/core/Log.h"

namespace eng {

void AudioLogError(std::string_view message) { Log::Error("audio: ", message); }

void AudioLogWarning(std::string_view message) { Log::Warning("audio: ", message); }

}  // namespace eng
