#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>

#include "support/fixtures.h"

namespace lumvek {
namespace {

// Runs lumvek-cli with the arguments and returns its exit status.
int RunCli(const std::string& arguments) {
  const std::string command = std::string(LUMVEK_BIN_DIR) + "/lumvek-cli " + arguments + " >/dev/null 2>&1";
  const int raw = std::system(command.c_str());
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

struct PngSize {
  bool Valid = false;
  uint32_t Width = 0, Height = 0;
};

// The size from the PNG header (the signature, then the IHDR chunk).
PngSize ReadPngSize(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  unsigned char header[24] = {};
  in.read(reinterpret_cast<char*>(header), sizeof header);
  PngSize size;
  static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (!in || !std::equal(signature, signature + 8, header) || std::string(header + 12, header + 16) != "IHDR")
    return size;
  auto be = [&](int at) {
    return uint32_t(header[at]) << 24 | uint32_t(header[at + 1]) << 16 | uint32_t(header[at + 2]) << 8 | header[at + 3];
  };
  size = {true, be(16), be(20)};
  return size;
}

const std::string kDemo = std::string(LUMVEK_SOURCE_DIR) + "/examples/demo.lvk6";

TEST(CliRender, WritesAPngOfTheRequestedSize) {
  const std::string out = testing::TempPath("render-default.png");
  ASSERT_EQ(RunCli("render " + kDemo + " --png " + out), 0);
  const PngSize fitted = ReadPngSize(out);
  EXPECT_TRUE(fitted.Valid);
  EXPECT_EQ(fitted.Width, 1600u);
  EXPECT_EQ(fitted.Height, 1000u);
  const std::string small = testing::TempPath("render-small.png");
  ASSERT_EQ(RunCli("render " + kDemo + " --png " + small +
                   " --board 2 --size 320x200 --zoom 0.01 --scroll 100,50 --layer I1 --scheme 0 --transparent"
                   " --mask-view"),
            0);
  const PngSize zoomed = ReadPngSize(small);
  EXPECT_TRUE(zoomed.Valid);
  EXPECT_EQ(zoomed.Width, 320u);
  EXPECT_EQ(zoomed.Height, 200u);
}

TEST(CliRender, WrongUsageAndMissingBoards) {
  const std::string out = testing::TempPath("render-bad.png");
  const struct {
    const char* arguments;
    int status;
  } cases[] = {
      {"", 1},                                  // no --png
      {" --png OUT --size 0x10", 1},
      {" --png OUT --size 100", 1},
      {" --png OUT --fit --zoom 0.01", 1},
      {" --png OUT --scroll 1,2", 1},           // a scroll position needs a zoom
      {" --png OUT --zoom -1", 1},
      {" --png OUT --layer X3", 1},
      {" --png OUT --board 7", 2},              // the demo has 3 boards
      {" --png OUT --scheme /nonexistent/scheme.dat", 2},
  };
  for (const auto& c : cases) {
    std::string arguments = c.arguments;
    if (const size_t at = arguments.find("OUT"); at != std::string::npos) arguments.replace(at, 3, out);
    EXPECT_EQ(RunCli("render " + kDemo + arguments), c.status) << c.arguments;
  }
  EXPECT_EQ(RunCli("render /nonexistent.lvk6 --png " + out), 2);
}

}  // namespace
}  // namespace lumvek
