/*
 * Tests the editor's command-line parsing and its usage and version texts. ParseCommandLine turns
 * an argument list into a CommandLine holding the document, export folder, help, version, language
 * and error. The table covers a case-insensitive, trimmed /EXPORT=, --language given by name in
 * both forms, the first plain argument as the document, and "--" ending option parsing. The second
 * test ties ProgramVersion and VersionText to the version declared in CMakeLists.txt.
 */
#include "edit/commandline.h"

#include <gtest/gtest.h>
#include <regex>

#include "model/programversion.h"
#include "support/clirunner.h"

namespace lumvek {
namespace {

TEST(CommandLine, DocumentExportFolderAndOptions) {
  struct Case {
    std::vector<std::string> Arguments;
    std::string Document, Folder;
    bool Help = false, Version = false;
    int Language = -1;
    std::string Error = {};
  };
  // Languages map de, en, fr to 0, 1, 2, ignoring case, and -1 means none was given. An /EXPORT=
  // value is trimmed, so " /tmp/out " becomes "/tmp/out"; an empty value leaves no folder. A later
  // plain argument such as "other" does not replace the document.
  const Case cases[] = {
      {{}, "", ""},
      {{"a.lvk6"}, "a.lvk6", ""},
      {{"a.lvk6", "/EXPORT= /tmp/out "}, "a.lvk6", "/tmp/out"},
      {{"a.lvk6", "other", "/export=/y"}, "a.lvk6", "/y"},
      {{"a.lvk6", "/Export="}, "a.lvk6", ""},
      {{"/EXPORT=/x"}, "/EXPORT=/x", ""},  // the first plain argument is always the document
      {{"--help"}, "", "", true},
      {{"-h", "a.lvk6"}, "a.lvk6", "", true},
      {{"--version"}, "", "", false, true},
      {{"--language", "de", "a.lvk6"}, "a.lvk6", "", false, false, 0},
      {{"a.lvk6", "--language=FR", "/EXPORT=/o"}, "a.lvk6", "/o", false, false, 2},
      {{"--language", "en"}, "", "", false, false, 1},
      {{"--language", "it", "a.lvk6"}, "a.lvk6", "", false, false, -1, "--language needs de, en or fr, not \"it\""},
      {{"--language"}, "", "", false, false, -1, "--language needs de, en or fr, not \"\""},
      {{"--frobnicate", "a.lvk6"}, "a.lvk6", "", false, false, -1, "unknown option --frobnicate"},
      {{"--", "--help", "/EXPORT=/o"}, "--help", "/o"},  // after "--" nothing is an option
      {{"-x.lvk6"}, "-x.lvk6", ""},                      // one dash: a file name
  };
  for (const auto& c : cases) {
    std::string shown;
    for (const auto& a : c.Arguments) shown += a + " ";
    SCOPED_TRACE(shown);
    const CommandLine line = ParseCommandLine(c.Arguments);
    EXPECT_EQ(line.Document, c.Document);
    EXPECT_EQ(line.ExportFolder, c.Folder);
    // Export mode holds exactly when the folder is non-empty, so "/Export=" with no value does not
    // enter it.
    EXPECT_EQ(line.ExportMode(), !c.Folder.empty());
    EXPECT_EQ(line.Help, c.Help);
    EXPECT_EQ(line.Version, c.Version);
    EXPECT_EQ(line.Language, c.Language);
    EXPECT_EQ(line.Error, c.Error);
  }
}

TEST(CommandLine, UsageNamesEveryOptionAndTheVersionComesFromTheBuild) {
  const std::string usage = UsageText();
  for (const char* part : {"--language de|en|fr", "--help", "--version", "/EXPORT=FOLDER", "Usage: lumvek"})
    EXPECT_NE(usage.find(part), std::string::npos) << part;
  // The version is the one the project declares in its CMakeLists.txt.
  const std::string cmake = testing::FileContents(std::string(LUMVEK_SOURCE_DIR) + "/CMakeLists.txt");
  const std::regex declaration(R"(project\(Lumvek VERSION ([0-9.]+))");
  std::smatch match;
  ASSERT_TRUE(std::regex_search(cmake, match, declaration));
  EXPECT_EQ(ProgramVersion(), match[1].str());
  // VersionText joins the given program name, a space, the version and a newline.
  EXPECT_EQ(VersionText("lumvek"), "lumvek " + match[1].str() + "\n");
}

}  // namespace
}  // namespace lumvek
