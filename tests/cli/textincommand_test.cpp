/*
 * Tests the textin command, which reads text statements into one board of a document and saves the
 * result under the path given with -o. SetUp saves the fixture document with an added empty third
 * board, made active, to a temporary path. Each result is read back with ReadDocumentFile and
 * compared with that input. A board exported with text and inserted again must export the same
 * statements, new elements are appended after a board's existing ones, and any failure, including
 * a parse error, exits with status 2 and leaves the output absent or unchanged.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

#include "files/documentreader.h"
#include "files/documentwriter.h"
#include "support/clirunner.h"
#include "support/fixtures.h"

namespace lumvek {
namespace {

using testing::CliRun;
using testing::FileContents;
using testing::RunCli;
using testing::TempPath;

// Binary mode keeps the CRLF line endings that the statements use.
void Write(const std::string& path, const std::string& contents) {
  std::ofstream(path, std::ios::binary) << contents;
}

// The fixture document with a third, empty board of the first board's size,
// which is the active one.
class TextInCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    LayoutDocument doc = testing::MakeFixtureDocument();
    auto empty = std::make_unique<Board>();
    empty->Name = "Empty";
    // Copying the first board's settings gives the empty board the same size, so coordinates
    // exported from board 0 fit it.
    empty->Settings = doc.Boards[0]->Settings;
    doc.Boards.push_back(std::move(empty));
    // With the empty board active, textin without --board inserts into it.
    doc.ActiveBoard = 2;
    SaveDocument(doc, path_);
  }

  const std::string path_ = TempPath("textin.lvk6");
};

// Exported, inserted into the empty board and exported again, the first board
// gives the same statements; only the pads' list indices (PAD_ID, CON) differ,
// because the elements come back in file order.
TEST_F(TextInCommand, InsertedBoardExportsTheSameStatements) {
  const std::string text = TempPath("textin-board0.txt"), out = TempPath("textin-result.lvk6");
  ASSERT_EQ(RunCli({"text", "--board", "0", path_, "-o", text}).Status, 0);

  const CliRun insert = RunCli({"textin", path_, text, "-o", out});
  EXPECT_EQ(insert.Status, 0) << insert.Err;
  EXPECT_EQ(insert.Out, "");
  EXPECT_EQ(insert.Err, "");

  const CliRun again = RunCli({"text", out});
  EXPECT_EQ(again.Status, 0) << again.Err;
  // WithPadIdsAsLineNumbers is applied to both exports before comparing, because the pads' list
  // indices are expected to differ.
  EXPECT_EQ(testing::WithPadIdsAsLineNumbers(again.Out), testing::WithPadIdsAsLineNumbers(FileContents(text)));

  // The other boards are untouched.
  LayoutDocument before, after;
  ReadDocumentFile(before, path_, false);
  ReadDocumentFile(after, out, false);
  ASSERT_EQ(after.Boards.size(), 3u);
  EXPECT_EQ(testing::DescribeBoard(*after.Boards[0]), testing::DescribeBoard(*before.Boards[0]));
  EXPECT_EQ(testing::DescribeBoard(*after.Boards[1]), testing::DescribeBoard(*before.Boards[1]));
  // The third board is compared only by element count, since its element order follows the text
  // file.
  EXPECT_EQ(after.Boards[2]->Objects.size(), before.Boards[0]->Objects.size());
}

TEST_F(TextInCommand, InsertsIntoTheChosenBoardBesideItsElements) {
  const std::string text = TempPath("textin-track.txt"), out = TempPath("textin-chosen.lvk6");
  // The second track has no WIDTH and no layer, so it takes the defaults checked below; one GROUP
  // block encloses both tracks.
  Write(text, "GROUP;\r\n   TRACK,WIDTH=2500,P0=0/0,P1=10000/0;\r\n   TRACK,P0=0/0,P1=0/10000;\r\nEND_GROUP;\r\n");
  const CliRun run = RunCli({"textin", "--board", "1", path_, text, "-o", out});
  EXPECT_EQ(run.Status, 0) << run.Err;

  LayoutDocument before, after;
  ReadDocumentFile(before, path_, false);
  ReadDocumentFile(after, out, false);
  const ElementList& objects = after.Boards[1]->Objects;
  // Exactly two elements are added, after the existing ones, so the new tracks are the last two
  // entries.
  ASSERT_EQ(objects.size(), before.Boards[1]->Objects.size() + 2);
  const Element& first = *objects[objects.size() - 2];
  const Element& second = *objects.back();
  EXPECT_EQ(first.LineWidth(), 2500);
  EXPECT_EQ(second.LineWidth(), 8000);                                // the editor's initial track width
  EXPECT_EQ(second.Layer, before.Boards[1]->Settings.ActiveLayer);    // the board's active layer
  // P1=0/10000 in the text is stored as (0, -10000): the y coordinate is negated in the board's
  // points.
  EXPECT_EQ(second.Points.back(), PointF(0, -10000));
  // The single GROUP block gives both tracks the same list of exactly one group.
  EXPECT_EQ(first.Groups, second.Groups);
  EXPECT_EQ(first.Groups.size(), 1u);
}

TEST_F(TextInCommand, FailuresExitWithStatus2AndWriteNothing) {
  const std::string bad = TempPath("textin-bad.txt");
  Write(bad, "TRACK,P0=0/0,P1=1/1;\r\nPAD,POS=0/0,DRILL=8000;\r\n");
  const std::string good = TempPath("textin-good.txt");
  Write(good, "TRACK,P0=0/0,P1=1/1;\r\n");
  struct Case {
    std::vector<std::string> Args;
    const char* Message;
  };
  const std::string out = TempPath("textin-not-written.lvk6");
  const Case cases[] = {
      {{"textin", path_, bad, "-o", out}, "line 2, PAD: the pair SIZE is missing"},
      {{"textin", path_, TempPath("no-such.txt"), "-o", out}, "no-such.txt"},
      {{"textin", TempPath("no-such.lvk6"), good, "-o", out}, "no-such.lvk6"},
      {{"textin", path_, good, "--board", "3", "-o", out}, "no board 3"},
      {{"textin", path_, good, "-o", TempPath("no-such-folder") + "/out.lvk6"}, "could not be saved"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Message);
    const CliRun run = RunCli(c.Args);
    EXPECT_EQ(run.Status, 2);
    EXPECT_EQ(run.Out, "");
    EXPECT_NE(run.Err.find(c.Message), std::string::npos) << run.Err;
    // No case may create the output file, including the one where only saving fails.
    EXPECT_FALSE(std::filesystem::exists(out));
  }

  // An output file that already exists must keep its previous contents when the input fails to
  // parse.
  const std::string existing = TempPath("textin-existing.lvk6");
  Write(existing, "the previous file");
  EXPECT_EQ(RunCli({"textin", path_, bad, "-o", existing}).Status, 2);
  EXPECT_EQ(FileContents(existing), "the previous file");
}

TEST_F(TextInCommand, BadUsageExitsWithStatus1) {
  const std::string text = TempPath("textin-usage.txt");
  Write(text, "TRACK,P0=0/0,P1=1/1;\r\n");
  // The usage errors are: no -o, no text file, two text files, a non-numeric board, and -o without
  // a path; none of them may write the output.
  const std::vector<std::vector<std::string>> cases = {
      {"textin", path_, text},  // no -o
      {"textin", path_, "-o", TempPath("usage.lvk6")},
      {"textin", path_, text, text, "-o", TempPath("usage.lvk6")},
      {"textin", path_, text, "--board", "x", "-o", TempPath("usage.lvk6")},
      {"textin", path_, text, "-o"},
  };
  for (const auto& args : cases) {
    const CliRun run = RunCli(args);
    EXPECT_EQ(run.Status, 1) << args.size() << " arguments";
    EXPECT_NE(run.Err.find("Usage:"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(TempPath("usage.lvk6")));
  }
}

}  // namespace
}  // namespace lumvek
