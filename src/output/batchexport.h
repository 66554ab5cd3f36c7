#pragma once
// The unattended export that a document name and an export folder on the
// command line ask for: every Gerber file the board can have and the drill file.
#include <string>
#include <vector>

#include "model/document.h"
#include "output/excellonfile.h"
#include "output/gerberexport.h"

namespace lumvek {

// What is wrong with the request, as the message box says it ("Invalid
// Filename: …" and/or "Invalid Exportpath: …", CR-separated); empty when
// both the document and the folder exist.
std::string BatchExportProblems(const std::string& documentPath, const std::string& folder);

// Writes ExportAllLayers for the board (named after the document, with the
// given file-name suffixes) and the drill file document name + ".xln" into
// the folder, without questions. Returns the paths written; FileError when a
// file cannot be written.
std::vector<std::string> BatchExport(const LayoutDocument& doc, int board, const std::string& folder,
                                     const GerberOptions& gerber, const ExcellonOptions& excellon,
                                     const GerberNames& suffixes = DefaultGerberSuffixes());

}  // namespace lumvek
