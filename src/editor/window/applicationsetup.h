#pragma once
// What the program sets on Qt's application once it exists: its names, Qt's
// own file dialogs, and Qt's translation of its standard texts in the chosen
// language.

namespace lumvek {

// The application and organisation names, the program's icon on every window,
// and Qt's widget dialogs instead of the desktop's native ones, so that the
// file dialogs speak the program's language rather than the desktop's. No
// application display name is set:
// Qt would append it to every window title ("Bauteil — Lumvek 6.0"), while
// the main window's title already names the program and a dialog's title is
// its own caption.
void SetUpApplication();

// Installs Qt's translation of its own texts (standard buttons, the file
// dialogs' labels) for the language index (0 German, 1 English, 2 French) in
// place of the one installed before. False when the translation files are
// missing: Qt's texts then stay English.
bool UseQtTranslation(int language);

}  // namespace lumvek
