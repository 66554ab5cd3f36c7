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
  ScopedEnvironment(const char* name, const std::string& value) : Name(name) {
    if (const char* old = std::getenv(name)) Previous = old;
    ::setenv(name, value.c_str(), 1);
  }
  ~ScopedEnvironment() {
    if (Previous) {
      ::setenv(Name, Previous->c_str(), 1);
    } else {
      ::unsetenv(Name);
    }
  }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  const char* Name;
  std::optional<std::string> Previous;
};

TEST(SettingsFolder, FollowsXdgConfigHomeAndCreatesTheFolder) {
  const std::string config = testing::TempPath("xdg-config");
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
  std::filesystem::remove(file);
  EXPECT_EQ(ReadLanguageIndex(folder), 0);  // no file
  const std::pair<const char*, int> cases[] = {
      {"[Sprache]\r\nSprache=2\r\n", 2}, {"[SPRACHE]\nsprache = 1\n", 1}, {"[Sprache]\nSprache=3\n", 0},
      {"[Sprache]\nSprache=-1\n", 0},    {"[Sprache]\nSprache=eins\n", 0}, {"[Other]\nSprache=1\n", 0},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    std::ofstream(file, std::ios::binary) << text;
    EXPECT_EQ(ReadLanguageIndex(folder), expected);
    EXPECT_EQ(ReadLanguageIndex(folder + "/"), expected);
  }
}

}  // namespace
}  // namespace lumvek
