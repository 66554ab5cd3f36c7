// The unit fields of the dialogs are as large as a field on its own: one line
// of text and the knob, not a box filling a group nor a bar across the dialog.
#include <QApplication>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "edit/unitsetting.h"
#include "editor/aids/unitspinedit.h"
#include "editor/dialogs/componentdialog.h"
#include "editor/dialogs/gerberdialog.h"
#include "editor/dialogs/newboarddialog.h"
#include "editor/dialogs/textdialog.h"
#include "files/inifile.h"
#include "model/language.h"

namespace lumvek {
namespace {

// Writes a size as text, so a failed comparison prints both dimensions in readable form.
std::string Text(QSize size) { return std::to_string(size.width()) + " x " + std::to_string(size.height()); }

// Owns the opened dialog so the field pointer stays valid until the dialog is destroyed.
struct ShownField {
  std::unique_ptr<QDialog> Dialog;
  UnitSpinEdit* Field = nullptr;
};

TEST(UnitFieldSizes, DialogFieldsKeepTheSizeOfAFieldOnItsOwn) {
  // The cases run with language 0 texts, and language 1 is set again after the loop for the tests
  // that follow.
  SetLanguageIndex(0);
  UnitSetting unit;
  IniFile settings;
  struct Case {
    const char* Name;
    bool ShowsUnit;
    // Builds a fresh dialog for each case and returns it together with the field under test.
    std::function<ShownField()> Open;
  } cases[] = {
      {"text height", false,
       [] {
         auto dialog = std::make_unique<TextDialog>();
         UnitSpinEdit* field = dialog->HeightEdit;
         return ShownField{std::move(dialog), field};
       }},
      {"component text height", true,
       [&unit] {
         auto dialog = std::make_unique<ComponentDialog>(unit);
         UnitSpinEdit* field = dialog->TextHeightEdit;
         return ShownField{std::move(dialog), field};
       }},
      {"component offset", true,
       [&unit] {
         auto dialog = std::make_unique<ComponentDialog>(unit);
         UnitSpinEdit* field = dialog->OffsetXEdit;
         return ShownField{std::move(dialog), field};
       }},
      {"new board width", true,
       [&unit] {
         auto dialog = std::make_unique<NewBoardDialog>(unit);
         auto* field = dialog->findChild<UnitSpinEdit*>("WidthEdit");
         return ShownField{std::move(dialog), field};
       }},
      {"Gerber mask offset", true,
       [&unit, &settings] {
         auto dialog = std::make_unique<GerberDialog>(settings, unit);
         UnitSpinEdit* field = dialog->MaskPadOffsetEdit;
         return ShownField{std::move(dialog), field};
       }},
  };
  for (const Case& c : cases) {
    // A field built on its own with the same unit setting gives the size that the dialog's field
    // must keep.
    UnitSpinEdit plain;
    plain.SetShowsUnit(c.ShowsUnit);
    ShownField shown = c.Open();
    ASSERT_NE(shown.Field, nullptr) << c.Name;
    shown.Dialog->show();
    // The layout fixes the field's size only once the dialog is shown, so size() is compared after
    // the window is exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(shown.Dialog.get())) << c.Name;
    // sizeHint catches a field whose own hint grew, and size() catches a layout that stretched the
    // field beyond its hint.
    EXPECT_EQ(Text(shown.Field->sizeHint()), Text(plain.sizeHint())) << c.Name;
    EXPECT_EQ(Text(shown.Field->size()), Text(plain.sizeHint())) << c.Name << ": stretched by the dialog's layout";
  }
  SetLanguageIndex(1);
}

}  // namespace
}  // namespace lumvek
