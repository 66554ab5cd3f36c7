/*
 * Drives the new-board dialog through its fields as a user would and checks the request it builds,
 * the size text it shows and when it refuses to close. The fixture shows the dialog and makes it
 * the active window so that typed keys reach its fields. It also routes ShowMessage into a list in
 * place of a message box. Lengths are in units where 10000 make a millimetre, so a width of
 * 1600000 reads as 160.00 mm.
 */
#include "editor/dialogs/newboarddialog.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "edit/unitsetting.h"
#include "editor/aids/unitspinedit.h"
#include "model/language.h"

namespace lumvek {
namespace {

// Types a value into a field as the user would and leaves it with Return.
void Type(UnitSpinEdit* field, const QString& text) {
  // The click gives the edit the keyboard focus first; the Return at the end commits the typed
  // text to the field's value.
  QTest::mouseClick(field->Edit(), Qt::LeftButton);
  QTest::keyClicks(field->Edit(), text);
  QTest::keyClick(field->Edit(), Qt::Key_Return);
}

// Looks the field up by its object name. A missing name is reported together with that name, and
// the null pointer is still handed back.
UnitSpinEdit* Field(NewBoardDialog& dialog, const char* name) {
  auto* field = dialog.findChild<UnitSpinEdit*>(name);
  EXPECT_NE(field, nullptr) << name;
  return field;
}

class NewBoardDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Language 1 gives the English texts that the expected strings are written in.
    SetLanguageIndex(1);
    // Collects every message the dialog would show, so a test can check both the text and how many
    // times it appeared.
    dialog.ShowMessage = [this](const QString& message) { messages.push_back(message.toStdString()); };
    dialog.show();
    // Without an active window the QTest key clicks would not reach the focused edit.
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  }
  std::string Size() const { return dialog.SizeText().toStdString(); }
  UnitSetting unit;
  // Declared after unit so that unit is already constructed when the dialog is given it; members
  // are built in declaration order.
  NewBoardDialog dialog{unit};
  std::vector<std::string> messages;
};

TEST_F(NewBoardDialogTest, StartsWithTheDefaultsOnTheFirstPage) {
  NewBoardRequest r = dialog.Request();
  EXPECT_EQ(r.Page, NewBoardPage::Empty);
  EXPECT_EQ(r.Name, "New board");
  EXPECT_EQ(r.Width, 1600000);
  EXPECT_EQ(r.Height, 1000000);
  EXPECT_EQ(Size(), "160.00 mm x 100.00 mm");
  // The rectangle outline adds the 20 mm distance on every side: 160 + 2 × 20 = 200 and 100 + 2 ×
  // 20 = 140.
  dialog.ShowPage(NewBoardPage::RectangleOutline);
  EXPECT_EQ(dialog.Request().Distance, 200000);
  EXPECT_EQ(Size(), "200.00 mm x 140.00 mm");
  // The round outline is square: the 100 mm diameter plus 2 × 20 mm gives 140 mm each way.
  dialog.ShowPage(NewBoardPage::RoundOutline);
  EXPECT_EQ(dialog.Request().Diameter, 1000000);
  EXPECT_EQ(Size(), "140.00 mm x 140.00 mm");
}

TEST_F(NewBoardDialogTest, AnOversizeOutlineTurnsRedAndKeepsTheDialogOpen) {
  dialog.ShowPage(NewBoardPage::RectangleOutline);
  Type(Field(dialog, "OutlineWidthEdit"), "470");
  EXPECT_TRUE(dialog.SizeTooBig()) << "470 + 2 × 20 mm is above 500 mm";
  EXPECT_EQ(Size(), "510.00 mm x 140.00 mm");
  // Accepting while the size is too big shows one message and leaves the result Rejected with the
  // dialog still visible.
  dialog.accept();
  EXPECT_EQ(messages, std::vector<std::string>{"The board is too big!"});
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_TRUE(dialog.isVisible());

  // 460 + 2 × 20 = 500 mm, the boundary value.
  Type(Field(dialog, "OutlineWidthEdit"), "460");
  EXPECT_FALSE(dialog.SizeTooBig()) << "exactly 500 mm is allowed";
  dialog.accept();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  // The accepted second attempt adds no message to the first one.
  EXPECT_EQ(messages.size(), 1u);
}

TEST_F(NewBoardDialogTest, TheEmptyWorkingSpaceIsLimitedToFiveHundredMillimetres) {
  // The field itself clamps 800 mm to 500 mm (5000000 units), so accepting raises no size message.
  Type(Field(dialog, "WidthEdit"), "800");
  EXPECT_EQ(dialog.Request().Width, 5000000);
  dialog.accept();
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(NewBoardDialogTest, TheSizeFollowsTheUnit) {
  // 160 mm / 0.0254 mm per mil = 6299.21 mil, and 100 mm gives 3937.01 mil.
  unit.SetMil(true);
  EXPECT_EQ(Size(), "6299.21 mil x 3937.01 mil");
  EXPECT_EQ(dialog.Request().Width, 1600000) << "switching the unit changes no value";
}

TEST_F(NewBoardDialogTest, ResetCarriesTheOriginOption) {
  dialog.Reset(true);
  EXPECT_TRUE(dialog.Request().OriginTopLeft);
  dialog.Reset(false);
  EXPECT_FALSE(dialog.Request().OriginTopLeft);
}

}  // namespace
}  // namespace lumvek
