// Our dialogs' buttons speak the program's language by themselves, whether or
// not Qt's own translation is installed.
#include <QAbstractButton>
#include <QDialogButtonBox>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "edit/unitsetting.h"
#include "editor/dialogs/componentdialog.h"
#include "editor/dialogs/drilldialog.h"
#include "editor/dialogs/gerbernamesdialog.h"
#include "editor/dialogs/griddialog.h"
#include "editor/dialogs/newboarddialog.h"
#include "editor/dialogs/projectinfodialog.h"
#include "editor/dialogs/textdialog.h"
#include "editor/window/applicationsetup.h"
#include "files/inifile.h"
#include "model/language.h"

namespace lumvek {
namespace {

// A language index paired with the Cancel caption expected in it.
struct Language {
  int Index;
  const char* Cancel;
};

TEST(DialogButtons, CancelIsInTheChosenLanguage) {
  UseQtTranslation(1);  // Qt's own captions English: the dialogs' captions are their own
  UnitSetting unit;
  IniFile settings;
  // Factories, so each language builds fresh dialogs whose captions come from the language set
  // just before.
  const std::pair<const char*, std::function<std::unique_ptr<QDialog>()>> dialogs[] = {
      {"new board", [&] { return std::make_unique<NewBoardDialog>(unit); }},
      {"component", [&] { return std::make_unique<ComponentDialog>(unit); }},
      {"grid", [] { return std::make_unique<GridDialog>(false); }},
      {"project info", [] { return std::make_unique<ProjectInfoDialog>(); }},
      {"drill", [&] { return std::make_unique<DrillDialog>(settings); }},
      {"Gerber names", [&] { return std::make_unique<GerberNamesDialog>(settings); }},
      {"text", [] { return std::make_unique<TextDialog>(); }},
  };
  for (const Language& language : {Language{0, "Abbrechen"}, Language{2, "Annuler"}}) {
    SetLanguageIndex(language.Index);
    for (const auto& [name, open] : dialogs) {
      const std::unique_ptr<QDialog> dialog = open();
      const auto* box = dialog->findChild<QDialogButtonBox*>();
      ASSERT_NE(box, nullptr) << name;
      int cancels = 0;
      for (QAbstractButton* button : box->buttons()) {
        // Only reject-role buttons are counted. Each dialog must have exactly one, with '&'
        // mnemonics removed before comparing.
        if (box->buttonRole(button) != QDialogButtonBox::RejectRole) continue;
        ++cancels;
        EXPECT_EQ(button->text().remove('&').toStdString(), language.Cancel) << name;
      }
      EXPECT_EQ(cancels, 1) << name;
    }
  }
  // The language is global, so English is restored for later tests.
  SetLanguageIndex(1);
}

}  // namespace
}  // namespace lumvek
