// lumvek-make-demo OUT: writes the sample document (examples/demo.lvk6) as Save
// would. The same code gives the same bytes on every run.
#include <iostream>
#include <string>

#include "files/documentwriter.h"
#include "files/fileerror.h"
#include "tools/demodocument.h"

int main(int argc, char** argv) {
  if (argc != 2 || std::string(argv[1]).starts_with("-")) {
    std::cerr << "Usage: lumvek-make-demo OUT\n";
    return 1;
  }
  try {
    lumvek::LayoutDocument doc = lumvek::MakeDemoDocument();
    lumvek::SaveDocument(doc, argv[1]);
  } catch (const lumvek::FileError& error) {
    std::cerr << error.what() << "\n";
    return 2;
  }
  return 0;
}
