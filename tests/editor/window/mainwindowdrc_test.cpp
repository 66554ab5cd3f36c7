// The design rule check in the real window: a run from the panel lists the
// violations of the active board, selects every line and deselects the board;
// the selected lines' markers are hatched over the frame in the outline
// layer's colour; a double click zooms to a line; showing or hiding the panel
// and entering another board clear the results; Escape stops a run.
#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QDockWidget>
#include <QKeyEvent>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "check/designrules.h"
#include "editor/aids/unitspinedit.h"
#include "editor/bars/boardtabs.h"
#include "editor/panels/drcpanel.h"
#include "editor/view/boardview.h"
#include "editor/window/drccommands.h"
#include "editor/window/mainwindow.h"
#include "files/featuresettings.h"
#include "files/inifile.h"
#include "geometry/padshapes.h"
#include "render/colourscheme.h"
#include "render/qtconvert.h"
#include "testwindow.h"

namespace lumvek {
namespace {

PointF Mm(double x, double y) { return {float(x * 10000), float(y * 10000)}; }

class MainWindowDrc : public ::testing::Test {
 protected:
  void SetUp() override {
    form_ = testing::StartTestWindow(folder_, asker_);
    panel_ = form_->findChild<DrcPanel*>();
    ASSERT_NE(panel_, nullptr);
    dock_ = form_->findChild<QDockWidget*>("DrcPanel");
    ASSERT_NE(dock_, nullptr);
    ASSERT_EQ(panel_->parentWidget(), dock_);
    // The panel is shown by the delayed start-up, which the tests wait for.
    form_->Settings().DrcPanel = true;
    form_->resize(1000, 700);
    form_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return dock_->isVisible(); }, 5000));
  }
  void TearDown() override { form_.reset(); }

  Board& Active() { return *form_->Document().Active(); }
  Element& Add(ElementPtr e) {
    Active().Objects.push_back(std::move(e));
    return *Active().Objects.back();
  }
  // A pad at (20, −20) mm whose ring is 0.15 mm (below the 0.2 mm rule) and a
  // 0.1 mm track from (100, −70) to (130, −70) mm (below the 0.2 mm rule).
  void AddViolations() {
    Add(NewPad(Mm(20, -20), 5500, 4000, FormRound, LayerC1));
    Add(NewTrack(1000, LayerC1)).Points = {Mm(100, -70), Mm(130, -70)};
    form_->Host().ElementsChanged();
  }
  void ShowPanel() {
    if (dock_->isHidden()) form_->Menu().DrcPanelAction->trigger();
    ASSERT_FALSE(dock_->isHidden());
    QApplication::processEvents();
  }
  std::vector<Violation> Expected(const RectI& area) { return CheckDesignRules(Active(), panel_->Rules(), area); }
  std::vector<std::string> ListTexts() const {
    std::vector<std::string> texts;
    for (int row = 0; row < panel_->List()->count(); ++row)
      texts.push_back(panel_->List()->item(row)->text().toStdString());
    return texts;
  }
  static std::vector<std::string> TextsOf(const std::vector<Violation>& violations) {
    std::vector<std::string> texts;
    for (const auto& v : violations) texts.push_back(v.Text);
    return texts;
  }
  const std::vector<RuleMarker>* Markers() { return form_->View().DisplaySettings().RuleMarkers; }
  // Pixels of the outline layer's colour inside a marker's rectangle on the frame just painted.
  int OutlineColourPixels(const RectI& marker) {
    BoardView& view = form_->View();
    view.Canvas()->repaint();
    const QImage frame = view.LastFrame();
    const QRgb outline = ToQColor(LayerColour(view.Colours(), LayerO)).rgb();
    const ScreenPoint a = WorldToScreen(view.View(), marker.MinX, marker.MaxY);
    const ScreenPoint b = WorldToScreen(view.View(), marker.MaxX, marker.MinY);
    int count = 0;
    for (int y = std::max(0, int(a.y) + 2); y < std::min(frame.height(), int(b.y) - 2); ++y)
      for (int x = std::max(0, int(a.x) + 2); x < std::min(frame.width(), int(b.x) - 2); ++x)
        if ((frame.pixel(x, y) & 0xFFFFFF) == (outline & 0xFFFFFF)) ++count;
    return count;
  }
  int SelectedOnBoard() {
    int n = 0;
    for (const auto& e : Active().Objects) n += e->Selected ? 1 : 0;
    return n;
  }

  std::string folder_ = testing::FreshTestFolder("window-drc");
  std::shared_ptr<testing::ScriptedAsker> asker_ = std::make_shared<testing::ScriptedAsker>();
  std::unique_ptr<MainWindow> form_;
  DrcPanel* panel_ = nullptr;
  QDockWidget* dock_ = nullptr;
};

