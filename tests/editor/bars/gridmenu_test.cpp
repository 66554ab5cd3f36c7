/*
 * Checks the grid menu: entry captions in both unit orders, check marks that follow the view's
 * grid, user grids added and removed through a dialog hook, and style, marking and visibility
 * switches. The fixture gives the menu pointers to its own settings fields, so the tests read
 * those fields to see what the menu wrote. AskNewGrid is fed from a queue of tags.
 * RefreshBeforeShowing has to run before texts, check marks or the Remove submenu reflect changed
 * grids or settings.
 */
#include "editor/bars/gridmenu.h"

#include <QSignalSpy>
#include <QTest>
#include <deque>
#include <gtest/gtest.h>

#include "edit/unitsetting.h"
#include "editor/bars/gridmenustyle.h"
#include "editor/view/boardview.h"
#include "model/language.h"

namespace lumvek {
namespace {

TEST(GridMenuTexts, ValueThenTheOtherUnit) {
  const struct {
    double units;
    bool mil;
    const char* text;
  } cases[] = {
      {25400, false, "2.54 mm (100 mil)"},
      {25400, true, "100 mil (2.54 mm)"},
      {396.875, false, "39.6875 \xC2\xB5m (1.5625 mil)"},
      {1000, false, "0.1 mm (3.93701 mil)"},
  };
  // Grid values use 10000 units per mm, so 25400 is 2.54 mm and 100 mil, and 1000 is 0.1 mm.
  // 396.875 gives 39.6875 µm, while 1000 still shows in mm. The other unit keeps six significant
  // digits, so 1000 / 254 gives 3.93701 mil.
  for (const auto& c : cases) EXPECT_EQ(GridEntryText(c.units, c.mil), c.text) << c.units;
  // SplitGridEntry cuts the caption into the value and the parenthesised other unit, which is what
  // the two-column drawing uses.
  const GridEntryColumns columns = SplitGridEntry(QString::fromUtf8("39.6875 \xC2\xB5m (1.5625 mil)"));
  EXPECT_EQ(columns.Value, QString::fromUtf8("39.6875 \xC2\xB5m"));
  EXPECT_EQ(columns.Other, "(1.5625 mil)");
  // The button text has no other-unit part and is padded with leading spaces, two before "2.54 mm"
  // and four before "100 mil".
  EXPECT_EQ(GridButtonText(25400, false), "  2.54 mm");
  EXPECT_EQ(GridButtonText(25400, true), "    100 mil");
}

class GridMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Language index 1 gives the English captions that every expectation below is written in.
    SetLanguageIndex(1);
    menu_ = std::make_unique<GridMenu>(view_, unit_,
                                       GridMenuSettings{&userGrids_, &hotkeys_, &visible_, &dots_, &marking_});
    // Each call takes the next queued tag. An empty queue returns nullopt, which acts like a
    // cancelled dialog.
    menu_->AskNewGrid = [this]() -> std::optional<int32_t> {
      if (answers_.empty()) return std::nullopt;
      const int32_t tag = answers_.front();
      answers_.pop_front();
      return tag;
    };
  }

  // The checked grid entries of all grid menus, as their texts.
  std::vector<std::string> Checked() const {
    std::vector<std::string> checked;
    // The filter on " (" keeps only grid entries, because checkable style items such as Lines and
    // Dots have no parenthesised unit.
    for (QMenu* menu : {static_cast<QMenu*>(menu_.get()), menu_->MetricMenu(), menu_->UserMenu()})
      for (QAction* a : menu->actions())
        if (a->isChecked() && a->text().contains(" (")) checked.push_back(a->text().toStdString());
    return checked;
  }

  std::vector<std::string> Texts(QMenu* menu) const {
    std::vector<std::string> texts;
    for (QAction* a : menu->actions())
      if (!a->isSeparator() && a->isVisible()) texts.push_back(a->text().toStdString());
    return texts;
  }

  // Returns nullptr when no action has exactly this text; the tests dereference the result
  // directly, so a missing caption fails with a crash.
  QAction* Entry(QMenu* menu, const std::string& text) const {
    for (QAction* a : menu->actions())
      if (a->text().toStdString() == text) return a;
    return nullptr;
  }

  BoardView view_;
  UnitSetting unit_;
  std::vector<int32_t> userGrids_{10000056};  // 0.5 mm
  // Nine hotkey slots, all zero.
  std::array<int32_t, 9> hotkeys_{};
  bool visible_ = true, dots_ = false;
  int marking_ = 4;
  std::unique_ptr<GridMenu> menu_;
  std::deque<int32_t> answers_;
};

