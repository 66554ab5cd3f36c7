/*
 * Reads and writes the editor's start-up settings, colour scheme, display options and window
 * placement. ReadStartSettings fills the language, the settings and documents folders, the INI
 * file and the editor settings in parts. The other functions take those settings and folders as
 * arguments. File errors while reading or writing the INI do not escape: an unreadable file gives
 * defaults and a failed save is ignored. PlaceWindow and StoreWindowPlacement convert between the
 * stored placement and the window's geometry.
 */
#include "editor/window/windowsettings.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QStandardPaths>
#include <QWidget>
#include <algorithm>

#include "editor/window/applicationsetup.h"
#include "editor/window/windowparts.h"
#include "files/fileerror.h"
#include "files/settingsfolder.h"
#include "model/language.h"

namespace lumvek {

namespace {

constexpr const char* SettingsFileName = "LUMVEK60.INI";

std::string ProgramFolderOfExecutable() { return QCoreApplication::applicationDirPath().toStdString(); }

}  // namespace

void ReadStartSettings(const StartOptions& options, WindowParts& parts) {
  // Each start option overrides its automatic value. An empty program folder means the
  // executable's folder, and a negative language means reading the stored choice, with the system
  // locale name passed along.
  const std::string programFolder = options.ProgramFolder.empty() ? ProgramFolderOfExecutable() : options.ProgramFolder;
  parts.Language = options.Language >= 0 ? options.Language
                                         : ReadLanguageIndex(programFolder, QLocale::system().name().toStdString());
  SetLanguageIndex(parts.Language);
  UseQtTranslation(parts.Language);

  std::string& settingsFolder = parts.SettingsFolder;
  settingsFolder = options.SettingsFolder;
  if (settingsFolder.empty()) {
    try {
      settingsFolder = SettingsFolder();
    } catch (const FileError&) {
      settingsFolder = programFolder;  // as when the system cannot name the folder
    }
  }
  // A trailing slash lets the file name be appended directly. An empty folder stays empty, and the
  // file name is then a relative path.
  if (!settingsFolder.empty() && settingsFolder.back() != '/') settingsFolder += '/';
  std::string& documentsFolder = parts.DocumentsFolder;
  documentsFolder = options.DocumentsFolder;
  if (documentsFolder.empty())
    documentsFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
  // Falls back to the program folder when Qt names no documents location.
  if (documentsFolder.empty()) documentsFolder = programFolder;

  try {
    parts.Ini = IniFile::Load(settingsFolder + SettingsFileName);
  } catch (const FileError&) {
    parts.Ini = IniFile();  // an unreadable settings file gives the defaults
  }
  parts.Settings = LoadEditorSettings(parts.Ini, parts.Language, {settingsFolder, documentsFolder});
}

void SaveSettingsFile(const IniFile& ini, const std::string& settingsFolder) {
  try {
    ini.Save(settingsFolder + SettingsFileName);
  } catch (const FileError&) {
    // A settings file that cannot be written does not stop the close.
  }
}

ColourScheme LoadColourScheme(const EditorSettings& settings, const std::string& settingsFolder) {
  return ChosenColourScheme(settingsFolder, settings.ColourSchemeIndex);
}

void ApplyDisplaySettings(const EditorSettings& settings, DisplayOptions& display) {
  display.Transparent = settings.Transparent;
  display.DarkenPlanes = settings.DarkenGroundPlanes;
  display.AllPlanes = settings.ShowAllGroundPlanes;
  // Clamped to 0..2 before narrowing to a byte, so a hand-edited 7 becomes 2 and -1 becomes 0.
  display.DrillColour = static_cast<uint8_t>(std::clamp(settings.DrillHoleColour, 0, 2));
}

void PlaceWindow(QWidget& window, const WindowPlacement& w) {
  if (w.X < 0) {
    // Never placed: 1600 × 1000 centred, or maximised on a smaller screen.
    const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                          : QRect(0, 0, 1600, 1000);
    // For example, a 1920×1080 work area at the origin gives a 1600×1000 window at (160, 40),
    // while a 1366×768 screen is too small and the window is maximised.
    if (screen.width() < 1600 || screen.height() < 1000) {
      window.resize(screen.size());
      window.setWindowState(window.windowState() | Qt::WindowMaximized);
    } else {
      window.setGeometry(screen.x() + (screen.width() - 1600) / 2, screen.y() + (screen.height() - 1000) / 2, 1600,
                         1000);
    }
    return;
  }
  // A placement from a settings file edited by hand or brought from another
  // machine is kept within the desktop: no window larger than it (its pixels
  // would be allocated), and its top-left corner on it.
  const QRect desktop =
      QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->virtualGeometry() : QRect(0, 0, 1600, 1000);
  // Width and height keep at least 200 and 150 pixels and at most the desktop size. The max()
  // keeps the upper bound above the lower one on a tiny desktop, as std::clamp requires.
  const int width = std::clamp(w.Width, 200, std::max(200, desktop.width()));
  const int height = std::clamp(w.Height, 150, std::max(150, desktop.height()));
  // The left edge may go no further right than 100 pixels before the desktop's right edge, so a
  // strip of the window stays on the desktop. On a 1920-wide desktop starting at 0, X = 5000
  // becomes 1819.
  const int x = std::clamp(w.X, desktop.left(), std::max(desktop.left(), desktop.right() - 100));
  const int y = std::clamp(w.Y, desktop.top(), std::max(desktop.top(), desktop.bottom() - 100));
  window.setGeometry(x, y, width, height);
  // The normal geometry is set before maximising, so un-maximising returns to it.
  if (w.Maximised) window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

void StoreWindowPlacement(const QWidget& window, WindowPlacement& placement) {
  // Position and size are stored only for a normal window. When the window is maximised or
  // minimised, the normal geometry already in placement is kept.
  placement.Maximised = window.isMaximized();
  if (!window.isMaximized() && !window.isMinimized()) {
    const QRect g = window.geometry();
    placement.X = g.x();
    placement.Y = g.y();
    placement.Width = g.width();
    placement.Height = g.height();
  }
}

}  // namespace lumvek
