/*
 * Drives the autoroute tool through a fake host. A click on the rubber band between two SMD pads
 * routes it as one undo step. A click on the routed track turns it back into the band, and a right
 * click leaves to edit mode. The overlay test grabs blue pixels from the host's long-run callback,
 * so it sees the search window while the search runs. Two more tests check that Escape, or a
 * search that finds nothing, leaves the board, undo stack and connection as they were.
 */
#include "editor/tools/autoroutetool.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "check/routermessages.h"
#include "editor/tools/fakehost.h"
#include "geometry/padshapes.h"
#include "model/connections.h"
#include "model/language.h"
#include "render/viewstate.h"

namespace lumvek {
namespace {

using namespace lumvek::testing;

// SMD pads A (10, −10) and B (30, −10) on C2 with a rubber band between them.
struct RouteScene {
  // The pads are 1.5 mm squares 20 mm apart, so the band's middle at x = 20 mm is far from both.
  RouteScene() {
    SetLanguageIndex(1);
    host.B().Settings.ActiveLayer = LayerC2;
    host.List().push_back(NewSmdPad(Mm(10, -10), 15000, 15000, LayerC2));
    host.List().push_back(NewSmdPad(Mm(30, -10), 15000, 15000, LayerC2));
    AddConnection(*host.List()[0], *host.List()[1]);
    host.SetToolMode(ModeAutoroute);
    // The cast holds only because the mode set just above makes an AutorouteTool current.
    tool = static_cast<AutorouteTool*>(host.CurrentTool());
  }
  // Returns the list index of the first track marked as routed, or −1 when there is none.
  int RoutedTrack() {
    for (size_t i = 0; i < host.B().Objects.size(); ++i)
      if (host.B().Objects[i]->Kind == KindTrack && host.B().Objects[i]->Routed) return int(i);
    return -1;
  }
  FakeHost host;
  AutorouteTool* tool = nullptr;
};

TEST(AutorouteTool, AClickRoutesTheBandAndAClickOnTheTrackGivesItBack) {
  RouteScene s;
  EXPECT_TRUE(s.host.routerPanelShown);
  // The pointer sits 0.05 mm off the band's line, which is still close enough to hover it.
  s.host.Move(Mm(20, -10.05));
  ASSERT_TRUE(s.tool->HoveredBand());
  // The band is named by the list indices of its two pads.
  EXPECT_EQ(*s.tool->HoveredBand(), (std::pair{0, 1}));
  s.host.Click(Mm(20, -10.05));
  const int track = s.RoutedTrack();
  ASSERT_GE(track, 0) << "status " << (s.host.routerStatus.empty() ? "" : s.host.routerStatus.back());
  // Routing removes the connection from the pads; the new track takes its place.
  EXPECT_TRUE(s.host.List()[0]->Connections.empty());
  EXPECT_EQ(s.host.UndoCount(), 1u);
  // The status texts are recorded in order: analysing comes first, the outcome last.
  EXPECT_EQ(s.host.routerStatus.front(), RouterMessageText(RouterMessage::Analysing));
  EXPECT_EQ(s.host.routerStatus.back(), RouterMessageText(RouterMessage::Routed));
  EXPECT_EQ(s.host.List()[size_t(track)]->Layer, LayerC2);

  // The band is gone: the pointer over the track offers the track.
  s.host.Move(Mm(20, -10));
  EXPECT_FALSE(s.tool->HoveredBand());
  EXPECT_EQ(s.tool->HoveredTrack(), track);
  s.host.Click(Mm(20, -10));
  EXPECT_EQ(s.RoutedTrack(), -1);
  // Giving the track back restores exactly one connection, not a doubled one.
  EXPECT_TRUE(HasConnection(*s.host.List()[0], *s.host.List()[1]));
  EXPECT_EQ(s.host.List()[0]->Connections.size(), 1u);
  EXPECT_EQ(s.host.UndoCount(), 2u);
  EXPECT_EQ(s.host.routerStatus.back(), RouterMessageText(RouterMessage::Unrouted));

  // A right click leaves to edit mode and hides the router panel.
  s.host.Click(Mm(20, -20), Qt::RightButton);
  EXPECT_EQ(s.host.mode, ModeEdit);
  EXPECT_FALSE(s.host.routerPanelShown);
}

// The overlay shows the search window in blue while the search runs, and
// nothing of it once the run is over.
TEST(AutorouteTool, TheViewShowsTheSearchWindowWhileTheSearchRuns) {
  RouteScene s;
  s.host.View().SetZoom(0.002);  // 20 pixels per mm: both pads in sight
  const ViewState& view = s.host.View().View();
  const auto bluePixels = [&] {
    QImage overlay(view.ClientWidth, view.ClientHeight, QImage::Format_ARGB32_Premultiplied);
    overlay.fill(Qt::black);
    QPainter painter(&overlay);
    s.tool->PaintOverlay(painter);
    painter.end();
    std::vector<QPoint> blue;
    for (int y = 0; y < overlay.height(); ++y)
      for (int x = 0; x < overlay.width(); ++x) {
        const QColor c = overlay.pixelColor(x, y);
        // Strongly blue pixels are picked; the loose limits on red and green allow for
        // anti-aliased edges over the black base.
        if (c.blue() > 200 && c.red() < 100 && c.green() < 150) blue.push_back({x, y});
      }
    return blue;
  };
  std::vector<std::vector<QPoint>> duringRun;
  // The host calls this during the search, so each snapshot shows the overlay as it is mid-run.
  s.host.duringLongRun = [&] { duringRun.push_back(bluePixels()); };
  s.host.Click(Mm(20, -10.05));
  ASSERT_GE(s.RoutedTrack(), 0);
  ASSERT_FALSE(duringRun.empty());
  // The first window spans the two pads' cells: its frame runs through both
  // centres, to within half a routing cell (0.635 mm, 12.7 pixels).
  const std::vector<QPoint>& first = duringRun.front();
  ASSERT_FALSE(first.empty());
  const ScreenPoint a = WorldToScreen(view, Mm(10, -10)), b = WorldToScreen(view, Mm(30, -10));
  // Both extremes start outside any pixel index, so the first blue pixel sets each of them.
  int left = view.ClientWidth, right = -1;
  for (const QPoint& p : first) left = std::min(left, p.x()), right = std::max(right, p.x());
  // Pad B must be on screen; otherwise no blue pixel could reach its x.
  ASSERT_LT(b.x, view.ClientWidth);
  EXPECT_NEAR(left, a.x, 8);
  EXPECT_NEAR(right, b.x, 8);
  // Painted after the run, the overlay holds no blue.
  EXPECT_TRUE(bluePixels().empty());
}

TEST(AutorouteTool, EscapeDuringTheSearchStopsItWithoutAChange) {
  RouteScene s;
  // The host presses Escape inside the search; the count shows exactly one search was started.
  s.host.escapeDuringLongRun = true;
  s.host.Click(Mm(20, -10.05));
  EXPECT_EQ(s.host.longRuns, 1);
  EXPECT_EQ(s.RoutedTrack(), -1);
  EXPECT_EQ(s.host.UndoCount(), 0u);
  EXPECT_TRUE(HasConnection(*s.host.List()[0], *s.host.List()[1]));
  EXPECT_EQ(s.host.routerStatus.back(), RouterMessageText(RouterMessage::NotFound));
}

TEST(AutorouteTool, ARunThatFindsNothingChangesNothing) {
  RouteScene s;
  // With C1 active, the search finds no way between the C2 pads.
  s.host.B().Settings.ActiveLayer = LayerC1;  // the pads are not on the routing layer
  s.host.Click(Mm(20, -10.05));
  EXPECT_EQ(s.RoutedTrack(), -1);
  EXPECT_EQ(s.host.UndoCount(), 0u);
  // A failed run neither marks the document modified nor records an undo step.
  EXPECT_FALSE(s.host.doc.Modified);
  EXPECT_TRUE(HasConnection(*s.host.List()[0], *s.host.List()[1]));
  EXPECT_EQ(s.host.routerStatus.back(), RouterMessageText(RouterMessage::NotFound));
}

}  // namespace
}  // namespace lumvek
