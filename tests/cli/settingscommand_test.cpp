/*
 * Runs the settings command of lumvek-cli on INI files written to the temporary folder and checks
 * what it prints. The output is parsed back with IniFile, so the values are compared key by key
 * rather than as exact text; the JSON form is checked by prefix and substring. Out-of-range values
 * are shown as defaults, keys the editor ignores pass through as read, and sections absent from
 * the file appear with their defaults. The default hotkeys depend on --language. Usage errors give
 * status 1 and mention the usage; an unreadable file gives status 2 and is named in the message.
 */
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

#include "files/editorsettings.h"
#include "files/inifile.h"
#include "support/clirunner.h"
#include "support/fixtures.h"

namespace lumvek {
namespace {

using testing::RunCli;

// Writes the text unchanged in binary mode, so the line endings are exactly those given, and
// returns the path to pass to the CLI.
std::string WriteIni(const std::string& name, const std::string& text) {
  const std::string path = testing::TempPath(name);
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

TEST(CliSettings, ShowsTheValuesTheEditorUses) {
  const std::string path = WriteIni("cli-settings.ini",
                                    "[Optionen]\nFarbschema=7\nImax_CU=120\nHotkeys=ztp\nAutoUpdate=1\n"
                                    "[Update]\nLast=2026-01-01\n[Selector]\nTYP=9\n");
  const auto run = RunCli({"settings", path, "--language", "0"});
  ASSERT_EQ(run.Status, 0) << run.Err;
  const IniFile shown = IniFile::Parse(run.Out);
  // Farbschema=7 lies outside the accepted range, so the shown value is the default 0 rather than
  // 7.
  EXPECT_EQ(shown.ReadInteger("Optionen", "Farbschema", -1), 0) << "out of range: the default";
  EXPECT_EQ(shown.ReadInteger("Optionen", "Imax_CU", -1), 120);
  // The lower-case ztp comes back upper-cased and padded with underscores to 15 characters.
  EXPECT_EQ(shown.ReadString("Optionen", "Hotkeys", ""), "ZTP____________");
  EXPECT_EQ(shown.ReadString("Optionen", "AutoUpdate", ""), "1") << "keys the editor does not use stay as read";
  EXPECT_EQ(shown.ReadString("Update", "Last", ""), "2026-01-01");
  // TYP=9 is replaced by the default 0, just as Farbschema is.
  EXPECT_EQ(shown.ReadInteger("Selector", "TYP", -1), 0);
  EXPECT_EQ(shown.ReadString("Gerber", "K1", ""), "_copper_top.gbr") << "every section, defaults included";
  EXPECT_EQ(shown.ReadInteger("DRC", "WBohrMax", -1), 80000);
  EXPECT_EQ(shown.ReadInteger("Optionen", "Undo", -1), 49);

  // The language chooses the default hotkeys.
  const auto english = RunCli({"settings", WriteIni("cli-empty.ini", ""), "--language", "1"});
  EXPECT_EQ(IniFile::Parse(english.Out).ReadString("Optionen", "Hotkeys", ""), "ZTPSRQFNLCAXMVO");
  const auto german = RunCli({"settings", WriteIni("cli-empty.ini", ""), "--language", "0"});
  EXPECT_EQ(IniFile::Parse(german.Out).ReadString("Optionen", "Hotkeys", ""), "ZLPSRQFNTCAXMVO");
}

TEST(CliSettings, JsonListsSectionsAndKeysInFileOrder) {
  const std::string path = WriteIni("cli-settings-json.ini", "[Optionen]\nMIL=1\n");
  const auto run = RunCli({"settings", path, "--json", "--language", "1"});
  ASSERT_EQ(run.Status, 0) << run.Err;
  // rfind at position 0 checks a prefix: the file name, the language, and then the section read
  // from the file with its own key MIL, placed before any defaulted keys.
  EXPECT_EQ(run.Out.rfind("{\"file\": \"" + path +
                              "\", \"language\": 1, \"sections\": [{\"name\": \"Optionen\", "
                              "\"keys\": {\"MIL\": \"1\", ",
                          0),
            0u)
      << run.Out.substr(0, 200);
  // The file has no Selector section, so its three keys appear with their defaults, in this order.
  EXPECT_NE(run.Out.find("{\"name\": \"Selector\", \"keys\": {\"TYP\": \"0\", \"SORT\": \"0\", \"LAYER\": \"0\"}}"),
            std::string::npos);
}

TEST(CliSettings, ErrorsAndUsage) {
  const struct {
    std::vector<std::string> Args;
    int Status;
  } cases[] = {
      {{"settings", testing::TempPath("no-such-settings.ini")}, 2},
      {{"settings", "a.ini", "b.ini"}, 1},
      {{"settings", "--language", "3"}, 1},
      {{"settings", "--frobnicate"}, 1},
  };
  for (const auto& c : cases) {
    const auto run = RunCli(c.Args);
    EXPECT_EQ(run.Status, c.Status) << c.Args.back();
    // Status 2 means the named file could not be read, so the message must contain its name; every
    // other case is a usage error.
    if (c.Status == 2) {
      EXPECT_NE(run.Err.find("no-such-settings.ini"), std::string::npos) << run.Err;
    } else {
      EXPECT_NE(run.Err.find("Usage"), std::string::npos);
    }
  }
  // Without a file: the editor's own settings file, which need not exist.
  const auto own = RunCli({"settings"});
  EXPECT_EQ(own.Status, 0) << own.Err;
  EXPECT_NE(own.Out.find("[Optionen]"), std::string::npos);
}

}  // namespace
}  // namespace lumvek
