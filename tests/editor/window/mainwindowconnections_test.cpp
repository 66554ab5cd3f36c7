// Rubber bands in the real window: removing the realised ones through the
// menu (one undo step, the report of the counts), the blinking highlight of
// test mode, and the autorouter's panel.
#include <QApplication>
#include <QCheckBox>
#include <QTest>
#include <gtest/gtest.h>

#include <fstream>

#include "editor/aids/unitspinedit.h"
#include "editor/panels/autorouterpanel.h"
#include "editor/view/boardview.h"
#include "editor/window/connectioncommands.h"
#include "editor/window/mainwindow.h"
#include "files/inifile.h"
#include "geometry/padshapes.h"
#include "model/connections.h"
#include "testwindow.h"

namespace lumvek {
namespace {

// Converts millimetres to board units at 10000 per millimetre, so Mm(10, -10) gives (100000,
// -100000); the tests place everything at negative y.
PointF Mm(double x, double y) { return {float(x * 10000), float(y * 10000)}; }

// Each test gets a new window started in its own fresh folder, with a scripted asker that records
// every message the window shows.
class MainWindowConnections : public ::testing::Test {
 protected:
  void SetUp() override {
    form_ = testing::StartTestWindow(testing::FreshTestFolder("window-connections"), asker_);
    form_->show();
    // An ASSERT in SetUp stops the test before any clicks if the window never appears.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
  }
  void TearDown() override { form_.reset(); }
  // Dereferences the document's active board without a check, so each test relies on the window
  // starting with one board.
  Board& Active() { return *form_->Document().Active(); }
  Element& Add(ElementPtr e) {
    Active().Objects.push_back(std::move(e));
    return *Active().Objects.back();
  }

  std::shared_ptr<testing::ScriptedAsker> asker_ = std::make_shared<testing::ScriptedAsker>();
  std::unique_ptr<MainWindow> form_;
};

// The pads are A at (10, −10), B at (40, −10) and C at (10, −40) mm; the track runs exactly from A
// to B, so only the A–B band counts as realised.
TEST_F(MainWindowConnections, RemovingRealisedBandsReportsTheCountsAndUndoBringsThemBack) {
  // Two bands from A: to B, routed by a track, and to C, open.
  Element& a = Add(NewPad(Mm(10, -10), 8000, 3000, FormRound, LayerC1));
  Element& b = Add(NewPad(Mm(40, -10), 8000, 3000, FormRound, LayerC1));
  Element& c = Add(NewPad(Mm(10, -40), 8000, 3000, FormRound, LayerC1));
  Add(NewTrack(8000, LayerC1)).Points = {Mm(10, -10), Mm(40, -10)};
  AddConnection(a, b);
  AddConnection(a, c);
  // Elements were added straight into the list, so the window is told to refresh; the enabled
  // check just below depends on that refresh.
  form_->Host().ElementsChanged();
  QAction* remove = form_->Menu().ClearConnectionsAction;
  ASSERT_TRUE(remove->isEnabled());

  remove->trigger();
  EXPECT_FALSE(HasConnection(a, b));
  EXPECT_TRUE(HasConnection(a, c));
  ASSERT_EQ(asker_->Messages.size(), 1u);
  // The report counts one removed band (A–B) and one remaining band (A–C), and the two lines are
  // joined by a carriage return.
  EXPECT_EQ(asker_->Messages[0].Text, "1 connections (rubberbands) removed.\r1 connections (rubberbands) remaining.");
  EXPECT_EQ(Active().UndoSteps.size(), 1u);
  form_->Menu().UndoAction->trigger();
  // The board is fetched again after the undo, and A and B are looked up by index 0 and 1 because
  // they were the first two elements added.
  const Board& board = Active();
  EXPECT_TRUE(HasConnection(*board.Objects[0], *board.Objects[1])) << "undo restores the band";

  // Without bands the command is not offered.
  for (auto& e : Active().Objects) e->Connections.clear();
  // With no bands left anywhere, the refresh disables the removal command.
  form_->Host().ElementsChanged();
  EXPECT_FALSE(remove->isEnabled());
}

TEST_F(MainWindowConnections, TheHighlightBlinksOnlyInTestModeWhenTheSettingAsks) {
  Add(NewPad(Mm(10, -10), 8000, 3000, FormRound, LayerC1)).Selected = 1;
  ConnectionCommands& connections = form_->Connections();
  // Reads the view's setting on every call, so each check sees the state left by the Blink just
  // before it.
  const auto dimmed = [&] { return form_->View().DisplaySettings().DimmedSelection; };
  connections.Blink();
  EXPECT_FALSE(dimmed()) << "edit mode does not blink";
  form_->Modes().SetToolMode(ModeTest);
  // In test mode each Blink flips the highlight: dimmed, plain, then dimmed again.
  connections.Blink();
  EXPECT_TRUE(dimmed());
  connections.Blink();
  EXPECT_FALSE(dimmed());
  connections.Blink();
  ASSERT_TRUE(dimmed());
  form_->Settings().BlinkTest = false;
  connections.Blink();
  EXPECT_FALSE(dimmed()) << "switched off, the highlight stays plain";
  connections.Blink();
  EXPECT_FALSE(dimmed());
  // With the setting back on, blinking starts again with a dimmed frame.
  form_->Settings().BlinkTest = true;
  connections.Blink();
  ASSERT_TRUE(dimmed());
  form_->Modes().SetToolMode(ModeEdit);
  connections.Blink();
  EXPECT_FALSE(dimmed()) << "leaving test mode ends the blinking";
  // The selector panel asks for blinking in any mode, within the same setting.
  connections.SetSelectorAsksForBlinking(true);
  // Blinking now flips in edit mode too, until the setting is switched off or the panel's request
  // is withdrawn.
  connections.Blink();
  EXPECT_TRUE(dimmed());
  connections.Blink();
  EXPECT_FALSE(dimmed());
  form_->Settings().BlinkTest = false;
  connections.Blink();
  EXPECT_FALSE(dimmed());
  form_->Settings().BlinkTest = true;
  connections.SetSelectorAsksForBlinking(false);
  connections.Blink();
  EXPECT_FALSE(dimmed());
}

}  // namespace
}  // namespace lumvek

