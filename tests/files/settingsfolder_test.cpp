/*
 * Checks where settings are kept and which language index applies. SettingsFolder follows an
 * absolute XDG_CONFIG_HOME, falls back to HOME/.config otherwise, and creates the folder.
 * ReadLanguageIndex reads SPRACHE.INI from a given program folder and falls back to the locale
 * through LanguageOfLocale when that file is absent. ScopedEnvironment changes an environment
 * variable for one test and restores it, so tests do not pass settings on to each other.
 */
#include "files/settingsfolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>

#include "support/fixtures.h"

namespace lumvek {
namespace {

// Sets an environment variable for the life of a test and puts back what was there.
class ScopedEnvironment {
 public:
  // Keeps the old value, if there is one, before overwriting, so the destructor can restore it.
  ScopedEnvironment(const char* name, const std::string& value) : Name(name) {
    if (const char* old = std::getenv(name)) Previous = old;
    ::setenv(name, value.c_str(), 1);
  }
  // A variable that was unset is unset again rather than set to empty, which SettingsFolder would
  // treat differently.
  ~ScopedEnvironment() {
    if (Previous) {
      ::setenv(Name, Previous->c_str(), 1);
    } else {
      ::unsetenv(Name);
    }
  }
  // Copying is forbidden, since each copy would restore the variable on its own.
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  const char* Name;
  // Empty when the variable was not set, which is distinct from a variable set to "".
  std::optional<std::string> Previous;
};

TEST(SettingsFolder, FollowsXdgConfigHomeAndCreatesTheFolder) {
  const std::string config = testing::TempPath("xdg-config");
  // Removes the folder first, so the call has to create it.
  std::filesystem::remove_all(config);
  ScopedEnvironment xdg("XDG_CONFIG_HOME", config);
  const std::string folder = SettingsFolder();
  EXPECT_EQ(folder, config + "/Lumvek60/");
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_EQ(SettingsFolder(), folder);  // an existing folder is fine
}

TEST(SettingsFolder, FallsBackToHomeWithoutAbsoluteXdgConfigHome) {
  const std::string home = testing::TempPath("home");
  ScopedEnvironment homeVariable("HOME", home);
  // Both an empty value and a relative path are ignored in favour of HOME.
  for (const char* xdg : {"", "relative/config"}) {
    SCOPED_TRACE(xdg);
    ScopedEnvironment xdgVariable("XDG_CONFIG_HOME", xdg);
    EXPECT_EQ(SettingsFolder(), home + "/.config/Lumvek60/");
  }
}

TEST(SettingsFolder, ReadsTheLanguageIndex) {
  const std::string folder = testing::TempPath("program");
  std::filesystem::create_directories(folder);
  const std::string file = folder + "/SPRACHE.INI";
  // Section and key match in any case, with CRLF or LF line ends and blanks around "=". A value
  // outside 0 to 2, a non-number, another section or an empty file gives 0, whatever the locale.
  const std::pair<const char*, int> cases[] = {
      {"[Sprache]\r\nSprache=2\r\n", 2},
      {"[SPRACHE]\nsprache = 1\n", 1},
      {"[Sprache]\nSprache=3\n", 0},
      {"[Sprache]\nSprache=-1\n", 0},
      {"[Sprache]\nSprache=eins\n", 0},
      {"[Other]\nSprache=1\n", 0},
      {"", 0},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    std::ofstream(file, std::ios::binary) << text;
    // The file decides whatever the locale says.
    EXPECT_EQ(ReadLanguageIndex(folder, "fr_FR"), expected);
    // A trailing slash on the folder gives the same result.
    EXPECT_EQ(ReadLanguageIndex(folder + "/", "en_US"), expected);
  }
  std::filesystem::remove(file);
}

TEST(SettingsFolder, TheLanguageFileDecidesAndWithoutItTheLocale) {
  const std::string folder = testing::TempPath("program-locale");
  std::filesystem::create_directories(folder);
  const std::string file = folder + "/SPRACHE.INI";
  struct Case {
    const char* Locale;
    int WithoutFile;
  };
  // Without the file, de maps to 0, fr to 2 and any other language to 1.
  const Case locales[] = {{"de_DE", 0}, {"fr_FR", 2}, {"en_US", 1}, {"ja_JP", 1}, {"C", 1}};
  for (const int inFile : {0, 1, 2}) {
    for (const Case& c : locales) {
      SCOPED_TRACE(std::string(c.Locale) + " file " + std::to_string(inFile));
      std::filesystem::remove(file);
      EXPECT_EQ(ReadLanguageIndex(folder, c.Locale), c.WithoutFile);
      EXPECT_FALSE(std::filesystem::exists(file)) << "nothing is written";
      std::ofstream(file, std::ios::binary) << "[Sprache]\nSprache=" << inFile << "\n";
      // Any valid value in the file overrides the locale.
      EXPECT_EQ(ReadLanguageIndex(folder, c.Locale), inFile);
    }
  }
  std::filesystem::remove(file);
  EXPECT_EQ(ReadLanguageIndex(folder + "/missing", "de_DE"), 0) << "a program folder that is not there";
}

TEST(SettingsFolder, TheLanguageOfALocaleName) {
  // Only the language part counts. It matches in any case and ends at _, -, . or @. Longer codes
  // such as nds, frr or def fall to 1, as do C, POSIX and "".
  const std::pair<const char*, int> cases[] = {
      {"de_DE", 0},       {"de_AT.UTF-8", 0}, {"de", 0},      {"DE_ch", 0}, {"fr_FR", 2},
      {"fr_CA.UTF-8", 2}, {"fr-BE", 2},       {"fr@euro", 2}, {"en_US", 1}, {"en_GB.UTF-8", 1},
      {"ja_JP", 1},       {"C", 1},           {"POSIX", 1},   {"", 1},      {"nds_DE", 1},
      {"frr_DE", 1},      {"def_XX", 1},
  };
  for (const auto& [name, expected] : cases) EXPECT_EQ(LanguageOfLocale(name), expected) << name;
}

}  // namespace
}  // namespace lumvek
