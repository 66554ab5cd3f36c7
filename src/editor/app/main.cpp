// lumvek: the editor. "lumvek FILE" opens a document; "lumvek FILE
// /EXPORT=FOLDER" writes its Gerber and drill files into the folder and ends
// (exit status 0 on success) without showing the window. --help and
// --version answer before any window system is touched, so they work
// without a display; an unknown option ends with the usage and status 1.
#include <QApplication>
#include <clocale>
#include <cstdio>
#include <string>
#include <vector>

#include "edit/commandline.h"
#include "editor/window/applicationsetup.h"
#include "editor/window/mainwindow.h"

namespace {

bool HasDisplay() { return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"); }

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  const lumvek::CommandLine command = lumvek::ParseCommandLine(arguments);
  if (!command.Error.empty()) {
    std::fprintf(stderr, "lumvek: %s\n\n%s", command.Error.c_str(), lumvek::UsageText().c_str());
    return 1;
  }
  if (command.Help) {
    std::fputs(lumvek::UsageText().c_str(), stdout);
    return 0;
  }
  if (command.Version) {
    std::fputs(lumvek::VersionText("lumvek").c_str(), stdout);
    return 0;
  }
  // The unattended export runs from scripts and build machines too: without
  // a display it needs no window system, and its messages go to stderr.
  if (command.ExportMode() && !HasDisplay() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");

  QApplication application(argc, argv);
  // The application adopted the user's locale for every category; numbers in
  // files, settings and the C library's formatting stay in the C format.
  std::setlocale(LC_NUMERIC, "C");
  lumvek::SetUpApplication();

  lumvek::StartOptions options;
  options.Arguments = arguments;
  options.Language = command.Language;
  lumvek::MainWindow window(options);
  if (window.ExportMode()) return window.RunCommandLineExport();
  window.show();
  return QApplication::exec();
}
