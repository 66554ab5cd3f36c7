// lumvek-cli's own options: the usage and the version, answered without a command.
#include <gtest/gtest.h>
#include <regex>
#include <string>

#include "support/clirunner.h"

namespace lumvek {
namespace {

using testing::RunCli;

// Reads the version from the project declaration in CMakeLists.txt under LUMVEK_SOURCE_DIR, or
// returns an empty string when the pattern is missing, which the test below treats as a failure
// instead of comparing against it.
std::string DeclaredVersion() {
  const std::string cmake = testing::FileContents(std::string(LUMVEK_SOURCE_DIR) + "/CMakeLists.txt");
  std::smatch match;
  return std::regex_search(cmake, match, std::regex(R"(project\(Lumvek VERSION ([0-9.]+))")) ? match[1].str() : "";
}

TEST(CliProgramOptions, VersionAndHelpAnswerOnStdoutWithStatus0) {
  const auto version = RunCli({"--version"});
  EXPECT_EQ(version.Status, 0);
  ASSERT_FALSE(DeclaredVersion().empty());
  EXPECT_EQ(version.Out, "lumvek-cli " + DeclaredVersion() + "\n");
  EXPECT_EQ(version.Err, "");

  // Both spellings of help must print the usage at the very start of stdout, mention --version,
  // and leave stderr empty.
  for (const char* help : {"--help", "-h"}) {
    const auto run = RunCli({help});
    EXPECT_EQ(run.Status, 0) << help;
    EXPECT_EQ(run.Out.rfind("Usage: lumvek-cli COMMAND", 0), 0u) << help;
    EXPECT_NE(run.Out.find("--version"), std::string::npos) << help;
    EXPECT_EQ(run.Err, "") << help;
  }
}

// None of these lists holds a valid command: there are no arguments, an unknown option, the word
// version without dashes, and --version after another word. Each must print the usage on stderr,
// write nothing to stdout, and exit with status 1.
TEST(CliProgramOptions, NoCommandOrAnUnknownOneShowsTheUsageWithStatus1) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{}, {"--frobnicate"}, {"version"}, {"info", "--version"}}) {
    const auto run = RunCli(args);
    EXPECT_EQ(run.Status, 1) << (args.empty() ? "" : args[0]);
    EXPECT_NE(run.Err.find("Usage: lumvek-cli"), std::string::npos);
    EXPECT_EQ(run.Out, "");
  }
}

}  // namespace
}  // namespace lumvek
