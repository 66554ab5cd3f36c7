#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace lumvek::cli {

// lumvek-cli gerber FILE --out DIR [--board N] [--kinds K1,K2,...] [--mirror]
//   [--no-origin] [--punch-drills [--center-punch]] [--mask-offsets LA,SMD,OTHER]
//   [--smd-offset D] [--inverted-mask] [--inverted-smd] [--no-frame] [--prefix P]
// The Gerber export dialog without the dialog: the kinds by their file-name
// keys (K1, K2, B1, B2, I1, I2, U, LS1, LS2, SMD1, SMD2; default every kind
// the board can have), offsets in mm, files named prefix + default suffix
// (default prefix: the document name, with "-[board]" when it has several
// boards). Lists the files written on out.
int RunGerberCommand(const std::vector<std::string>& args, std::ostream& out);

// A decimal number with "." whatever the locale; false when the text is not one.
bool ParseDecimal(const std::string& text, double& value);

}  // namespace lumvek::cli
