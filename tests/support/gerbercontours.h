#pragma once
// A stricter reading of Gerber regions than gerbv's, which closes an open
// contour silently: every contour of a region (G36 … G37) must end at the point
// where it began, as RS-274X requires and as a board house's CAM may insist.
#include <string>

namespace lumvek::testing {

// Empty when every contour of every region in the Gerber text is closed;
// otherwise one line per open contour (or other fault inside a region), with
// the line number where the contour began. Coordinates are compared as
// written: modal, absolute, the end point of a circular arc (G02/G03) taken
// from its X and Y.
std::string OpenContours(const std::string& gerber);

// The same for a file; a file that cannot be read is reported.
std::string OpenContoursInFile(const std::string& path);

// The same for every *.gbr file in a folder (each message starts with the
// file's name); also reported when the folder holds no such file.
std::string OpenContoursInFolder(const std::string& folder);

}  // namespace lumvek::testing
