#pragma once
// The pictures of the program's commands and tools. Each has a name, a
// freedesktop icon name where one fits ("document-open", "edit-undo"), and
// the program carries its own drawing of it as an SVG resource
// (":/icons/<name>.svg"), so that the set always matches itself and stays
// sharp at any scale. With the desktop's icon theme chosen, the theme's
// picture of the same name is shown where the theme has one.
#include <QIcon>
#include <QString>

namespace lumvek {

// The icon of the name. It decides where its picture comes from each time it
// is drawn, so switching the source takes effect on the next repaint.
QIcon ProgramIcon(const QString& name);

// The resource path of the program's own drawing of the name.
QString ProgramIconPath(const QString& name);

// Chooses the desktop's icon theme (true) or the program's own set (false, the
// default) for every ProgramIcon, and repaints the open windows.
void UseDesktopIconTheme(bool desktop);
bool DesktopIconThemeChosen();

// True when the name's picture comes from the desktop's theme now: the theme
// is chosen and has a picture of that name.
bool ShowsDesktopIcon(const QString& name);

// The program's own icon, for the title bar and the task bar.
QIcon ApplicationIcon();

}  // namespace lumvek
