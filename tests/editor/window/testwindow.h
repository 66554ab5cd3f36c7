#pragma once
// A main window for tests: its own empty settings folder, English texts and a
// scripted asker, so that nothing of the user's settings is read or written
// and no modal box can stop a test.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "editor/window/mainwindow.h"
#include "model/language.h"
#include "scriptedasker.h"
#include "support/fixtures.h"

namespace lumvek::testing {

// A fresh folder under the test temporary folder, with a trailing "/".
inline std::string FreshTestFolder(const std::string& name) {
  static int run = 0;
  const std::string folder = TempPath(name + "-" + std::to_string(run++)) + "/";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

inline std::unique_ptr<MainWindow> StartTestWindow(const std::string& folder, std::shared_ptr<ScriptedAsker> asker,
                                                   const std::vector<std::string>& arguments = {}) {
  SetLanguageIndex(1);
  StartOptions options;
  options.Arguments = arguments;
  options.SettingsFolder = options.ProgramFolder = options.DocumentsFolder = folder;
  options.Language = 1;
  options.UserAsker = std::move(asker);
  return std::make_unique<MainWindow>(options);
}

}  // namespace lumvek::testing
