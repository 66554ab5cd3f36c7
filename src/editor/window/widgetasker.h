#pragma once
// WidgetAsker: the questions and dialogs of Asker as real message boxes and
// file dialogs. Without a display (the offscreen or minimal platform, e.g. the
// unattended export started from a script) nobody could answer a box: the
// message goes to the error output instead and the answer is the first button.
#include <QPointer>
#include <QWidget>
#include <memory>

#include "editor/window/asker.h"

class QMessageBox;

namespace lumvek {

class WidgetAsker : public Asker {
 public:
  explicit WidgetAsker(QWidget* parent = nullptr) : parent_(parent) {}

  Answer Ask(const Message& message, MessageButtons buttons) override;
  std::string OpenFileName(const std::string& title, const std::string& folder, const std::string& filter) override;
  std::string SaveFileName(const std::string& title, const std::string& folder, const std::string& suggestedName,
                           const std::string& filter, const std::string& defaultSuffix) override;
  std::optional<NewBoardRequest> NewBoard(UnitSetting& unit, bool originTopLeft) override;
  bool AskProjectInfo(ProjectInfo& info) override;
  std::optional<std::string> AskText(const std::string& title, const std::string& label,
                                     const std::string& initial) override;
  bool EditText(TextDialogValues& values, bool newText, bool limitHeight) override;
  ComponentDialogOutcome EditComponent(UnitSetting& unit, ElementList& list, uint16_t component,
                                       bool existing) override;
  std::optional<ColourCode> PickColour(ColourCode initial, std::vector<ColourCode>& customColours) override;

  // True on the platforms that show nothing to a person.
  static bool Headless();

 private:
  QPointer<QWidget> parent_;
};

// A message text with the system's "\r" line breaks as "\n".
QString MessageText(const std::string& text);

// The message box Ask shows: the message's icon, title and text, and the
// buttons with their captions in the program's language.
std::unique_ptr<QMessageBox> MessageBoxFor(const Message& message, MessageButtons buttons, QWidget* parent);

}  // namespace lumvek