namespace lumvek {
namespace {

// The autorouter's panel comes with autoroute mode, and its settings are
// written when the window closes.
TEST(MainWindowAutorouter, ThePanelShowsInAutorouteModeAndItsSettingsAreKept) {
  const std::string folder = testing::FreshTestFolder("window-autorouter");
  // The INI file is written before the window starts, so its Width=5000 and Raster=0 are what the
  // panel loads; binary mode keeps the \r\n line ends unchanged.
  std::ofstream(folder + "LUMVEK60.INI", std::ios::binary) << "[AutoRouter]\r\nWidth=5000\r\nRaster=0\r\n";
  auto form = testing::StartTestWindow(folder, std::make_shared<testing::ScriptedAsker>());
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  auto* panel = form->findChild<AutorouterPanel*>("AutorouterPanel");
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->isVisible());
  form->Modes().SetToolMode(ModeAutoroute);
  EXPECT_TRUE(panel->isVisible());
  EXPECT_EQ(panel->Settings().Width, 5000);
  // Raster=0 in the file makes the panel start without following the grid.
  EXPECT_FALSE(panel->Settings().FollowGrid);
  EXPECT_EQ(panel->GridText().toStdString(), "Grid for Autoroute: 0.9 mm");
  panel->FollowGridBox->setChecked(true);
  // A grid of 2500 units is 0.25 mm at 10000 units per millimetre.
  form->View().SetGrid(2500);
  EXPECT_EQ(panel->GridText().toStdString(), "Grid for Autoroute: 0.5 mm") << "0.25 mm doubled, not above 0.9 mm";
  panel->FollowGridBox->setChecked(false);
  // A clearance of 3000 units is 0.3 mm, and it is written to the file under the key "Abstand".
  panel->ClearanceEdit->SetWorldUnits(3000);
  form->Modes().SetToolMode(ModeEdit);
  EXPECT_FALSE(panel->isVisible());
  // Closing the window is what writes the panel's settings back to the INI file.
  form->close();
  const IniFile ini = IniFile::Load(folder + "LUMVEK60.INI");
  // The defaults of −1 and true make a missing key fail these checks instead of matching by
  // chance.
  EXPECT_EQ(ini.ReadInteger("AutoRouter", "Width", -1), 5000);
  EXPECT_EQ(ini.ReadInteger("AutoRouter", "Abstand", -1), 3000);
  EXPECT_FALSE(ini.ReadFlag("AutoRouter", "Raster", true));
}

}  // namespace
}  // namespace lumvek
