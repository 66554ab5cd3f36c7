#pragma once
// What the program sets on Qt's application once it exists.

namespace lumvek {

// The application and organisation names. No application display name is
// set: Qt would append it to every window title ("Bauteil — Lumvek 6.0"),
// while the main window's title already names the program and a dialog's
// title is its own caption.
void SetUpApplication();

}  // namespace lumvek
