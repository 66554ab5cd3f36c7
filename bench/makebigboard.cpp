// lumvek-make-bigboard OUT [--components N] [--seed S]: writes a big generated
// four-layer board (see bigboard.h) as Save would, for trying the editor and
// the command-line tool on heavy documents.
#include <iostream>

#include "bench/bigboard.h"
#include "bench/commandline.h"
#include "files/documentwriter.h"
#include "files/fileerror.h"

int main(int argc, char** argv) {
  lumvek::BigBoardOptions options;
  if (!lumvek::ParseBigBoardOptions(argc, argv, false, options) || options.Positional.size() != 1) {
    std::cerr << "Usage: lumvek-make-bigboard OUT [--components N] [--seed S]\n"
                 "  N: 1.." << lumvek::MaxBigBoardComponents << " (default " << lumvek::DefaultBigBoardComponents
              << "), S: 0..4294967295 (default " << lumvek::DefaultBigBoardSeed << ")\n";
    return 1;
  }
  try {
    lumvek::LayoutDocument doc = lumvek::MakeBigBoard(options.Components, options.Seed);
    lumvek::SaveDocument(doc, options.Positional[0]);
    std::cout << options.Positional[0] << ": " << lumvek::ElementCount(doc) << " elements\n";
  } catch (const lumvek::FileError& error) {
    std::cerr << error.what() << "\n";
    return 2;
  }
  return 0;
}
