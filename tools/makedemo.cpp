// lumvek-make-demo OUT: writes the sample document (examples/demo.lvk6) as Save
// would. The same code gives the same bytes on every run.
// lumvek-make-demo --check FILE: exits with 1 and says what differs when FILE
// is not what the generator writes now.
#include <iostream>
#include <string>

#include "files/documentwriter.h"
#include "files/fileerror.h"
#include "files/wholefile.h"
#include "tools/demodocument.h"
#include "tools/documentdifference.h"

int main(int argc, char** argv) {
  const bool check = argc == 3 && std::string(argv[1]) == "--check";
  if (!check && (argc != 2 || std::string(argv[1]).starts_with("-"))) {
    std::cerr << "Usage: lumvek-make-demo OUT | lumvek-make-demo --check FILE\n";
    return 1;
  }
  try {
    lumvek::LayoutDocument doc = lumvek::MakeDemoDocument();
    if (!check) {
      lumvek::SaveDocument(doc, argv[1]);
      return 0;
    }
    lumvek::PrepareActiveBoardForSave(doc);
    const auto written = lumvek::EncodeDocument(doc, false);
    const std::string difference = lumvek::FirstDocumentDifference(lumvek::ReadWholeFile(argv[2]), written);
    if (difference.empty()) return 0;
    std::cerr << argv[2] << " is not what the generator writes now: " << difference
              << ". Regenerate it with lumvek-make-demo and commit it.\n";
    return 1;
  } catch (const lumvek::FileError& error) {
    std::cerr << error.what() << "\n";
    return 2;
  }
}