TEST_F(GridMenuTest, EntriesInOrder) {
  // Entry texts are built here, not at construction.
  menu_->RefreshBeforeShowing();
  EXPECT_EQ(Texts(menu_.get()),
            (std::vector<std::string>{"39.6875 \xC2\xB5m (1.5625 mil)", "79.375 \xC2\xB5m (3.125 mil)",
                                      "158.75 \xC2\xB5m (6.25 mil)", "0.3175 mm (12.5 mil)", "0.635 mm (25 mil)",
                                      "1.27 mm (50 mil)", "2.54 mm (100 mil)", "5.08 mm (200 mil)", "Metric", "User",
                                      "Hotkeys...", "Lines", "Dots", "Grid marking", "Show grid"}));
  // The metric submenu has one visible entry per tag in MetricGridTags.
  EXPECT_EQ(Texts(menu_->MetricMenu()).size(), MetricGridTags.size());
  EXPECT_EQ(Texts(menu_->MetricMenu()).front(), "0.01 mm (0.3937 mil)");
  EXPECT_EQ(Texts(menu_->UserMenu()),
            (std::vector<std::string>{"0.5 mm (19.685 mil)", "Add new grid value...", "Remove"}));
  // In mil mode every entry leads with mil.
  unit_.SetMil(true);
  // After the unit switch, a refresh rebuilds the captions so mil leads; without it the old texts
  // would stay.
  menu_->RefreshBeforeShowing();
  EXPECT_EQ(Texts(menu_.get()).front(), "1.5625 mil (39.6875 \xC2\xB5m)");
}

TEST_F(GridMenuTest, EntriesEqualToTheGridAreChecked) {
  const struct {
    double grid;
    std::vector<std::string> checked;
  } cases[] = {
      {25400, {"2.54 mm (100 mil)"}},
      {10000, {"1 mm (39.3701 mil)"}},
      {5000, {"0.5 mm (19.685 mil)", "0.5 mm (19.685 mil)"}},  // metric and user
      {396.875, {"39.6875 \xC2\xB5m (1.5625 mil)"}},
      {12345, {}},
  };
  // The grid 5000 (0.5 mm) is both a metric entry and the fixture's user grid, so two entries are
  // checked. 12345 matches no entry, so none is.
  for (const auto& c : cases) {
    view_.SetGrid(c.grid);
    menu_->RefreshBeforeShowing();
    EXPECT_EQ(Checked(), c.checked) << c.grid;
  }
  // Choosing an entry sets the grid.
  QSignalSpy gridChanged(&view_, &BoardView::GridChanged);
  // No refresh follows, so triggering must itself move the check mark and set the view's grid,
  // emitting GridChanged once.
  Entry(menu_.get(), "0.635 mm (25 mil)")->trigger();
  EXPECT_DOUBLE_EQ(view_.Grid(), 6350);
  EXPECT_EQ(gridChanged.count(), 1);
  EXPECT_EQ(Checked(), std::vector<std::string>{"0.635 mm (25 mil)"});
}

TEST_F(GridMenuTest, UserGridsAreAddedInOrderSelectedAndRemoved) {
  // The queue gives one answer per Add click in the loop below. The fourth click finds it empty
  // and is cancelled.
  answers_ = {10002005, 20000500, 20005000};  // 2 mm, 50 µm, 500 µm
  const struct {
    std::vector<int32_t> grids;
    double grid;
  } expected[] = {
      {{10000056, 10002005}, 20000},
      {{20000500, 10000056, 10002005}, 500},
      {{20000500, 10000056, 10002005}, 5000},  // 500 µm equals the 0.5 mm entry: selected, not added
  };
  // A new grid goes in by size, not at the end: 50 µm lands before 0.5 mm. Each add also selects
  // the grid, as view_.Grid() shows.
  for (const auto& e : expected) {
    Entry(menu_->UserMenu(), "Add new grid value...")->trigger();
    EXPECT_EQ(userGrids_, e.grids);
    EXPECT_DOUBLE_EQ(view_.Grid(), e.grid);
  }
  menu_->RefreshBeforeShowing();
  EXPECT_EQ(Texts(menu_->UserMenu()),
            (std::vector<std::string>{"0.05 mm (1.9685 mil)", "0.5 mm (19.685 mil)", "2 mm (78.7402 mil)",
                                      "Add new grid value...", "Remove"}));
  EXPECT_EQ(Texts(menu_->RemoveMenu()),
            (std::vector<std::string>{"0.05 mm (1.9685 mil)", "0.5 mm (19.685 mil)", "2 mm (78.7402 mil)"}));
  // A cancelled dialog changes nothing.
  Entry(menu_->UserMenu(), "Add new grid value...")->trigger();
  EXPECT_EQ(userGrids_.size(), 3u);

  // The Remove submenu is rebuilt from userGrids_, so it is refreshed before each removal to drop
  // the entry just removed.
  for (const char* text : {"0.05 mm (1.9685 mil)", "0.5 mm (19.685 mil)", "2 mm (78.7402 mil)"}) {
    menu_->RefreshBeforeShowing();
    Entry(menu_->RemoveMenu(), text)->trigger();
  }
  EXPECT_TRUE(userGrids_.empty());
  menu_->RefreshBeforeShowing();
  EXPECT_EQ(Texts(menu_->UserMenu()), std::vector<std::string>{"Add new grid value..."});
  // With no user grids left, the Remove submenu's own action is hidden rather than left empty.
  EXPECT_FALSE(menu_->RemoveMenu()->menuAction()->isVisible());
  EXPECT_DOUBLE_EQ(view_.Grid(), 5000);  // removing an entry leaves the grid alone
}

