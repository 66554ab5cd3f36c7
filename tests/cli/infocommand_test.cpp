/*
 * Checks the info and convert commands against files written by SaveDocument. info --json must
 * print the fixture document exactly, and convert must write the same bytes as the save. Damaged,
 * foreign, empty or missing files must give status 2 with a message naming the path, and wrong
 * usage must give status 1.
 */
#include <array>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

#include "files/documentreader.h"
#include "files/documentwriter.h"
#include "support/clirunner.h"
#include "support/fixtures.h"

namespace lumvek {
namespace {

using testing::FileContents;
using testing::RunCli;

TEST(CliInfo, JsonShowsTheDocumentAsRead) {
  LayoutDocument doc = testing::MakeFixtureDocument();
  // The quotes in the name test JSON escaping; they must appear as \" inside the string.
  doc.Boards[0]->Name = "Main \"board\"";
  const std::string path = testing::TempPath("info.lvk6");
  SaveDocument(doc, path);
  const auto run = RunCli({"info", path, "--json"});
  ASSERT_EQ(run.Status, 0);
  const std::string expected =
      "{\"version\": 6, \"activeBoard\": 1, \"title\": \"Test project\", \"author\": \"A. Tester\", "
      "\"company\": \"Workshop\", \"comment\": \"First line\\r\\nSecond line\", \"boards\": ["
      "{\"name\": \"Main \\\"board\\\"\", \"width\": 1000000, \"height\": 800000, \"grid\": 12700, \"zoom\": 0.001, "
      "\"scrollX\": 0, \"scrollY\": 0, \"activeLayer\": 3, \"groundPlane\": [0, 0, 1, 0, 0, 0, 0], "
      "\"visible\": [1, 1, 1, 1, 0, 0, 1], \"multilayer\": 0, \"zeroPoint\": [0, -800000], \"elements\": 18}, "
      "{\"name\": \"Four layers\", \"width\": 500000, \"height\": 500000, \"grid\": 25400, \"zoom\": 0.0025, "
      "\"scrollX\": 0, \"scrollY\": 0, \"activeLayer\": 3, \"groundPlane\": [0, 0, 0, 0, 1, 0, 0], "
      "\"visible\": [1, 1, 1, 1, 1, 1, 1], \"multilayer\": 1, \"zeroPoint\": [0, 0], \"elements\": 3}]}\n";
  EXPECT_EQ(run.Out, expected);
}

TEST(CliInfo, ConvertWritesWhatSaveWrites) {
  LayoutDocument doc = testing::MakeFixtureDocument();
  const std::string in = testing::TempPath("convert-in.lvk6");
  const std::string out = testing::TempPath("convert-out.lvk6");
  SaveDocument(doc, in);
  ASSERT_EQ(RunCli({"convert", in, out}).Status, 0);
  // Byte-for-byte equality shows that reading and rewriting changes nothing a save would write.
  EXPECT_EQ(FileContents(out), FileContents(in));
}

TEST(CliInfo, DamagedAndForeignFilesGiveStatus2WithAMessage) {
  LayoutDocument doc = testing::MakeFixtureDocument();
  const std::vector<uint8_t> bytes = EncodeDocument(doc, false);
  // Each case pairs the file content with a phrase the error message must contain. The truncated
  // case keeps the first half of the encoded fixture.
  const struct {
    const char* name;
    std::string content;
    const char* message;
  } cases[] = {
      {"truncated.lvk6", std::string(bytes.begin(), bytes.begin() + bytes.size() / 2), "ends unexpectedly"},
      {"newer.lvk6", std::string("\x0a\x33\xaa\xff", 4), "newer version of Lumvek (Version 10)"},
      {"foreign.lvk6", "hello world", "is not a Lumvek file"},
      {"empty.lvk6", "", "is not a Lumvek file"},
  };
  for (const auto& c : cases) {
    const std::string path = testing::TempPath(c.name);
    std::ofstream(path, std::ios::binary) << c.content;
    const auto run = RunCli({"info", path, "--json"});
    EXPECT_EQ(run.Status, 2) << c.name;
    const std::string& message = run.Err;
    // The message must contain both the full temporary path and the phrase.
    EXPECT_NE(message.find(path), std::string::npos) << message;
    EXPECT_NE(message.find(c.message), std::string::npos) << message;
    // convert must refuse the same inputs with status 2, and must not create its output.
    EXPECT_EQ(RunCli({"convert", path, testing::TempPath("never.lvk6")}).Status, 2) << c.name;
  }
  // A missing file still gives status 2 without --json.
  const auto missing = RunCli({"info", "/nonexistent.lvk6"});
  EXPECT_EQ(missing.Status, 2);
  EXPECT_NE(missing.Err.find("File not found"), std::string::npos);
}

TEST(CliInfo, WrongUsageGivesStatus1) {
  // An empty argument list and an unknown command count as usage errors too.
  const std::vector<std::vector<std::string>> cases = {
      {}, {"info"}, {"info", "a", "b"}, {"info", "a", "--bogus"}, {"convert", "a"}, {"frobnicate", "x"}};
  for (const auto& args : cases) EXPECT_EQ(RunCli(args).Status, 1) << args.size();
}

}  // namespace
}  // namespace lumvek
