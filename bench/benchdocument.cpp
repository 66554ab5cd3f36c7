// lumvek-bench-document [--components N] [--seed S] [--repetitions R]
//
// Times writing and reading the default big board: encoding to bytes, reading
// from bytes, saving to a file (clean-up, encoding, atomic write with fsync)
// and opening it again. Prints the median and the minimum of each step; it
// never fails on time.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <unistd.h>
#include <vector>

#include "bench/bigboard.h"
#include "bench/commandline.h"
#include "bench/timing.h"
#include "files/documentreader.h"
#include "files/documentwriter.h"
#include "files/fileerror.h"

namespace {

using namespace lumvek;
using namespace lumvek::bench;

}  // namespace

int main(int argc, char** argv) {
  BigBoardOptions options;
  if (!ParseBigBoardOptions(argc, argv, true, options) || !options.Positional.empty()) {
    std::cerr << "Usage: lumvek-bench-document [--components N] [--seed S] [--repetitions R]\n";
    return 1;
  }
  const std::string path =
      (std::filesystem::temp_directory_path() / ("lumvek-bench-" + std::to_string(::getpid()) + ".lvk6")).string();
  try {
    const auto generateStart = Clock::now();
    LayoutDocument doc = MakeBigBoard(options.Components, options.Seed);
    const double generateMs = Milliseconds(Clock::now() - generateStart);
    size_t strokes = 0;
    for (const auto& board : doc.Boards)
      for (const auto& e : board->Objects) strokes += e->Strokes.size();
    const std::vector<uint8_t> bytes = EncodeDocument(doc, false);

    std::vector<double> encode, decode, both, save, open, saveOpen;
    size_t readBack = 0;
    // One untimed round first, so that every timed one finds warm caches.
    for (int r = -1; r < options.Repetitions; ++r) {
      std::vector<uint8_t> encoded;
      LayoutDocument decoded, opened;
      const double e = Time([&] { encoded = EncodeDocument(doc, false); });
      const double d = Time([&] { ReadDocument(decoded, bytes, "bench.lvk6", false); });
      const double s = Time([&] { SaveDocument(doc, path); });
      const double o = Time([&] { ReadDocumentFile(opened, path, false); });
      readBack = ElementCount(opened);
      if (r < 0) continue;
      encode.push_back(e);
      decode.push_back(d);
      both.push_back(e + d);
      save.push_back(s);
      open.push_back(o);
      saveOpen.push_back(s + o);
    }
    std::filesystem::remove(path);

    std::printf("Big board: %d components, seed %u, generated in %.0f ms\n", options.Components, options.Seed,
                generateMs);
    std::printf("  %zu elements (%zu read back), %zu text strokes, file %zu bytes (%.2f MB)\n", ElementCount(doc),
                readBack, strokes, bytes.size(), bytes.size() / 1e6);
    std::printf("  %d repetitions, ms%41s %9s\n", options.Repetitions, "median", "min");
    PrintRow("encode (EncodeDocument)", encode);
    PrintRow("decode (ReadDocument from bytes)", decode);
    PrintRow("encode + decode", both);
    PrintRow("save (SaveDocument: clean-up, write, fsync)", save);
    PrintRow("open (ReadDocumentFile)", open);
    PrintRow("save + open", saveOpen);
  } catch (const FileError& error) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    std::cerr << error.what() << "\n";
    return 2;
  }
  return 0;
}
