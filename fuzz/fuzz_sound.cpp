// A sound description through the sound library, as the game loads one: synthesised or
// refused with a line, never a crash.
#include <cstdint>

#include "FuzzAssets.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/core/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  eng::Log::SetSink([](eng::LogLevel, std::string_view) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Put("sounds/S.json", data, size);
  eng::SoundLibrary library((fuzz::Folder() / "sounds").string());
  library.Load("S");
  return 0;
}
