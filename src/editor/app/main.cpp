// lumvek: the editor. "lumvek FILE" opens a document; "lumvek FILE
// /EXPORT=FOLDER" writes its Gerber and drill files into the folder and ends
// (exit status 0 on success) without showing the window.
#include <QApplication>
#include <clocale>
#include <string>
#include <vector>

#include "edit/documentcommands.h"
#include "editor/window/applicationsetup.h"
#include "editor/window/mainwindow.h"

namespace {

bool HasDisplay() { return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"); }

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  const bool exportMode = lumvek::ParseCommandLine(arguments).ExportMode();
  // The unattended export runs from scripts and build machines too: without
  // a display it needs no window system, and its messages go to stderr.
  if (exportMode && !HasDisplay() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");

  QApplication application(argc, argv);
  // The application adopted the user's locale for every category; numbers in
  // files, settings and the C library's formatting stay in the C format.
  std::setlocale(LC_NUMERIC, "C");
  lumvek::SetUpApplication();

  lumvek::StartOptions options;
  options.Arguments = arguments;
  lumvek::MainWindow window(options);
  if (window.ExportMode()) return window.RunCommandLineExport();
  window.show();
  return QApplication::exec();
}
