/*
 * Tests the text command, which exports one board of a document as text statements, either to
 * stdout or to a file given with -o. SetUp saves the fixture document to a temporary path and
 * reads it back. The expected output is therefore WriteTextExchange of the document as the file
 * holds it, not of the in-memory original. Without --board the active board is exported. A missing
 * board or file gives status 2 with a message naming it; bad usage gives status 1 with the usage
 * on stderr and nothing on stdout.
 */
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

#include "files/documentreader.h"
#include "files/documentwriter.h"
#include "files/textexchangewriter.h"
#include "support/clirunner.h"
#include "support/fixtures.h"

namespace lumvek {
namespace {

using testing::CliRun;
using testing::FileContents;
using testing::RunCli;
using testing::TempPath;

class TextCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    LayoutDocument doc = testing::MakeFixtureDocument();
    SaveDocument(doc, path_);
    // Reading the saved file back makes the expectation pass through the same save and load that
    // the CLI goes through.
    ReadDocumentFile(saved_, path_, false);
  }

  // The export of a board of the document as the file holds it.
  std::string Expected(int board) { return WriteTextExchange(saved_.Boards[board]->Objects, false); }

  const std::string path_ = TempPath("text-command.lvk6");
  LayoutDocument saved_;
};

TEST_F(TextCommand, WritesTheActiveBoardToStandardOutput) {
  const CliRun run = RunCli({"text", path_});
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Err, "");
  // The default run depends on board 1 being active in the fixture; without this assertion, the
  // comparison below could silently test the wrong board.
  ASSERT_EQ(saved_.ActiveBoard, 1);
  EXPECT_EQ(run.Out, Expected(1));
  EXPECT_NE(run.Out.find("PAD,LAYER=1,CLEAR=0,POS=100000/100000,FORM=2,SIZE=12000,DRILL=6000,VIA=true,PAD_ID=0,"
                         "CON0=2;\r\n"),
            std::string::npos)
      << run.Out;
}

TEST_F(TextCommand, WritesTheChosenBoard) {
  const CliRun run = RunCli({"text", "--board", "0", path_});
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Out, Expected(0));
  EXPECT_NE(run.Out.find("BEGIN_COMPONENT,COMMENT=|Carbon film|,USE_PICKPLACE=true,PACKAGE=|0207/10|,ROTATION=90;\r\n"),
            std::string::npos)
      << run.Out;
  EXPECT_NE(run.Out.find(",NAME=|Pin!1|;\r\n"), std::string::npos) << run.Out;
}

TEST_F(TextCommand, WritesToAFile) {
  const std::string target = TempPath("board0.txt");
  // Options may follow the document path in any order; --board after -o still selects board 0, and
  // stdout stays empty.
  const CliRun run = RunCli({"text", path_, "-o", target, "--board", "0"});
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Out, "");
  EXPECT_EQ(FileContents(target), Expected(0));
}

TEST_F(TextCommand, MissingBoardsAndFilesExitWithStatus2) {
  struct Case {
    std::vector<std::string> Args;
    const char* Message;
  };
  // Indexes 2 and -1 both lie outside the fixture's boards; a nonexistent document is also a
  // status-2 failure, not a usage error.
  const Case cases[] = {
      {{"text", path_, "--board", "2"}, "no board 2"},
      {{"text", path_, "--board", "-1"}, "no board -1"},
      {{"text", TempPath("does-not-exist.lvk6")}, "does-not-exist.lvk6"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Message);
    const CliRun run = RunCli(c.Args);
    EXPECT_EQ(run.Status, 2);
    EXPECT_EQ(run.Out, "");
    EXPECT_NE(run.Err.find(c.Message), std::string::npos) << run.Err;
  }
}

TEST_F(TextCommand, BadUsageExitsWithStatus1) {
  // The board index must be a whole integer with nothing trailing, so "one" and "1x" are both
  // rejected; --json is not an option of this command.
  const std::vector<std::vector<std::string>> cases = {
      {"text"},
      {"text", path_, path_},
      {"text", path_, "--board"},
      {"text", path_, "--board", "one"},
      {"text", path_, "--board", "1x"},
      {"text", path_, "-o"},
      {"text", path_, "--json"},
  };
  for (const auto& args : cases) {
    const CliRun run = RunCli(args);
    EXPECT_EQ(run.Status, 1) << args.size() << " arguments, last " << args.back();
    EXPECT_EQ(run.Out, "");
    EXPECT_NE(run.Err.find("Usage:"), std::string::npos);
  }
}

}  // namespace
}  // namespace lumvek
