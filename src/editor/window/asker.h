#pragma once
// Asker: every question, message and modal dialog the main window needs from
// the user goes through this interface, so that tests answer them from a
// script instead of hanging on a modal box. WidgetAsker (widgetasker.h) shows
// the real boxes and dialogs.
#include <optional>
#include <string>

#include "edit/message.h"
#include "editor/dialogs/componentdialog.h"
#include "editor/dialogs/textdialog.h"
#include "model/boardcommands.h"
#include "model/document.h"

namespace lumvek {

class UnitSetting;

class Asker {
 public:
  virtual ~Asker() = default;

  virtual Answer Ask(const Message& message, MessageButtons buttons) = 0;
  void Tell(const Message& message) { Ask(message, MessageButtons::Ok); }

  // File dialogs; an empty result means cancelled. `filter` is a Qt name filter.
  virtual std::string OpenFileName(const std::string& title, const std::string& folder, const std::string& filter) = 0;
  virtual std::string SaveFileName(const std::string& title, const std::string& folder,
                                   const std::string& suggestedName, const std::string& filter,
                                   const std::string& defaultSuffix) = 0;

  // The new-board dialog: the request on OK, nothing on Cancel.
  virtual std::optional<NewBoardRequest> NewBoard(UnitSetting& unit, bool originTopLeft) = 0;
  // The project information dialog: OK stores the edited values and returns true.
  virtual bool AskProjectInfo(ProjectInfo& info) = 0;
  // A one-line text (the Name command, the user rotation angle): the text on
  // OK, nothing on Cancel.
  virtual std::optional<std::string> AskText(const std::string& title, const std::string& label,
                                             const std::string& initial) = 0;
  // The text dialog with the values; OK stores the edited values and returns
  // true. newText offers the numbering; limitHeight is the text-height option.
  virtual bool EditText(TextDialogValues& values, bool newText, bool limitHeight) = 0;
  // The component dialog for a component of the list (RunComponentDialog).
  virtual ComponentDialogOutcome EditComponent(UnitSetting& unit, ElementList& list, uint16_t component,
                                               bool existing) = 0;
};

}  // namespace lumvek
