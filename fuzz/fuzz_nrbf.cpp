// The profile's MS-NRBF reader on any bytes: it must never crash, and whatever it accepts
// must come out of the writer and read back the same.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/io/NrbfReader.h"
#include "platform/io/NrbfWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  eng::NrbfResult first = eng::ReadNrbf(std::span(data, size));
  if (!first.ok()) return 0;
  const std::vector<uint8_t> written =
      eng::WriteNrbf(first.document->root, first.document->libraryName);
  eng::NrbfResult again = eng::ReadNrbf(written);
  if (!again.ok() || !(again.document->root == first.document->root) ||
      again.document->libraryName != first.document->libraryName) {
    std::abort();  // a profile we wrote that we cannot read back as it was
  }
  // Written once, a document is stable byte for byte.
  if (eng::WriteNrbf(again.document->root, again.document->libraryName) != written) std::abort();
  return 0;
}
