/*
 * Runs the autoroute command on saved two-board documents and checks four things for each argument
 * set: the exit status, the exact standard output, which file an error message names, and how many
 * routed tracks each board of the written document holds. The case table shows status 0 when every
 * requested band is routed and 3 when one is not found. It shows 2 for file or board problems and
 * 1 for usage errors.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "files/documentreader.h"
#include "files/documentwriter.h"
#include "support/clirunner.h"
#include "support/fixtures.h"
#include "tools/boardbuilder.h"

namespace lumvek {
namespace {

using testing::CliRun;
using testing::RunCli;
using testing::TempPath;

// Board 1 (the active one) of a two-board document, on C2: band 0 between
// two free pads, band 1 to a pad walled in by a ring of track, band 2 between
// pads a track already joins. Board 0 holds one free band.
LayoutDocument RoutingDocument(bool withBlockedBand) {
  // Elements on board 1 are numbered in build order: a 0, b 1, c 2, walled 3, the ring track 4, d
  // 5, e 6. So the bands read (0 1), (2 3) and (5 6). Without the blocked band there is no band
  // for c and walled and no ring, which leaves (0 1) and (4 5).
  LayoutDocument doc;
  for (int n = 0; n < 2; ++n) {
    auto board = std::make_unique<Board>();
    board->Name = "Board " + std::to_string(n);
    board->Settings = NewBoardSettings(IntMm(40.64), IntMm(30.48), false);
    board->Settings.ActiveLayer = LayerC2;
    BoardBuilder build(*board);
    Element& a = build.Smd(AtMm(5.08, -5.08), Mm(1), Mm(1), LayerC2);
    Element& b = build.Smd(AtMm(30.48, -20.32), Mm(1), Mm(1), LayerC2);
    BoardBuilder::Connect(a, b);
    if (n == 1) {
      Element& c = build.Smd(AtMm(5.08, -25.4), Mm(1), Mm(1), LayerC2);
      Element& walled = build.Smd(AtMm(20.32, -25.4), Mm(1), Mm(1), LayerC2);
      if (withBlockedBand) {
        BoardBuilder::Connect(c, walled);
        // The ring starts and ends at (18, −23) and encloses the pad at (20.32, −25.4), so no
        // route can reach it and band 1 reports not found.
        build.Track(LayerC2, IntMm(0.5), {AtMm(18, -23), AtMm(23, -23), AtMm(23, -28), AtMm(18, -28), AtMm(18, -23)});
      }
      Element& d = build.Smd(AtMm(35, -5), Mm(1), Mm(1), LayerC2);
      Element& e = build.Smd(AtMm(38, -5), Mm(1), Mm(1), LayerC2);
      BoardBuilder::Connect(d, e);
      build.Track(LayerC2, IntMm(0.4), {AtMm(35, -5), AtMm(38, -5)});
    }
    doc.Boards.push_back(std::move(board));
  }
  doc.ActiveBoard = 1;
  return doc;
}

int RoutedTracks(const Board& board) {
  int n = 0;
  // Each bool adds 0 or 1. The not-found case expects 0 on both boards, so the hand-drawn ring and
  // joining track are not counted; only tracks marked Routed are.
  for (const auto& e : board.Objects) n += e->Kind == KindTrack && e->Routed;
  return n;
}

TEST(AutorouteCommand, StatusesAndOutput) {
  const std::string in = TempPath("autoroute-in.lvk6"), free = TempPath("autoroute-free.lvk6");
  {
    LayoutDocument doc = RoutingDocument(true);
    SaveDocument(doc, in);
    LayoutDocument clean = RoutingDocument(false);
    SaveDocument(clean, free);
  }
  const std::string out = TempPath("autoroute-out.lvk6");
  struct Case {
    std::vector<std::string> Args;
    int Status;
    std::string Out;       // exact standard output ("*": not compared)
    int RoutedOnBoard[2];  // routed tracks in the written document (-1: nothing written)
  } cases[] = {
      {{in, "-o", out, "--connection", "0"}, 0, "connection 0 (0 1): routed\n", {0, 1}},
      {{in, "-o", out, "--connection", "1"}, 3, "connection 1 (2 3): not found\n", {0, 0}},
      {{in, "-o", out, "--connection", "2"}, 0, "connection 2 (5 6): routed\n", {0, 1}},
      {{in, "-o", out, "--all"}, 3, "connection 0 (0 1): routed\nconnection 1 (2 3): not found\n", {0, 1}},
      {{in, "-o", out}, 3, "connection 0 (0 1): routed\nconnection 1 (2 3): not found\n", {0, 1}},
      {{free, "-o", out, "--all"}, 0, "connection 0 (0 1): routed\n", {0, 1}},
      {{in, "-o", out, "--board", "0", "--all"}, 0, "connection 0 (0 1): routed\n", {1, 0}},
      {{in, "-o", out, "--connection", "3"}, 2, "", {-1, -1}},
      {{in, "-o", out, "--board", "2"}, 2, "", {-1, -1}},
      {{TempPath("autoroute-missing.lvk6"), "-o", out}, 2, "", {-1, -1}},
      {{in, "-o", TempPath("no-such-folder/out.lvk6")}, 2, "*", {-1, -1}},
      {{in, "--all"}, 1, "", {-1, -1}},
      {{in, "-o", out, "--connection", "x"}, 1, "", {-1, -1}},
      {{in, "-o", out, "--connection", "-1"}, 1, "", {-1, -1}},
      {{in, "-o", out, "--connection", "0", "--all"}, 1, "", {-1, -1}},
      {{in, "extra", "-o", out}, 1, "", {-1, -1}},
  };
  // With --all or with no option, only bands 0 and 1 are reported, and band 2, already joined by a
  // track, is left out. A not-found run still writes its output, as {0, 0} rather than −1 shows.
  for (const Case& c : cases) {
    // Deleting the output first stops a file left by an earlier case from passing this case's
    // checks.
    std::filesystem::remove(out);
    std::vector<std::string> args{"autoroute"};
    args.insert(args.end(), c.Args.begin(), c.Args.end());
    const CliRun run = RunCli(args);
    std::string line;
    for (const auto& a : args) line += a + " ";
    SCOPED_TRACE(line);
    EXPECT_EQ(run.Status, c.Status) << run.Err;
    if (c.Out != "*") {
      EXPECT_EQ(run.Out, c.Out);
    }
    if (c.Status == 2) {
      // The message names the file at fault: OUT when it cannot be written, else FILE.
      const std::string& named = c.Args[0] == in && c.Args[2] != out ? c.Args[2] : c.Args[0];
      EXPECT_NE(run.Err.find(named), std::string::npos) << run.Err;
    }
    if (c.RoutedOnBoard[0] < 0) {
      EXPECT_FALSE(std::filesystem::exists(out));
      continue;
    }
    LayoutDocument written;
    ReadDocumentFile(written, out, false);
    ASSERT_EQ(written.Boards.size(), 2u);
    // Board 1 stays active in the written file even when --board 0 chose what to route.
    EXPECT_EQ(written.ActiveBoard, 1);
    for (int b = 0; b < 2; ++b) EXPECT_EQ(RoutedTracks(*written.Boards[b]), c.RoutedOnBoard[b]) << "board " << b;
  }
}

}  // namespace
}  // namespace lumvek