TEST_F(MainWindowDrc, ACompleteRunListsEverythingSelectsAllLinesAndHatchesTheMarkers) {
  ShowPanel();
  AddViolations();
  Active().Objects[0]->Selected = 1;
  form_->Host().SelectionChanged();
  const auto expected = Expected(CompleteCheckArea(Active().Settings));
  ASSERT_GE(expected.size(), 2u);
  bool ring = false, track = false;
  for (const auto& v : expected) {
    ring |= v.Kind == ViolationKind::RingTooSmall;
    track |= v.Kind == ViolationKind::TrackTooThin;
  }
  ASSERT_TRUE(ring && track) << "the fixture has a thin ring and a thin track";

  QTest::mouseClick(panel_->CompleteButton(), Qt::LeftButton);
  EXPECT_EQ(ListTexts(), TextsOf(expected));
  EXPECT_EQ(panel_->SelectedRows().size(), expected.size()) << "every line is selected";
  EXPECT_EQ(panel_->Progress()->format().toStdString(), std::to_string(expected.size()) + " Entries");
  EXPECT_TRUE(panel_->SelectAllButton()->isEnabled());
  EXPECT_EQ(SelectedOnBoard(), 0) << "the run deselects the board";
  EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the hourglass is gone";

  ASSERT_NE(Markers(), nullptr);
  ASSERT_EQ(Markers()->size(), expected.size());
  const Violation& ringLine = *std::find_if(expected.begin(), expected.end(),
                                            [](const Violation& v) { return v.Kind == ViolationKind::RingTooSmall; });
  EXPECT_GT(OutlineColourPixels(ringLine.Marker), 0) << "the hatch shows in layer O's colour";

  // Only the selected lines are hatched; "select all" brings them all back.
  panel_->List()->clearSelection();
  EXPECT_EQ(Markers(), nullptr);
  EXPECT_EQ(OutlineColourPixels(ringLine.Marker), 0);
  panel_->List()->item(1)->setSelected(true);
  ASSERT_NE(Markers(), nullptr);
  ASSERT_EQ(Markers()->size(), 1u);
  EXPECT_EQ(Markers()->front().Rect, expected[1].Marker);
  EXPECT_EQ(Markers()->front().Outlines, expected[1].Outlines);
  QTest::mouseClick(panel_->SelectAllButton(), Qt::LeftButton);
  EXPECT_EQ(Markers()->size(), expected.size());

  // Results never follow edits: a deleted element leaves its line and marker.
  Active().Objects.erase(Active().Objects.begin());
  form_->Host().ElementsChanged();
  EXPECT_EQ(panel_->List()->count(), int(expected.size()));
  EXPECT_EQ(Markers()->size(), expected.size());
}

TEST_F(MainWindowDrc, ADoubleClickDeselectsTheBoardAndZoomsToTheLine) {
  ShowPanel();
  AddViolations();
  QTest::mouseClick(panel_->CompleteButton(), Qt::LeftButton);
  ASSERT_GE(panel_->List()->count(), 2);
  Active().Objects[1]->Selected = 1;
  form_->Host().SelectionChanged();

  const int row = panel_->List()->count() - 1;
  const auto expected = Expected(CompleteCheckArea(Active().Settings));
  const RectI target =
      ViolationZoomRectangle(expected[size_t(row)].Marker, Active().Settings.Width, Active().Settings.Height);
  const auto zoomed = ZoomedToObjects(form_->View().View(), target);
  ASSERT_TRUE(zoomed.has_value());
  QListWidget* list = panel_->List();
  const QRect line = list->visualItemRect(list->item(row));
  ASSERT_TRUE(list->viewport()->rect().contains(line.center())) << list->viewport()->rect().height();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, line.center());
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, line.center());

  EXPECT_EQ(SelectedOnBoard(), 0);
  EXPECT_EQ(form_->View().View().Zoom, zoomed->Zoom);
  EXPECT_EQ(form_->View().View().ScrollX, zoomed->ScrollX);
  EXPECT_EQ(form_->View().View().ScrollY, zoomed->ScrollY);
  EXPECT_TRUE(form_->View().CanZoomPrevious());
}

