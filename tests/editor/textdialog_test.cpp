/*
 * Tests the text dialog and its helpers. Values set are read back unchanged, and the quick-angle
 * buttons set the rotation. Return in the height field accepts the dialog with the thin-text
 * minimum applied. MakeDialogText appends a number to the text, and ApplyTextDialogValues keeps
 * the text's centre as the text grows.
 */
#include "editor/textdialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include "editor/aids/lumvekspinedit60.h"
#include "geometry/queries.h"
#include "model/language.h"

namespace lumvek {
namespace {

TEST(TextDialog, ValuesRoundTripAndQuickAngles) {
  SetLanguageIndex(1);
  TLinienText_Dlg dialog;
  const TTextDialogValues defaults = dialog.Values();
  EXPECT_EQ(defaults.Height, 20000);
  EXPECT_EQ(defaults.Weight, 1);
  EXPECT_EQ(defaults.Style, 1);
  EXPECT_EQ(dialog.SE_Winkel->text().toStdString(), "0°");

  // The values differ from the defaults read above, so a field that SetValues or Values drops
  // breaks the equality.
  TTextDialogValues v{"R", 15000, 2, 0, true, false, 45, true, 7};
  dialog.SetValues(v);
  EXPECT_EQ(dialog.Values(), v);
  // The quick-angle button is found by its object name and overrides the 45° set just before.
  dialog.findChild<QPushButton*>("B_W270")->click();
  EXPECT_EQ(dialog.Values().RotationDegrees, 270);
}

TEST(TextDialog, ReturnInTheHeightConfirmsWithTheLimitApplied) {
  SetLanguageIndex(1);
  TLinienText_Dlg dialog;
  dialog.SetLimitHeight(true);
  dialog.RB_Duenn->setChecked(true);
  dialog.show();
  QApplication::setActiveWindow(&dialog);
  // Key clicks only reach the height field once the window is active, hence the wait before
  // typing.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  QTest::mouseClick(dialog.SE_Hoehe->Edit(), Qt::LeftButton);
  QTest::keyClicks(dialog.SE_Hoehe->Edit(), "1.2");
  QTest::keyClick(dialog.SE_Hoehe->Edit(), Qt::Key_Return);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.Values().Height, 25000) << "thin text is at least 2.5 mm high";
}

TEST(TextDialog, MakesNumberedTextsAndEditsKeepTheirCentre) {
  TTextDialogValues v;
  v.Text = "C";
  // The last argument is appended to the text, so "C" becomes "C12".
  auto text = MakeDialogText(v, {10000, -10000}, LayerS1, 12);
  EXPECT_EQ(text->Text, "C12");
  EXPECT_EQ(text->Layer, LayerS1);
  EXPECT_FALSE(text->Strokes.empty());
  EXPECT_EQ(TextDialogValuesOf(*text).Text, "C12");

  const TPointF before = *CentreOf(*text);
  v.Text = "C12345";
  ApplyTextDialogValues(*text, v);
  const TPointF after = *CentreOf(*text);
  // The centre of the longer text may lie at most 2 world units from the old one.
  EXPECT_NEAR(after.x, before.x, 2);
  EXPECT_NEAR(after.y, before.y, 2);
}

}  // namespace
}  // namespace lumvek
