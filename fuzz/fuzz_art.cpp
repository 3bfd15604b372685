// A vector art file: parsed and tessellated, never a crash.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/JsonText.h"
#include "platform/render/ArtPalette.h"
#include "platform/render/VectorArt.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Built once and kept for all inputs, as the process runs many of them.
  static eng::Engine engine;
  eng::Json doc;
  std::string error;
  // The size is passed because the bytes have no closing zero; text that is not valid JSON ends
  // here.
  if (!eng::ParseJsonText(std::string(reinterpret_cast<const char*>(data), size), "art", doc,
                          error)) {
    return 0;
  }
  std::vector<std::string> errors;
  // Reported errors are ignored, as rejecting bad art is a normal result.
  eng::VectorArt::Parse(doc, "fuzz", eng::ArtPalette::Get(), errors);
  return 0;
}
