// A text table: read or refused with a line, never a crash.
#include <cstdint>

#include "FuzzAssets.h"
#include "platform/core/Log.h"
#include "platform/text/Localization.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  eng::Log::SetSink([](eng::LogLevel, std::string_view) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  eng::Localization::Table table;
  eng::Localization::ReadTable(fuzz::Put("text/English.json", data, size), table);
  return 0;
}
