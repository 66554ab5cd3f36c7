// The message boxes of the window's asker: their buttons in the program's language.
#include "editor/window/widgetasker.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "edit/documentcommands.h"
#include "editor/window/applicationsetup.h"
#include "model/language.h"

namespace lumvek {
namespace {

std::vector<std::string> Captions(QMessageBox& box, std::initializer_list<QMessageBox::StandardButton> buttons) {
  std::vector<std::string> captions;
  for (QMessageBox::StandardButton b : buttons)
    captions.push_back(box.button(b) ? box.button(b)->text().toStdString() : "(missing)");
  return captions;
}

TEST(WidgetAsker, TheSaveQuestionAnswersInTheChosenLanguage) {
  // The Qt translation stays fixed at one language, so any change in the captions below comes from
  // the program's own texts.
  UseQtTranslation(1);  // the captions are the program's, not Qt's translation
  const struct {
    int Language;
    std::vector<std::string> Captions;
  } cases[] = {{0, {"&Ja", "&Nein", "Abbrechen"}}, {1, {"&Yes", "&No", "Cancel"}}, {2, {"&Oui", "&Non", "Annuler"}}};
  for (const auto& c : cases) {
    SetLanguageIndex(c.Language);
    const auto box = MessageBoxFor(SaveChangesQuestion(), MessageButtons::YesNoCancel, nullptr);
    EXPECT_EQ(box->windowTitle().toStdString(), "Lumvek");
    EXPECT_EQ(Captions(*box, {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}), c.Captions) << c.Language;
    const auto question = MessageBoxFor(SaveChangesQuestion(), MessageButtons::OkCancel, nullptr);
    // The OK caption is the same in all three languages, and only Cancel follows the language.
    EXPECT_EQ(Captions(*question, {QMessageBox::Ok, QMessageBox::Cancel}),
              (std::vector<std::string>{"OK", c.Captions[2]}))
        << c.Language;
  }
  // Sets English back so that later tests run with the language they expect.
  SetLanguageIndex(1);
}

}  // namespace
}  // namespace lumvek
