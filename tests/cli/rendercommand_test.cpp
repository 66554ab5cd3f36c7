#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "files/colourschemefile.h"
#include "files/documentwriter.h"
#include "geometry/padshapes.h"
#include "model/document.h"
#include "support/clirunner.h"
#include "support/fixtures.h"
#include "support/png.h"

namespace lumvek {
namespace {

using testing::ReadPng;
using testing::RgbImage;
using testing::RunCliLine;
using testing::TempPath;

const std::string kDemo = std::string(LUMVEK_SOURCE_DIR) + "/examples/demo.lvk6";

// Colours of the standard scheme (0xBBGGRR).
constexpr uint32_t Black = 0x000000, White = 0xFFFFFF;
constexpr uint32_t CopperTop = 0xF96A1E;     // C1 (30, 106, 249)
constexpr uint32_t CopperBottom = 0x00BA00;  // C2 (0, 186, 0)

// A 10 × 10 mm board: a C1 track across and a C2 track down, crossing in the
// middle, and an SMD pad on C1 in the lower left. Rendered 100 × 100 pixels at
// zoom 0.001 from scroll 0,0, a pixel is 0.1 mm: the tracks are 10 pixels
// wide around row 50 and column 50, the pad covers pixels 15..25 × 75..85.
// The probes keep away from the 1.27 mm dot grid (every 12.7 pixels).
class CliRender : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    LayoutDocument doc;
    auto board = std::make_unique<Board>();
    board->Name = "Probe";
    board->Settings = NewBoardSettings(100000, 100000, false);
    board->Settings.ActiveLayer = LayerC1;
    auto across = NewTrack(10000, LayerC1);
    AddPoint(*across, {10000, -50000});
    AddPoint(*across, {90000, -50000});
    auto down = NewTrack(10000, LayerC2);
    AddPoint(*down, {50000, -10000});
    AddPoint(*down, {50000, -90000});
    board->Objects.push_back(std::move(across));
    board->Objects.push_back(std::move(down));
    board->Objects.push_back(NewSmdPad({20000, -80000}, 10000, 10000, LayerC1));
    doc.Boards.push_back(std::move(board));
    SaveDocument(doc, Document());
  }
  static std::string Document() { return TempPath("render-probe.lvk6"); }

  // Renders the probe board with the extra options; an invalid image on failure.
  static RgbImage Render(const std::string& options) {
    const std::string out = TempPath("render-probe.png");
    std::filesystem::remove(out);
    const auto run = RunCliLine("render " + Document() + " --png " + out + " --size 100x100 --zoom 0.001" +
                                (options.find("--scroll") == std::string::npos ? " --scroll 0,0 " : " ") + options);
    EXPECT_EQ(run.Status, 0) << run.Err;
    return ReadPng(out);
  }
};

TEST_F(CliRender, WritesAPngOfTheRequestedSize) {
  const std::string out = TempPath("render-default.png");
  ASSERT_EQ(RunCliLine("render " + kDemo + " --png " + out).Status, 0);
  const RgbImage fitted = ReadPng(out);
  ASSERT_TRUE(fitted.Valid());
  EXPECT_EQ(fitted.Width, 1600);
  EXPECT_EQ(fitted.Height, 1000);
  const std::string small = TempPath("render-small.png");
  ASSERT_EQ(RunCliLine("render " + kDemo + " --png " + small +
                       " --board 2 --size 320x200 --zoom 0.01 --scroll 100,50 --layer I1 --scheme 0 --transparent"
                       " --mask-view")
                .Status,
            0);
  const RgbImage zoomed = ReadPng(small);
  ASSERT_TRUE(zoomed.Valid());
  EXPECT_EQ(zoomed.Width, 320);
  EXPECT_EQ(zoomed.Height, 200);
}

