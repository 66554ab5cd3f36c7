// libFuzzer target for the text exchange reader: any bytes either read or fail
// with FileError. What was read is inserted into a board and written again,
// and what the writer makes must always read back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "files/fileerror.h"
#include "files/textexchangereader.h"
#include "files/textexchangewriter.h"
#include "model/insertatowncoordinates.h"

namespace {

// Small limits keep every run fast; the checks on them are the same as with the defaults.
lumvek::TextReadLimits FuzzLimits() {
  lumvek::TextReadLimits limits;
  limits.Elements = 20000;
  limits.Points = 200000;
  limits.GroupEntries = 200000;
  return limits;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const lumvek::TextReadDefaults defaults;
  const lumvek::TextReadLimits limits = FuzzLimits();
  lumvek::ElementList read;
  try {
    read = lumvek::ReadTextExchange(bytes, defaults, "fuzz input", limits);
  } catch (const lumvek::FileError&) {
    return 0;
  }
  lumvek::ElementList board;
  lumvek::InsertAtOwnCoordinates(board, read);
  const std::string written = lumvek::WriteTextExchange(board, true);
  try {
    lumvek::ReadTextExchange(written, defaults, "written again", limits);
  } catch (const lumvek::FileError&) {
    std::abort();  // the writer made something its own reader refuses
  }
  return 0;
}