TEST(ViolationZoomRectangle, GrowsByTwiceTheWidthAndStaysOnTheBoard) {
  struct Case {
    RectI Marker;
    RectI Expected;
  };
  const int32_t width = 1600000, height = 1000000;
  const Case cases[] = {
      // 0.5 mm square in the middle: every side out by 1 mm.
      {{100000, -105000, 105000, -100000}, {90000, -115000, 115000, -90000}},
      // A tall marker grows by its width on the height too.
      {{100000, -200000, 102000, -100000}, {96000, -204000, 106000, -96000}},
      // At the lower left corner the board clips it.
      {{1000, -999000, 6000, -994000}, {0, -1000000, 16000, -984000}},
      // Beyond the upper right corner nothing of it stays wider than the edge.
      {{1598000, -4000, 1603000, 1000}, {1588000, -14000, 1600000, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(ViolationZoomRectangle(c.Marker, width, height), c.Expected);
}

TEST_F(MainWindowDrc, TogglingThePanelOrEnteringAnotherBoardClearsTheResults) {
  ShowPanel();
  AddViolations();
  const auto run = [&] {
    QTest::mouseClick(panel_->CompleteButton(), Qt::LeftButton);
    ASSERT_GT(panel_->List()->count(), 0);
    ASSERT_NE(Markers(), nullptr);
  };
  const auto expectCleared = [&](const char* what) {
    EXPECT_EQ(panel_->List()->count(), 0) << what;
    EXPECT_EQ(Markers(), nullptr) << what;
    EXPECT_FALSE(panel_->SelectAllButton()->isEnabled()) << what;
    EXPECT_TRUE(panel_->Progress()->format().isEmpty()) << what;
  };

  run();
  form_->Menu().DrcPanelAction->trigger();  // hidden by the menu (and the tool button)
  EXPECT_TRUE(dock_->isHidden());
  expectCleared("hidden");
  form_->Menu().DrcPanelAction->trigger();
  ASSERT_FALSE(dock_->isHidden());

  run();
  dock_->close();  // the dock's own close button
  EXPECT_TRUE(dock_->isHidden());
  expectCleared("closed");
  form_->Menu().DrcPanelAction->trigger();
  QApplication::processEvents();

  run();
  form_->Menu().CopyBoardAction->trigger();
  ASSERT_EQ(form_->Document().Boards.size(), 2u);
  expectCleared("another board");
  run();
  form_->Tabs().setCurrentIndex(0);
  ASSERT_EQ(form_->Document().ActiveBoard, 0);
  expectCleared("back to the first board");
}

TEST_F(MainWindowDrc, WindowChecksWhatTheViewShows) {
  ShowPanel();
  AddViolations();
  // Only the pad's neighbourhood on screen.
  RectI aroundPad;
  aroundPad.Include(100000, -300000);
  aroundPad.Include(300000, -100000);
  form_->View().ZoomToRectangle(aroundPad);
  const RectI visible = VisibleWorldRect(form_->View().View());
  ASSERT_LT(visible.MaxX, 1000000) << "the track is out of sight";
  const auto expected = Expected(visible);
  ASSERT_FALSE(expected.empty());
  ASSERT_LT(expected.size(), Expected(CompleteCheckArea(Active().Settings)).size());

  QTest::mouseClick(panel_->WindowButton(), Qt::LeftButton);
  EXPECT_EQ(ListTexts(), TextsOf(expected));
}

TEST_F(MainWindowDrc, EscapeStopsARunAndKeepsWhatWasFound) {
  ShowPanel();
  AddViolations();
  const auto complete = TextsOf(Expected(CompleteCheckArea(Active().Settings)));
  // The Escape waiting in the queue is seen at the first step of the run; the
  // later checks do not run.
  QCoreApplication::postEvent(form_->View().Canvas(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, {}));
  panel_->CompleteButton()->click();
  const auto found = ListTexts();
  ASSERT_LT(found.size(), complete.size());
  EXPECT_EQ(found, std::vector<std::string>(complete.begin(), complete.begin() + ptrdiff_t(found.size())))
      << "what was found is the start of a complete run";
  EXPECT_EQ(panel_->Progress()->format().toStdString(), std::to_string(found.size()) + " Entries");

  // Input reaching the window during a run is dropped, not kept for later.
  QCoreApplication::postEvent(form_->View().Canvas(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Delete, {}));
  Active().Objects[0]->Selected = 1;
  panel_->CompleteButton()->click();
  EXPECT_EQ(ListTexts(), complete);
  QApplication::processEvents();
  EXPECT_EQ(Active().Objects.size(), 2u) << "the Delete key of the run is gone";
}

TEST_F(MainWindowDrc, TheRulesAreReadAtStartAndWrittenWhenTheWindowCloses) {
  DrcSettings rules;
  rules.CopperGap = false;
  rules.CopperGapValue = 2500;
  rules.DrillMaxValue = 999900;
  rules.MaskOutsidePads = false;
  rules.SilkscreenMinValue = 1230;
  panel_->SetRules(rules);
  ASSERT_TRUE(form_->close());
  const DrcSettings stored = LoadDrcSettings(IniFile::Load(folder_ + "LUMVEK60.INI"));
  const DrcSettings expected = rules;
  EXPECT_EQ(stored, expected);

  form_ = testing::StartTestWindow(folder_, asker_);
  DrcPanel* again = form_->findChild<DrcPanel*>();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->Rules(), expected);
  EXPECT_FALSE(again->Switch(0)->isChecked());
  EXPECT_EQ(again->ValueField(0)->GetText().toStdString(), "0.25");
}

}  // namespace
}  // namespace lumvek
