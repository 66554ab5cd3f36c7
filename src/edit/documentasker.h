#pragma once
// DocumentAsker: the questions, messages and file dialogs the document
// commands need from the user. It names no widget, so the document commands
// run and are tested without a window; the editor's Asker
// (editor/window/asker.h) adds the dialogs of its own, and tests answer from a
// script instead of hanging on a modal box.
#include <optional>
#include <string>

#include "edit/message.h"
#include "model/boardcommands.h"
#include "model/document.h"

namespace lumvek {

class UnitSetting;

class DocumentAsker {
 public:
  virtual ~DocumentAsker() = default;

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
};

}  // namespace lumvek
