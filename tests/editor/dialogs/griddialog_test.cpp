/*
 * Checks grid entry: GridValueProblem's bounds and messages per unit and language, the ordered,
 * duplicate-free user grid list, and the dialog's OK handling. GridValueProblem returns nullopt
 * for an accepted value and the message otherwise. The fixture swaps in a ShowMessage hook and
 * shows the dialog so real OK clicks can be tested.
 */
#include "editor/dialogs/griddialog.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "model/language.h"

namespace lumvek {
namespace {

TEST(GridDialog, ValuesOutsideTheBoundsAreRefusedWithTheBoundInTheChosenUnit) {
  SetLanguageIndex(1);
  const std::string atLeast = "The grid must be at least ", notExceed = "The grid must not exceed ";
  const struct {
    const char* typed;
    GridUnit unit;
    std::string problem;  // empty: accepted
  } cases[] = {
      {"0.0009", GridUnitMm, atLeast + "0.001 mm."},
      {"0.9", GridUnitMicrometre, atLeast + "1 \xC2\xB5m."},
      {"0.03", GridUnitMil, atLeast + "0.03937 mil."},
      {"0", GridUnitMm, atLeast + "0.001 mm."},
      {"10.01", GridUnitMm, notExceed + "10 mm."},
      {"10001", GridUnitMicrometre, notExceed + "10000 \xC2\xB5m."},
      {"394", GridUnitMil, notExceed + "393.7 mil."},
      // The bounds themselves, as the messages name them, are accepted.
      {"0.001", GridUnitMm, ""},
      {"1", GridUnitMicrometre, ""},
      {"0.03937", GridUnitMil, ""},
      {"10", GridUnitMm, ""},
      {"10000", GridUnitMicrometre, ""},
      {"393.7", GridUnitMil, ""},
      {" 0,635 ", GridUnitMm, ""},
      {"0.635", GridUnitMm, ""},
      {"0,5", GridUnitMm, ""},
      {"0.5", GridUnitMm, ""},
      {"79.375", GridUnitMicrometre, ""},
  };
  for (const auto& c : cases) {
    // Accepted range is 0.001 mm to 10 mm, the same as 1 to 10000 µm or 0.03937 to 393.7 mil. A
    // comma works as the decimal separator and surrounding spaces are ignored.
    const auto problem = GridValueProblem(c.typed, c.unit);
    EXPECT_EQ(problem.value_or(""), c.problem) << c.typed;
  }
  // Text that is no plain number of at most six digits is refused too.
  for (const char* bad : {"", "abc", "1.2.3", "-1", "1e-3", "1.234567"})
    EXPECT_EQ(GridValueProblem(bad, GridUnitMm).value_or(""), "Please enter a number with at most six digits.") << bad;
}

TEST(GridDialog, MessagesInEveryLanguage) {
  SetLanguageIndex(0);
  EXPECT_EQ(GridValueProblem("20", GridUnitMm).value_or(""),
            "Das Raster darf 10 mm nicht \xC3\xBC"
            "berschreiten.");
  SetLanguageIndex(2);
  EXPECT_EQ(GridValueProblem("0", GridUnitMil).value_or(""), "La grille doit \xC3\xAAtre d'au moins 0.03937 mil.");
  SetLanguageIndex(1);
}

TEST(GridDialog, UserGridsStayInOrderWithoutDuplicates) {
  // 0.5 mm, 1 mm (mm tags) and 50 mil (1.27 mm).
  const std::vector<int32_t> start{10000056, 10001005, 30000500};
  const struct {
    int32_t tag;
    int32_t selected;
    std::vector<int32_t> after;
  } cases[] = {
      {10000504, 10000504, {10000504, 10000056, 10001005, 30000500}},  // 0.05 mm first
      {20007500, 20007500, {10000056, 20007500, 10001005, 30000500}},  // 750 µm between
      {10002005, 10002005, {10000056, 10001005, 30000500, 10002005}},  // 2 mm at the end
      {20005000, 10000056, start},                                     // 500 µm = 0.5 mm exists
      {10001275, 30000500, start},                                     // 1.27 mm = 50 mil exists
  };
  for (const auto& c : cases) {
    std::vector<int32_t> grids = start;
    // AddUserGrid returns the tag now selected. A new value is inserted by size; a value equal to
    // an existing entry, even in another unit, leaves the list alone and returns that entry's tag.
    EXPECT_EQ(AddUserGrid(grids, c.tag), c.selected) << c.tag;
    EXPECT_EQ(grids, c.after) << c.tag;
  }
  std::vector<int32_t> grids = start;
  EXPECT_TRUE(RemoveUserGrid(grids, 10001005));
  EXPECT_EQ(grids, (std::vector<int32_t>{10000056, 30000500}));
  // Removing a tag that is not there returns false and changes nothing.
  EXPECT_FALSE(RemoveUserGrid(grids, 10001005));
}

class GridDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetLanguageIndex(1);
    dialog_ = std::make_unique<GridDialog>(false);
    dialog_->ShowMessage = [this](const QString& message) { messages_.push_back(message.toStdString()); };
    dialog_->show();
    // The dialog must be shown and exposed before QTest clicks its OK button.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog_.get()));
  }

  void Confirm(const QString& text, int unitIndex) {
    dialog_->ValueEdit()->setText(text);
    // Unit index 0 is mm and 1 is µm.
    dialog_->UnitBox()->setCurrentIndex(unitIndex);
    QTest::mouseClick(dialog_->OkButton(), Qt::LeftButton);
  }

  std::unique_ptr<GridDialog> dialog_;
  std::vector<std::string> messages_;
};

TEST_F(GridDialogTest, RefusedValuesKeepTheDialogOpen) {
  Confirm("0.0001", 0);
  Confirm("11", 0);
  EXPECT_EQ(messages_,
            (std::vector<std::string>{"The grid must be at least 0.001 mm.", "The grid must not exceed 10 mm."}));
  EXPECT_TRUE(dialog_->isVisible());
  // A refused value shows its message and leaves the dialog open and unanswered, with no tag.
  EXPECT_EQ(dialog_->result(), QDialog::Rejected);
  EXPECT_FALSE(dialog_->Tag().has_value());
}

TEST_F(GridDialogTest, AcceptedValueGivesItsTag) {
  Confirm("39.6875", 1);  // µm
  EXPECT_TRUE(messages_.empty());
  EXPECT_FALSE(dialog_->isVisible());
  EXPECT_EQ(dialog_->result(), QDialog::Accepted);
  EXPECT_EQ(dialog_->Tag(), 23968753);
}

TEST(GridDialog, MilModePreselectsMil) {
  // `true` makes the dialog start in mil.
  GridDialog dialog(true);
  EXPECT_EQ(dialog.UnitBox()->currentText(), "mil");
}

}  // namespace
}  // namespace lumvek