// Each option changes what a pixel shows, as the board view would.
TEST_F(CliRender, OptionsChangeThePixelsAsTheViewDoes) {
  const std::string schemeFile = TempPath("white.dat");
  {
    std::vector<char> bytes(48, 0);  // twelve colours, all black but the background
    bytes[0] = bytes[1] = bytes[2] = char(0xFF);
    std::ofstream(schemeFile, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
  }
  const std::string userFolder = testing::CliConfigFolder() + "/Lumvek60";
  std::filesystem::create_directories(userFolder);
  std::filesystem::copy_file(schemeFile, userFolder + "/C_USER2.DAT",
                             std::filesystem::copy_options::overwrite_existing);

  const struct {
    const char* Options;
    int X, Y;
    uint32_t Expected;
    const char* What;
  } cases[] = {
      {"", 47, 47, CopperTop, "the active layer C1 lies on top where the tracks cross"},
      {"", 30, 47, CopperTop, "C1 track"},
      {"", 47, 30, CopperBottom, "C2 track"},
      {"", 5, 5, Black, "background"},
      {"", 20, 80, CopperTop, "SMD pad"},
      {"--layer C2", 47, 47, CopperBottom, "the chosen active layer C2 lies on top"},
      {"--layer 3", 47, 47, CopperBottom, "layers by number too"},
      {"--transparent", 47, 47, 0xF9FF1E, "colours add up where the tracks cross"},
      {"--transparent", 30, 47, CopperTop, "one layer alone keeps its colour"},
      {"--mask-view", 20, 80, White, "the solder-mask opening of the SMD pad"},
      {"--mask-view", 30, 47, CopperTop, "tracks have no mask opening"},
      {"--scheme 2", 5, 5, White, "user scheme 2 from the settings folder"},
      {"--scheme 2", 30, 47, Black, "its C1 colour"},
      {"--scheme 1", 5, 5, Black, "a missing user scheme falls back to the standard one"},
      {"--scheme SCHEME", 5, 5, White, "a scheme file named on the command line"},
      {"--scroll 30,0", 17, 30, CopperBottom, "scrolled 30 pixels: the C2 track moved left"},
      {"--scroll 30,0", 47, 30, Black, "and is gone from where it was"},
      {"--scroll 0,30", 30, 17, CopperTop, "scrolled 30 pixels down: the C1 track moved up"},
  };
  for (const auto& c : cases) {
    std::string options = c.Options;
    if (const size_t at = options.find("SCHEME"); at != std::string::npos) options.replace(at, 6, schemeFile);
    SCOPED_TRACE(std::string(c.Options) + ": " + c.What);
    const RgbImage image = Render(options);
    ASSERT_TRUE(image.Valid());
    EXPECT_EQ(image.At(c.X, c.Y), c.Expected) << std::hex << image.At(c.X, c.Y);
  }
  std::filesystem::remove(userFolder + "/C_USER2.DAT");
}

// --drc hatches the markers of a complete check in layer O's colour: a 0.1 mm
// track (below the 0.2 mm minimum) is marked, and not when the settings file
// switches that rule off.
TEST(CliRenderDrc, MarkersOfACompleteRunChangeThePicture) {
  const std::string path = TempPath("render-drc.lvk6");
  {
    LayoutDocument doc;
    auto board = std::make_unique<Board>();
    board->Settings = NewBoardSettings(100000, 100000, false);
    auto thin = NewTrack(1000, LayerC1);
    AddPoint(*thin, {20000, -50000});
    AddPoint(*thin, {80000, -50000});
    board->Objects.push_back(std::move(thin));
    doc.Boards.push_back(std::move(board));
    SaveDocument(doc, path);
  }
  const ColourCode outline = StandardColourScheme()[ColourOutline];
  const auto render = [&](const std::string& options) {
    const std::string out = TempPath("render-drc.png");
    std::filesystem::remove(out);
    const auto run =
        RunCliLine("render " + path + " --png " + out + " --size 100x100 --zoom 0.001 --scroll 0,0" + options);
    EXPECT_EQ(run.Status, 0) << run.Err;
    const RgbImage image = ReadPng(out);
    int marked = 0;  // outline-coloured pixels around the track (the marker reaches 0.4 mm beyond it)
    for (int y = 46; y <= 54; ++y)
      for (int x = 20; x <= 80; ++x) marked += image.Valid() && image.At(x, y) == outline ? 1 : 0;
    return marked;
  };
  EXPECT_EQ(render(""), 0);
  EXPECT_GT(render(" --drc"), 20) << "the hatch over the track's outline";

  const std::string folder = testing::CliConfigFolder() + "/Lumvek60";
  std::filesystem::create_directories(folder);
  const std::string ini = folder + "/LUMVEK60.INI";
  std::ofstream(ini) << "[DRC]\nTrackMin=0\n";
  const int withoutRule = render(" --drc");
  std::filesystem::remove(ini);
  EXPECT_EQ(withoutRule, 0) << "the rules come from the settings file";
}

TEST(CliRenderUsage, WrongUsageAndMissingBoards) {
  const std::string out = TempPath("render-bad.png");
  const struct {
    const char* arguments;
    int status;
  } cases[] = {
      {"", 1},  // no --png
      {" --png OUT --size 0x10", 1},
      {" --png OUT --size 100", 1},
      {" --png OUT --fit --zoom 0.01", 1},
      {" --png OUT --scroll 1,2", 1},  // a scroll position needs a zoom
      {" --png OUT --zoom -1", 1},
      {" --png OUT --layer X3", 1},
      {" --png OUT --board 7", 2},  // the demo has 3 boards
      {" --png OUT --scheme /nonexistent/scheme.dat", 2},
  };
  for (const auto& c : cases) {
    std::string arguments = c.arguments;
    if (const size_t at = arguments.find("OUT"); at != std::string::npos) arguments.replace(at, 3, out);
    EXPECT_EQ(RunCliLine("render " + kDemo + arguments).Status, c.status) << c.arguments;
  }
  EXPECT_EQ(RunCliLine("render /nonexistent.lvk6 --png " + out).Status, 2);
}

}  // namespace
}  // namespace lumvek
