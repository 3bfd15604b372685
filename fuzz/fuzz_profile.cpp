// A whole profile file through the game's decoder and repair, as a start-up load does:
// never a crash, and a decoded profile saves and loads back to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "director/DataCr.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  auto profile = player_data_file::Decode(std::vector<uint8_t>(data, data + size), error);
  if (!profile) return 0;
  profile->Repair();
  const std::vector<uint8_t> saved = player_data_file::Encode(*profile);
  auto loaded = player_data_file::Decode(saved, error);
  if (!loaded) std::abort();  // the game could not read its own save
  loaded->Repair();
  if (player_data_file::Encode(*loaded) != saved) std::abort();
  return 0;
}
