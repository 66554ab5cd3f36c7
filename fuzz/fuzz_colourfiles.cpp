// libFuzzer target for the colour files of the settings folder: any bytes read
// as a user scheme ("C_USER<n>.DAT") and as the custom colours ("COLORS.DAT")
// without a crash; a scheme that was read writes 48 bytes that read back to
// the same scheme, and the custom colours written read back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "files/colourschemefile.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> bytes(data, data + size);
  if (const auto scheme = lumvek::ColourSchemeFromBytes(bytes)) {
    const std::vector<uint8_t> written = lumvek::ColourSchemeBytes(*scheme);
    Require(written.size() == 48);
    Require(lumvek::ColourSchemeFromBytes(written) == scheme);
  } else {
    Require(size != 48);
  }

  const std::vector<lumvek::ColourCode> colours =
      lumvek::CustomColoursFromText(std::string(reinterpret_cast<const char*>(data), size));
  Require(colours.size() <= lumvek::CustomColourCount);
  for (lumvek::ColourCode c : colours) Require(c <= 0xFFFFFF);
  Require(lumvek::CustomColoursFromText(lumvek::CustomColoursText(colours)) == colours);
  return 0;
}