TEST_F(GridMenuTest, StyleMarkingAndVisibilityGoToSettingsAndView) {
  // Three style triggers should give three GridStyleChanged signals, one per change.
  QSignalSpy styleChanged(menu_.get(), &GridMenu::GridStyleChanged);
  QSignalSpy hotkeys(menu_.get(), &GridMenu::GridHotkeysRequested);
  // Actions are found by object name, so these lookups do not depend on the caption language.
  menu_->findChild<QAction*>("GridDotsAction")->trigger();
  menu_->findChild<QAction*>("Marking10Action")->trigger();
  menu_->findChild<QAction*>("GridVisibleAction")->trigger();
  EXPECT_TRUE(dots_);
  EXPECT_EQ(marking_, 10);
  EXPECT_FALSE(visible_);
  EXPECT_TRUE(view_.View().DotGrid);
  EXPECT_EQ(view_.View().GridMarking, 10);
  EXPECT_FALSE(view_.View().GridVisible);
  EXPECT_EQ(styleChanged.count(), 3);
  menu_->findChild<QAction*>("MarkingOffAction")->trigger();
  menu_->findChild<QAction*>("GridLinesAction")->trigger();
  EXPECT_EQ(marking_, 0);
  EXPECT_FALSE(dots_);
  menu_->findChild<QAction*>("GridHotkeysAction")->trigger();
  EXPECT_EQ(hotkeys.count(), 1);
  // The menu shows the settings it was given.
  marking_ = 5;
  dots_ = true;
  menu_->RefreshBeforeShowing();
  EXPECT_TRUE(menu_->findChild<QAction*>("Marking5Action")->isChecked());
  EXPECT_TRUE(menu_->findChild<QAction*>("GridDotsAction")->isChecked());
  EXPECT_FALSE(menu_->findChild<QAction*>("GridLinesAction")->isChecked());
}

TEST_F(GridMenuTest, CaptionsInGerman) {
  // A new menu is built after switching language, and the index is set back to English at the end
  // because the language is global and later tests expect English captions.
  SetLanguageIndex(0);
  GridMenu menu(view_, unit_, GridMenuSettings{&userGrids_, &hotkeys_, &visible_, &dots_, &marking_});
  EXPECT_EQ(menu.findChild<QAction*>("AddUserGridAction")->text().toStdString(),
            "Neuen Rasterwert hinzuf\xC3\xBCgen...");
  EXPECT_EQ(menu.findChild<QAction*>("GridVisibleAction")->text().toStdString(), "Raster anzeigen");
  EXPECT_EQ(menu.RemoveMenu()->title().toStdString(), "Entfernen");
  SetLanguageIndex(1);
}

TEST_F(GridMenuTest, EntriesAreDrawnInTwoColumns) {
  view_.SetGrid(25400);
  menu_->RefreshBeforeShowing();
  // The menu is popped up and exposed before grab so its entries are really painted.
  menu_->popup(QPoint(10, 10));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(menu_.get()));
  const QImage image = menu_->grab().toImage();
  menu_->hide();
  // The standard grids carry a coloured strip at the left edge of each entry.
  const QRect first = menu_->actionGeometry(menu_->actions().front());
  // The strip is sampled three pixels in from the first entry's left edge.
  EXPECT_EQ(image.pixelColor(first.left() + 3, first.center().y()), QColor(0x30, 0x70, 0xE0));
  // Wide enough for the value column and the other unit.
  EXPECT_GE(first.width(), QFontMetrics(menu_->font()).horizontalAdvance("9,99999 mm") + 12 + 10 + 22 + 10);
}

}  // namespace
}  // namespace lumvek
