/*
 * Checks and runs the command-line export: BatchExportProblems collects one message for a missing
 * document and one for a missing folder, and BatchExport writes every Gerber layer and then the
 * drill file of one board.
 */
#include "output/batchexport.h"

#include <filesystem>

namespace lumvek {

std::string BatchExportProblems(const std::string& documentPath, const std::string& folder) {
  std::error_code error;
  std::string problems;
  if (!std::filesystem::is_regular_file(documentPath, error)) problems += "Invalid Filename: " + documentPath + "\r";
  if (!std::filesystem::is_directory(folder, error)) problems += "Invalid Exportpath: " + folder;
  return problems;
}

std::vector<std::string> BatchExport(const LayoutDocument& doc, int board, const std::string& folder,
                                     const GerberOptions& gerber, const ExcellonOptions& excellon,
                                     const GerberNames& suffixes) {
  const Board& b = *doc.Boards.at(board);
  const std::string name = DocumentBaseName(doc);
  std::vector<std::string> written = ExportAllLayers(b, name, folder, gerber, suffixes);
  const std::string drill = WithTrailingSlash(folder) + name + ".xln";
  // The drill file is written after the Gerber files, so when it fails those stay on disk; its
  // path joins the returned list only once it is written.
  WriteExcellonFile(b, excellon, drill);
  written.push_back(drill);
  return written;
}

}  // namespace lumvek
