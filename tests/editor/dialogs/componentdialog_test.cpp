/*
 * Checks the component fields and their dialog. The free functions read a component's ID, value
 * and package from an element list into ComponentFields, compute the fields an edit changed and
 * apply those to another component. RunComponentDialog shows the dialog modally with a callback
 * for applying to other selected components; each dialog test drives the modal loop from a
 * zero-delay timer.
 */
#include "editor/dialogs/componentdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "edit/unitsetting.h"
#include "editor/aids/unitspinedit.h"
#include "geometry/padshapes.h"
#include "geometry/strokefont.h"
#include "model/language.h"

namespace lumvek {
namespace {

// Two resistors, each a pad pair with ID and value texts.
ElementList TwoComponents() {
  ElementList list;
  // Components 1 and 2 each get two round pads 20000 apart on C1. Their x offset comes from c *
  // 100000.
  for (uint16_t c : {uint16_t(1), uint16_t(2)}) {
    for (int i = 0; i < 2; ++i) {
      list.push_back(NewPad({float(c * 100000 + i * 20000), -100000}, 9000, 4000, FormRound, LayerC1));
      list.back()->Component = c;
    }
    // Form 1 is the ID text ("R1", "R2") and form 2 the value "10k", both on S1.
    for (int form : {1, 2}) {
      auto text = NewText({float(c * 100000), -80000}, form == 1 ? "R" + std::to_string(c) : "10k", 13000, 1, 1, false,
                          false, 0, LayerS1);
      text->SetRole(TextRole(form));
      text->SetTextVisible(true);
      text->Component = c;
      // Strokes are built so the texts have geometry, as placed texts do.
      BuildTextStrokes(*text);
      list.push_back(std::move(text));
    }
  }
  return list;
}

TEST(ComponentFields, ReadApplyAndChanges) {
  ElementList list = TwoComponents();
  ComponentFields f = ReadComponentFields(list, 1);
  EXPECT_EQ(f.Id, "R1");
  EXPECT_EQ(f.Value, "10k");
  EXPECT_EQ(f.Height, 13000);
  ComponentValueText(list, 1)->SetTextHeight(20000);
  // The value text now differs from the ID text's 13000, so the common height is unknown and left
  // empty.
  EXPECT_FALSE(ReadComponentFields(list, 1).Height.has_value()) << "differing heights show empty";

  ComponentFields edit = f;
  edit.ValueLayer = LayerS2;
  edit.Package = "0805";
  // Only ValueLayer and Package differ from `f`, so all other fields stay empty and applying them
  // leaves those parts of component 2 alone.
  const ComponentFields changed = ChangedFields(f, edit);
  EXPECT_FALSE(changed.Id.has_value());
  EXPECT_EQ(changed.ValueLayer, LayerS2);
  EXPECT_EQ(changed.Package, "0805");
  ASSERT_TRUE(ApplyComponentFields(list, 2, changed));
  EXPECT_EQ(ComponentValueText(list, 2)->Layer, LayerS2);
  EXPECT_TRUE(ComponentValueText(list, 2)->MirroredHorizontally()) << "a text on S2 reads mirrored";
  EXPECT_EQ(ComponentHead(list, 2)->Package, "0805");
  EXPECT_EQ(ComponentHead(list, 2)->Text, "R2");
}

class ComponentDialogTest : public ::testing::Test {
 protected:
  void SetUp() override { SetLanguageIndex(1); }
  UnitSetting unit;
  ComponentDialog dialog{unit};
  ElementList list = TwoComponents();
};

TEST_F(ComponentDialogTest, OkAppliesAndOffersTheOtherSelectedComponents) {
  for (auto& e : list) e->Selected = 1;
  // Runs inside the modal loop: edits two fields and accepts.
  QTimer::singleShot(0, &dialog, [this] {
    dialog.ValueEdit->setText("22k");
    dialog.TextWeightBox->setCurrentIndex(2);
    dialog.accept();
  });
  int asked = 0;
  // The callback counts its calls and always answers yes. One call means the user was asked once
  // about the other selected component.
  const auto outcome = RunComponentDialog(dialog, list, 1, true, [&](const QString&) { return ++asked > 0; });
  EXPECT_EQ(outcome, ComponentDialogOutcome::Applied);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(ComponentValueText(list, 1)->Text, "22k");
  EXPECT_EQ(ComponentValueText(list, 2)->Text, "22k");
  EXPECT_EQ(ComponentHead(list, 2)->TextWeight(), 2);
  EXPECT_EQ(ComponentHead(list, 2)->Text, "R2") << "unchanged fields stay";
}

TEST_F(ComponentDialogTest, CancelChangesNothingAndDisintegrateBreaksUp) {
  QTimer::singleShot(0, &dialog, [this] {
    dialog.IdEdit->setText("X");
    dialog.reject();
  });
  // The typed ID is discarded on cancel, so R1 keeps its ID text.
  EXPECT_EQ(RunComponentDialog(dialog, list, 1, true, [](const QString&) { return true; }),
            ComponentDialogOutcome::Cancelled);
  EXPECT_EQ(ComponentHead(list, 1)->Text, "R1");

  dialog.AskOkCancel = [](const QString&) { return true; };
  // AskOkCancel, set just above, confirms the break-up. Afterwards component 1 has no head, but
  // its elements stay grouped.
  QTimer::singleShot(0, &dialog, [this] { dialog.DisintegrateButton->click(); });
  EXPECT_EQ(RunComponentDialog(dialog, list, 1, true, [](const QString&) { return true; }),
            ComponentDialogOutcome::Disintegrated);
  EXPECT_EQ(ComponentHead(list, 1), nullptr);
  EXPECT_FALSE(list[0]->Groups.empty()) << "the elements stay together as a group";
}

TEST_F(ComponentDialogTest, PickAndPlaceFieldsFollowTheirSwitch) {
  dialog.SetFields(ReadComponentFields(list, 1));
  EXPECT_FALSE(dialog.RotationEdit->isEnabled());
  dialog.PickPlaceBox->setChecked(true);
  EXPECT_TRUE(dialog.RotationEdit->isEnabled());
  dialog.SetDisintegrateAvailable(false);
  EXPECT_FALSE(dialog.DisintegrateButton->isEnabled());
}

}  // namespace
}  // namespace lumvek
