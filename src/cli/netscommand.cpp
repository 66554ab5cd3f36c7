/*
 * Builds a ConnectivityIndex for the board and lists its nets and rubber bands as text or as JSON.
 * Band pairs come from RubberBandPairs, and each one is marked realised or open by IsRealised
 * against the same index. Nets are numbered 1 to NetCount, and a net of 0 means the element is in
 * none.
 */
#include "cli/netscommand.h"

#include <optional>
#include <sstream>

#include "check/connectivity.h"
#include "check/realisedconnections.h"
#include "cli/arguments.h"
#include "cli/boardchoice.h"
#include "cli/commands.h"

namespace lumvek::cli {

namespace {

// One rubber band: its two element indices and whether the index finds them already joined.
struct Band {
  int A = 0, B = 0;
  bool Realised = false;
};

std::vector<Band> Bands(const Board& board, const ConnectivityIndex& index) {
  std::vector<Band> bands;
  for (const auto& [a, b] : RubberBandPairs(board, index)) bands.push_back({a, b, IsRealised(index, a, b)});
  return bands;
}

// Net 0 becomes "-" in text and null in JSON. Every other number is printed as it is.
std::string NetText(int net) { return net ? std::to_string(net) : "-"; }
std::string NetJson(int net) { return net ? std::to_string(net) : "null"; }

}  // namespace

std::string NetsText(const Board& board) {
  const ConnectivityIndex index(board);
  const std::vector<Band> bands = Bands(board, index);
  int realised = 0;
  // Each bool adds as 0 or 1, so this counts the realised bands.
  for (const Band& band : bands) realised += band.Realised;
  std::ostringstream out;
  out << index.NetCount() << " nets, " << bands.size() << " connections (" << realised << " realised, "
      << bands.size() - realised << " open)\n";
  for (int net = 1; net <= index.NetCount(); ++net) {
    out << "net " << net << ":";
    for (int i : index.NetElements(net)) out << " " << i;
    out << "\n";
  }
  for (const Band& band : bands)
    out << "connection " << band.A << " " << band.B << ": " << (band.Realised ? "realised" : "open") << ", nets "
        << NetText(index.NetOf(band.A)) << " " << NetText(index.NetOf(band.B)) << "\n";
  return out.str();
}

// Builds the bands from the same index used for the net list, so the net numbers of each band
// match the listed nets.
std::string NetsJson(const Board& board) {
  const ConnectivityIndex index(board);
  std::ostringstream out;
  out << "{\"nets\": [";
  for (int net = 1; net <= index.NetCount(); ++net) {
    out << (net > 1 ? ", " : "") << "{\"net\": " << net << ", \"elements\": [";
    bool first = true;
    for (int i : index.NetElements(net)) {
      out << (first ? "" : ", ") << i;
      first = false;
    }
    out << "]}";
  }
  out << "], \"connections\": [";
  bool first = true;
  for (const Band& band : Bands(board, index)) {
    out << (first ? "" : ", ") << "{\"a\": " << band.A << ", \"b\": " << band.B
        << ", \"realised\": " << (band.Realised ? "true" : "false") << ", \"nets\": [" << NetJson(index.NetOf(band.A))
        << ", " << NetJson(index.NetOf(band.B)) << "]}";
    first = false;
  }
  out << "]}";
  return out.str();
}

int RunNetsCommand(const std::vector<std::string>& args, std::ostream& out) {
  const CliArguments a = ParseArgs(args, {"--board"}, {"--json"});
  std::optional<int> requested;
  // Arguments are checked before the document is read.
  if (a.Bad || a.Positional.size() != 1 || !ParseBoardOption(a, requested)) return UsageError;
  const std::string& path = a.Positional[0];
  LayoutDocument doc;
  const Board& board = ReadChosenBoard(doc, path, requested);
  if (a.Option("--json"))
    out << NetsJson(board) << "\n";
  else
    out << NetsText(board);
  return Success;
}

}  // namespace lumvek::cli
