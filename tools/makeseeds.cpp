// lumvek-make-seeds DIR: writes the seed documents of the document fuzzer into
// DIR (created when missing) and checks that each one reads as a document, so
// a seed that no longer reaches past the first checks is noticed at once.
#include <filesystem>
#include <iostream>
#include <string>

#include "files/documentreader.h"
#include "files/documentwriter.h"
#include "files/fileerror.h"
#include "files/wholefile.h"
#include "tools/seeddocuments.h"

int main(int argc, char** argv) {
  if (argc != 2 || std::string(argv[1]).starts_with("-")) {
    std::cerr << "Usage: lumvek-make-seeds DIR\n";
    return 1;
  }
  const std::filesystem::path folder(argv[1]);
  try {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw lumvek::FileError(folder.string(), "the folder cannot be created (" + error.message() + ")");
    for (const auto& seed : lumvek::MakeSeedDocuments()) {
      const std::string path = (folder / seed.FileName).string();
      lumvek::LayoutDocument doc;
      const lumvek::ReadOutcome outcome = lumvek::ReadDocument(doc, seed.Bytes, path, false);
      size_t elements = 0;
      for (const auto& board : doc.Boards) elements += board->Objects.size();
      lumvek::WriteFileAtomically(path, seed.Bytes);
      std::cout << seed.FileName << ": " << seed.Bytes.size() << " bytes, version " << outcome.Version << ", "
                << doc.Boards.size() << " board(s), " << elements << " elements\n";
    }
  } catch (const lumvek::FileError& error) {
    std::cerr << error.what() << "\n";
    return 2;
  }
  return 0;
}
