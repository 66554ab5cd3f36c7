/*
 * Runs the drc command on a saved two-board document and checks the exit status, the whole text
 * output, the file named in error messages, and the usage line printed for status 1. The JSON form
 * is read back through the external jq tool. A last test takes a rule value from LUMVEK60.INI in
 * the CLI config folder.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

#include "files/documentwriter.h"
#include "support/boards.h"
#include "support/clirunner.h"
#include "support/fixtures.h"
#include "tools/boardbuilder.h"

namespace lumvek {
namespace {

using testing::RunCli;

// Board 0 is clean; board 1 has two C1 tracks 0.1 mm apart (elements 0 and 1).
std::string SaveDrcDocument() {
  LayoutDocument doc;
  doc.Boards.push_back(std::make_unique<Board>(testing::SmallBoard()));
  doc.Boards.push_back(std::make_unique<Board>(testing::SmallBoard()));
  doc.ActiveBoard = 0;
  BoardBuilder b(*doc.Boards[1]);
  b.Track(LayerC1, IntMm(0.3), {AtMm(4, -5), AtMm(6, -5)}).SolderMask = 0;
  b.Track(LayerC1, IntMm(0.3), {AtMm(4, -4.6), AtMm(6, -4.6)}).SolderMask = 0;
  const std::string path = testing::TempPath("drc.lvk6");
  SaveDocument(doc, path);
  return path;
}

// Runs jq on the text with the filter; its output without the last newline.
std::string Jq(const std::string& json, const std::string& filter) {
  // Every call reuses the same two temporary files. jq's error output goes into the result file
  // too, so a bad filter shows up in the returned text as well as in the status check.
  const std::string in = testing::TempPath("drc.json"), out = testing::TempPath("drc-jq.txt");
  std::ofstream(in, std::ios::binary) << json;
  const std::string command = "jq -r '" + filter + "' " + in + " > " + out + " 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  std::string text = testing::FileContents(out);
  if (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

TEST(CliDrc, StatusesAndMessages) {
  const std::string path = SaveDrcDocument();
  const std::string damaged = testing::TempPath("drc-damaged.lvk6");
  const std::string bytes = testing::FileContents(path);
  // The first half of a valid file serves as the damaged document.
  std::ofstream(damaged, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
  struct Case {
    std::vector<std::string> Args;
    int Status;
    std::string Out;        // the whole output, when given
    std::string ErrNaming;  // a file the message must name
  };
  const Case cases[] = {
      {{"drc", path}, 0, "0 violations\n", ""},
      {{"drc", path, "--board", "1"},
       3,
       "Distance: layer 1, at 4 -4.8 mm, elements 0 1, measured 0.1 mm, required 0.15 mm\n1 violation\n",
       ""},
      {{"drc", path, "--board", "2"}, 2, "", path},
      {{"drc", damaged}, 2, "", damaged},
      {{"drc", testing::TempPath("no-such-file.lvk6")}, 2, "", testing::TempPath("no-such-file.lvk6")},
      {{"drc"}, 1, "", ""},
      {{"drc", path, path}, 1, "", ""},
      {{"drc", path, "--board"}, 1, "", ""},
      {{"drc", path, "--board", "x"}, 1, "", ""},
      {{"drc", path, "--bogus"}, 1, "", ""},
  };
  for (const Case& c : cases) {
    const auto run = RunCli(c.Args);
    std::string line;
    for (const auto& a : c.Args) line += a + " ";
    EXPECT_EQ(run.Status, c.Status) << line << run.Err;
    if (!c.Out.empty()) {
      EXPECT_EQ(run.Out, c.Out) << line;
    }
    if (!c.ErrNaming.empty()) {
      EXPECT_NE(run.Err.find(c.ErrNaming), std::string::npos) << run.Err;
    }
    // Every usage error must print the synopsis line.
    if (c.Status == 1) {
      EXPECT_NE(run.Err.find("drc FILE [--board N] [--json]"), std::string::npos) << line;
    }
  }
}

TEST(CliDrc, JsonReadByJq) {
  const std::string path = SaveDrcDocument();
  const auto run = RunCli({"drc", path, "--board", "1", "--json"});
  ASSERT_EQ(run.Status, 3) << run.Err;
  // @csv joins the picked values into one comma-separated line.
  EXPECT_EQ(Jq(run.Out, "[.board, .count, .rules.WKupfer, .rules.Kupfer] | @csv"), "1,1,0.15,true");
  EXPECT_EQ(Jq(run.Out, ".violations[0] | [.kind, .text, .layer, .measured, .required] | @csv"),
            "\"copper-distance\",\"Distance\",1,0.1,0.15");
  EXPECT_EQ(Jq(run.Out, ".violations[0].elements | @csv"), "0,1");
  EXPECT_EQ(Jq(run.Out, ".violations[0].position | @csv"), "4,-4.8");
  // The marker is expected to hold four entries.
  EXPECT_EQ(Jq(run.Out, ".violations[0].marker | length"), "4");
}

TEST(CliDrc, RulesFromTheSettingsFile) {
  const std::string path = SaveDrcDocument();
  const std::string folder = testing::CliConfigFolder() + "/Lumvek60";
  std::filesystem::create_directories(folder);
  const std::string ini = folder + "/LUMVEK60.INI";
  // WKupfer=500 comes back as 0.05 mm, so the 0.1 mm gap passes and the status drops from 3 to 0.
  std::ofstream(ini) << "[DRC]\nWKupfer=500\n";
  const auto narrow = RunCli({"drc", path, "--board", "1", "--json"});
  // The settings file is removed straight after the run, so later tests read the default rules.
  std::filesystem::remove(ini);
  EXPECT_EQ(narrow.Status, 0) << narrow.Err;
  EXPECT_EQ(Jq(narrow.Out, "[.count, .rules.WKupfer] | @csv"), "0,0.05");
}

}  // namespace
}  // namespace lumvek
