#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace lumvek::cli {

// lumvek-cli render FILE --png OUT [--board N] [--size WxH] [--fit | --zoom Z
// --scroll X,Y] [--layer L] [--scheme N] [--transparent] [--mask-view] [--drc]:
// paints board N (default the document's active board) as the board view
// shows it and writes a PNG image. Default 1600 × 1000 pixels, fitted to the
// board; the active layer from the board's settings unless --layer (1..7 or
// C1 S1 C2 S2 I1 I2 O). --scheme 0 is the standard colour scheme, 1..3 the
// user schemes C_USER<n>.DAT of the settings folder (the standard colours when
// a file is missing), anything else the path of a 48-byte scheme file. --drc
// hatches the markers of a complete design rule check over the picture, with
// the "DRC" settings as the drc command reads them.
// Returns the exit status; unreadable or unwritable files throw FileError.
int RunRenderCommand(const std::vector<std::string>& args, std::ostream& out);

}  // namespace lumvek::cli
