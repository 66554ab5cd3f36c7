/*
 * Runs the nets command on a saved two-board document and checks its text and JSON listings of
 * nets and bands. It also checks status 2 for a board that does not exist or a truncated file, and
 * status 1 with the usage line for wrong arguments.
 */
#include <fstream>
#include <gtest/gtest.h>
#include <string>

#include "files/documentwriter.h"
#include "model/connections.h"
#include "support/boards.h"
#include "support/clirunner.h"
#include "support/fixtures.h"
#include "tools/boardbuilder.h"

namespace lumvek {
namespace {

using testing::RunCli;

// Board 1 of a two-board document: pads 0 and 2 joined by track 1, pad 3
// alone, an SMD pad 4 and a bare hole 5; bands 0–2 (realised), 3–0 and 4–5 (open).
std::string SaveNetsDocument() {
  // Elements are numbered in build order, so the track is element 1, lying between pads 0 and 2.
  // Board 0, the active one, stays empty.
  LayoutDocument doc;
  doc.Boards.push_back(std::make_unique<Board>(testing::SmallBoard()));
  doc.Boards.push_back(std::make_unique<Board>(testing::SmallBoard()));
  doc.ActiveBoard = 0;
  BoardBuilder b(*doc.Boards[1]);
  Element& p0 = b.Pad(AtMm(3, -5), Mm(0.8), Mm(0.4), FormRound, LayerC1);
  b.Track(LayerC1, IntMm(0.3), {AtMm(3, -5), AtMm(10, -5)});
  Element& p2 = b.Pad(AtMm(10, -5), Mm(0.8), Mm(0.4), FormRound, LayerC1);
  Element& p3 = b.Pad(AtMm(15, -5), Mm(0.8), Mm(0.4), FormRound, LayerC1);
  Element& s4 = b.Smd(AtMm(15, -8), Mm(1), Mm(1), LayerC1);
  Element& h5 = b.Pad(AtMm(5, -8), Mm(0.6), Mm(0.6), FormRound, LayerC1);
  AddConnection(p0, p2);
  // Added as 3 then 0, yet listed below as connection 0 3, with the lower number first.
  AddConnection(p3, p0);
  AddConnection(s4, h5);
  const std::string path = testing::TempPath("nets.lvk6");
  SaveDocument(doc, path);
  return path;
}

TEST(CliNets, ListsNetsAndBands) {
  const std::string path = SaveNetsDocument();
  const auto text = RunCli({"nets", path, "--board", "1"});
  ASSERT_EQ(text.Status, 0) << text.Err;
  // Net 1 holds pads 0 and 2 and the track joining them. Pad 3 and SMD pad 4 each form a net of
  // their own, and element 5 is in no net, shown as - in text and null in JSON. Only band 0–2 has
  // both ends in one net, so only it is realised.
  EXPECT_EQ(text.Out,
            "3 nets, 3 connections (1 realised, 2 open)\n"
            "net 1: 0 1 2\n"
            "net 2: 3\n"
            "net 3: 4\n"
            "connection 0 2: realised, nets 1 1\n"
            "connection 0 3: open, nets 1 2\n"
            "connection 4 5: open, nets 3 -\n");
  // --json may come before --board and lists the same nets and bands.
  const auto json = RunCli({"nets", path, "--json", "--board", "1"});
  ASSERT_EQ(json.Status, 0) << json.Err;
  EXPECT_EQ(json.Out,
            "{\"nets\": [{\"net\": 1, \"elements\": [0, 1, 2]}, {\"net\": 2, \"elements\": [3]}, "
            "{\"net\": 3, \"elements\": [4]}], \"connections\": ["
            "{\"a\": 0, \"b\": 2, \"realised\": true, \"nets\": [1, 1]}, "
            "{\"a\": 0, \"b\": 3, \"realised\": false, \"nets\": [1, 2]}, "
            "{\"a\": 4, \"b\": 5, \"realised\": false, \"nets\": [3, null]}]}\n");
  // The active board is empty.
  const auto active = RunCli({"nets", path, "--json"});
  EXPECT_EQ(active.Out, "{\"nets\": [], \"connections\": []}\n");
}

TEST(CliNets, FileProblemsGiveStatus2AndWrongUsageStatus1) {
  const std::string path = SaveNetsDocument();
  // Board 2 does not exist, and the message names the document.
  const auto missingBoard = RunCli({"nets", path, "--board", "2"});
  EXPECT_EQ(missingBoard.Status, 2);
  EXPECT_NE(missingBoard.Err.find(path), std::string::npos) << missingBoard.Err;
  const std::string damaged = testing::TempPath("nets-damaged.lvk6");
  const std::string bytes = testing::FileContents(path);
  // The first half of the valid file serves as the damaged document.
  std::ofstream(damaged, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
  const auto truncated = RunCli({"nets", damaged});
  EXPECT_EQ(truncated.Status, 2);
  EXPECT_NE(truncated.Err.find(damaged), std::string::npos) << truncated.Err;
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{{"nets"},
                                                                                    {"nets", path, path},
                                                                                    {"nets", path, "--board"},
                                                                                    {"nets", path, "--board", "x"},
                                                                                    {"nets", path, "--bogus"}}) {
    const auto run = RunCli(args);
    EXPECT_EQ(run.Status, 1) << args.size();
    // Every usage error must print the synopsis line.
    EXPECT_NE(run.Err.find("nets FILE [--board N] [--json]"), std::string::npos);
  }
}

}  // namespace
}  // namespace lumvek
