#pragma once
// Asker: every question, message and modal dialog the main window needs from
// the user goes through this interface, so that tests answer them from a
// script instead of hanging on a modal box. The document commands need only
// its widget-free part, DocumentAsker (edit/documentasker.h). WidgetAsker
// (widgetasker.h) shows the real boxes and dialogs.
#include <optional>
#include <string>
#include <vector>

#include "edit/documentasker.h"
#include "editor/dialogs/componentdialog.h"
#include "editor/dialogs/textdialog.h"
#include "files/colourschemefile.h"

namespace lumvek {

class Asker : public DocumentAsker {
 public:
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
  // The colour picker opened on a colour: the chosen colour, nothing on
  // Cancel. customColours are the picker's custom colours (at most
  // CustomColourCount); they come back as the user left them.
  virtual std::optional<ColourCode> PickColour(ColourCode initial, std::vector<ColourCode>& customColours) = 0;
};

}  // namespace lumvek
