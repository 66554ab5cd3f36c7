#pragma once
// The captions of the standard buttons (OK, Cancel, Yes, No, Close) of our
// dialogs' button boxes and our message boxes in the program's language.
// Qt's own captions would be English unless its translation is installed; the
// program's texts come from the language chosen at start, like every other.
#include <QDialogButtonBox>
#include <QString>

class QMessageBox;
class QWidget;

namespace lumvek {

// The caption of a standard button in the current language; empty for a
// button the program does not use (Qt's caption stays).
QString StandardButtonCaption(QDialogButtonBox::StandardButton button);

// Gives each standard button of the box its caption.
void CaptionStandardButtons(QDialogButtonBox& box);
void CaptionStandardButtons(QMessageBox& box);

// A question with OK and Cancel over the parent, titled with the program
// name; true for OK.
bool AskOkCancelBox(QWidget* parent, const QString& question);

}  // namespace lumvek
