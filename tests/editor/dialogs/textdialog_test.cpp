/*
 * Checks the text dialog's values: the defaults, a round trip through SetValues and Values, the
 * quick angle buttons, and the minimum height applied when Return confirms. It also checks the
 * free functions that turn dialog values into a numbered text element and apply new values to an
 * element without moving its centre.
 */
#include "editor/dialogs/textdialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

#include "editor/aids/unitspinedit.h"
#include "geometry/queries.h"
#include "model/language.h"

namespace lumvek {
namespace {

TEST(TextDialog, ValuesRoundTripAndQuickAngles) {
  SetLanguageIndex(1);
  TextDialog dialog;
  const TextDialogValues defaults = dialog.Values();
  // 20000 units is 2 mm at 10000 units per millimetre.
  EXPECT_EQ(defaults.Height, 20000);
  EXPECT_EQ(defaults.Weight, 1);
  EXPECT_EQ(defaults.Style, 1);
  EXPECT_EQ(dialog.AngleEdit->text().toStdString(), "0°");

  TextDialogValues v{"R", 15000, 2, 0, true, false, 45, true, 7};
  dialog.SetValues(v);
  EXPECT_EQ(dialog.Values(), v);
  // A quick angle button replaces the rotation, here the 45 that SetValues set.
  dialog.findChild<QPushButton*>("AngleButton270")->click();
  EXPECT_EQ(dialog.Values().RotationDegrees, 270);
}

TEST(TextDialog, ReturnInTheHeightConfirmsWithTheLimitApplied) {
  SetLanguageIndex(1);
  TextDialog dialog;
  // With the height limit on and thin text chosen, the typed height is raised to a minimum.
  dialog.SetLimitHeight(true);
  dialog.ThinButton->setChecked(true);
  dialog.show();
  QApplication::setActiveWindow(&dialog);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  QTest::mouseClick(dialog.HeightEdit->Edit(), Qt::LeftButton);
  QTest::keyClicks(dialog.HeightEdit->Edit(), "1.2");
  QTest::keyClick(dialog.HeightEdit->Edit(), Qt::Key_Return);
  // Return in the height field confirms the dialog, not only the field.
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  // The typed 1.2 mm (12000 units) is raised to the 25000-unit minimum.
  EXPECT_EQ(dialog.Values().Height, 25000) << "thin text is at least 2.5 mm high";
}

TEST(TextDialog, MakesNumberedTextsAndEditsKeepTheirCentre) {
  TextDialogValues v;
  v.Text = "C";
  // The number 12 is appended to the dialog text, and the element gets strokes drawn from that
  // text.
  auto text = MakeDialogText(v, {10000, -10000}, LayerS1, 12);
  EXPECT_EQ(text->Text, "C12");
  EXPECT_EQ(text->Layer, LayerS1);
  EXPECT_FALSE(text->Strokes.empty());
  EXPECT_EQ(TextDialogValuesOf(*text).Text, "C12");

  const PointF before = *CentreOf(*text);
  v.Text = "C12345";
  // Lengthening the text keeps the element's centre within 2 units of where it was.
  ApplyTextDialogValues(*text, v);
  const PointF after = *CentreOf(*text);
  EXPECT_NEAR(after.x, before.x, 2);
  EXPECT_NEAR(after.y, before.y, 2);
}

}  // namespace
}  // namespace lumvek
