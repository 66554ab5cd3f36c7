/*
 * Tests the document-level helpers that need no window: title and file-filter text, when to ask
 * about saving, shortening of recent-file captions, checks and loading before a file is opened,
 * extension handling and batch export. Files are written into the test temp folder with WriteBytes
 * and then passed to the function under test. The language index is set before any check on
 * message text, because those texts depend on it.
 */
#include "edit/documentcommands.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "files/documentwriter.h"
#include "model/boardcommands.h"
#include "model/language.h"
#include "support/fixtures.h"

namespace lumvek {
namespace {

// Writes the bytes unchanged in binary mode and replaces any file at the path; the stream closes
// when out leaves scope, so the file is complete before the caller reads it.
void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// An empty name gives the bare title, and a named document appends its full path in brackets.
TEST(DocumentCommands, TitleAndFilter) {
  EXPECT_EQ(WindowTitle(""), "Lumvek 6.0");
  EXPECT_EQ(WindowTitle("/home/a/b.lvk6"), "Lumvek 6.0 - [/home/a/b.lvk6]");
  // The filter text is compared in the language at index 1, so the index is set first.
  SetLanguageIndex(1);
  EXPECT_EQ(DocumentFileFilter(), "Layout files (*.lvk*);;All files (*.*)");
}

// The question needs both the modified flag and content. A modified document with one empty board
// asks nothing, one element makes it ask, and clearing the flag stops it. A second board counts as
// content even when no board has elements.
TEST(DocumentCommands, SaveQuestionOnlyForAModifiedDocumentWithContent) {
  LayoutDocument doc;
  NewDocument(doc, std::nullopt);
  doc.Modified = true;
  EXPECT_FALSE(SaveQuestionNeeded(doc));  // an empty single board
  doc.Active()->Objects.push_back(NewTrack(8000, LayerC1));
  EXPECT_TRUE(SaveQuestionNeeded(doc));
  doc.Modified = false;
  EXPECT_FALSE(SaveQuestionNeeded(doc));
  doc.Active()->Objects.clear();
  AddBoard(doc, {});
  EXPECT_TRUE(SaveQuestionNeeded(doc));  // two boards, modified
}

// Captions are cut to RecentCaptionLength by putting an ellipsis into the folder part while the
// file name after the last slash stays whole. When the file name alone is too long, its start is
// replaced by the ellipsis instead.
TEST(DocumentCommands, RecentFileCaptionsKeepTheFileName) {
  EXPECT_EQ(RecentFileCaption("/home/anna/board.lvk6"), "/home/anna/board.lvk6");
  const std::string caption = RecentFileCaption("/home/anna/projects/2024/amplifier/board.lvk6");
  EXPECT_EQ(caption, "/home/anna/projects/2.../board.lvk6");
  EXPECT_EQ(caption.size(), RecentCaptionLength);
  const std::string longName = RecentFileCaption("/x/a_very_long_file_name_for_a_small_board_v2.lvk6");
  EXPECT_EQ(longName, "...e_name_for_a_small_board_v2.lvk6");
  EXPECT_EQ(longName.size(), RecentCaptionLength);
  // Characters, not bytes: "ü" counts once.
  const std::string umlaut = RecentFileCaption("/home/jürgen/platinen/übungen/verstärker/netzteil.lvk6");
  // Length is counted in characters, so multi-byte letters do not shorten the kept folder part
  // more than plain ones.
  EXPECT_EQ(umlaut, "/home/jürgen/plati.../netzteil.lvk6");
}

// Each problem carries text, title and icon. A missing file gives a warning, the second file gives
// an error whose text names a version, and the third gives text that starts with the quoted path.
// A file written by EncodeDocument gives no problem.
TEST(DocumentCommands, ChecksBeforeOpening) {
  SetLanguageIndex(1);
  const std::string missing = testing::TempPath("missing.lvk6");
  auto problem = CheckDocumentToOpen(missing);
  ASSERT_TRUE(problem);
  EXPECT_EQ(problem->Text, "File not found");
  EXPECT_EQ(problem->Title, "Open");
  EXPECT_EQ(problem->Icon, MessageIcon::Warning);

  const std::string newer = testing::TempPath("newer.lvk6");
  WriteBytes(newer, {0x09, 0x33, 0xAA, 0xFF, 0, 0, 0, 0});
  problem = CheckDocumentToOpen(newer);
  ASSERT_TRUE(problem);
  EXPECT_NE(problem->Text.find("(Version 9)"), std::string::npos) << problem->Text;
  EXPECT_EQ(problem->Icon, MessageIcon::Error);

  const std::string zeros = testing::TempPath("zeros.lvk6");
  WriteBytes(zeros, {0, 0, 0, 0});
  problem = CheckDocumentToOpen(zeros);
  ASSERT_TRUE(problem);
  EXPECT_EQ(problem->Text.find("\"" + zeros + "\""), 0u) << problem->Text;

  LayoutDocument doc = testing::MakeFixtureDocument();
  const std::string good = testing::TempPath("good.lvk6");
  WriteBytes(good, EncodeDocument(doc, false));
  EXPECT_FALSE(CheckDocumentToOpen(good));
}

// Half of a valid encoding fails to load with an error. The test expects the target made by
// NewDocument to keep its single board and its empty file name.
TEST(DocumentCommands, ADamagedFileLeavesTheTargetAsItWas) {
  LayoutDocument doc = testing::MakeFixtureDocument();
  std::vector<uint8_t> bytes = EncodeDocument(doc, false);
  bytes.resize(bytes.size() / 2);
  const std::string damaged = testing::TempPath("damaged.lvk6");
  WriteBytes(damaged, bytes);
  LayoutDocument into;
  NewDocument(into, std::nullopt);
  ReadOutcome outcome;
  const auto problem = LoadDocumentFile(damaged, into, outcome);
  ASSERT_TRUE(problem);
  EXPECT_EQ(problem->Icon, MessageIcon::Error);
  EXPECT_EQ(into.Boards.size(), 1u);
  EXPECT_TRUE(into.FileName.empty());
}

// Only an exact .lvk6 ending, in any letter case, keeps the name. WithDocumentExtension replaces a
// shorter .lvk ending or appends .lvk6 when the name has none.
TEST(DocumentCommands, ExtensionChange) {
  const std::pair<const char*, bool> cases[] = {
      {"a.lvk6", false}, {"a.LVK6", false}, {"a.lvk", true}, {"a", true}, {"a.lvk6.bak", true}};
  for (const auto& [name, changes] : cases) EXPECT_EQ(NeedsExtensionChange(name), changes) << name;
  EXPECT_EQ(WithDocumentExtension("/d/a.lvk"), "/d/a.lvk6");
  EXPECT_EQ(WithDocumentExtension("/d/a"), "/d/a.lvk6");
  // The message is checked in the language at index 2, and index 1 is restored so later tests see
  // the texts they expect.
  SetLanguageIndex(2);
  EXPECT_EQ(CouldNotDeleteMessage("/d/a.lvk").Text, "Il est impossible d’effacer le fichier \"/d/a.lvk\".");
  SetLanguageIndex(1);
}

// An invalid export folder is reported with its path. With a valid folder the damaged input still
// gives a nonzero status and a message, and the folder stays empty.
TEST(DocumentCommands, BatchExportReportsEveryProblem) {
  namespace fs = std::filesystem;
  LayoutDocument doc = testing::MakeFixtureDocument();
  const std::string folder = testing::TempPath("batch-out");
  fs::create_directories(folder);
  const std::string missingFolder = testing::TempPath("no-such-folder");
  const std::string damaged = testing::TempPath("batch-damaged.lvk6");
  WriteBytes(damaged, {0x06, 0x33, 0xAA, 0xFF, 1});

  BatchExportResult result = RunBatchExport({damaged, missingFolder}, CamSettings{});
  EXPECT_NE(result.Status, 0);
  EXPECT_EQ(result.Message, "Invalid Exportpath: " + missingFolder);

  result = RunBatchExport({damaged, folder}, CamSettings{});
  EXPECT_NE(result.Status, 0);
  EXPECT_FALSE(result.Message.empty());
  EXPECT_TRUE(fs::is_empty(folder));  // nothing exported from a document that was not read
}

}  // namespace
}  // namespace lumvek
