/*
 * Runs the options dialog and the grid-hotkey dialog, reading and writing the settings held in the
 * shared window parts. ShowOptions switches to edit mode, loads the built-in and user colour
 * schemes, and gives the dialog hooks for colour picking, questions, scheme saving, live preview
 * and folder choice. When the dialog is accepted, the new values go to the unit, display, minimap,
 * icons, colour scheme, hotkey hints and autosave timer. When it is cancelled, only the previewed
 * scheme is undone.
 */
#include "editor/window/optionscommands.h"

#include <QFileDialog>
#include <QMainWindow>
#include <QTimer>

#include "edit/documentcommands.h"
#include "edit/generaloptions.h"
#include "editor/aids/programicon.h"
#include "editor/bars/toolpanel.h"
#include "editor/dialogs/gridhotkeysdialog.h"
#include "editor/dialogs/optionsdialog.h"
#include "editor/tools/toolmodecontroller.h"
#include "editor/view/boardminimap.h"
#include "editor/view/boardview.h"
#include "editor/window/windowparts.h"
#include "editor/window/windowsettings.h"
#include "files/fileerror.h"

namespace lumvek {

OptionsCommands::OptionsCommands(WindowParts& parts, QTimer& autoSaveTimer)
    : parts_(parts), autoSaveTimer_(autoSaveTimer) {}

void OptionsCommands::ShowOptions(int page) {
  if (parts_.Modes->Mode() != ModeEdit) parts_.Modes->SetToolMode(ModeEdit);
  EditorSettings& settings = parts_.Settings;
  const std::string& folder = parts_.SettingsFolder;
  Asker& asker = *parts_.UserAsker;

  // One slot more than the user schemes, so the loop runs with <= to fill indices 0 through
  // UserColourSchemeCount.
  std::array<ColourScheme, 1 + UserColourSchemeCount> schemes;
  for (int n = 0; n <= UserColourSchemeCount; ++n) schemes[n] = ChosenColourScheme(folder, n);

  OptionsDialogHooks hooks;
  hooks.PickColour = [&asker, &folder](ColourCode initial) {
    // The picker's custom colours live in COLORS.DAT: read before, written after a choice.
    std::vector<ColourCode> custom = ReadCustomColours(folder);
    const auto chosen = asker.PickColour(initial, custom);
    // A cancelled pick returns at once, so the custom colours file is only rewritten after a real
    // choice.
    if (!chosen) return chosen;
    try {
      WriteCustomColours(folder, custom);
    } catch (const FileError&) {
      // Custom colours that cannot be kept are only a convenience lost.
    }
    return chosen;
  };
  hooks.AskYesNo = [&asker](const std::string& question) {
    return asker.Ask({ProgramName(), question, MessageIcon::Question}, MessageButtons::YesNo) == Answer::Yes;
  };
  hooks.SaveScheme = [&asker, &folder](int number, const ColourScheme& scheme) {
    try {
      WriteUserColourScheme(folder, number, scheme);
    } catch (const FileError& error) {
      // The write error is shown to the user and not passed on, so the hook itself never throws.
      asker.Tell({ProgramName(), error.what(), MessageIcon::Error});
    }
  };
  // Preview changes the view directly, which is why a cancelled dialog must put parts_.Scheme
  // back.
  hooks.Preview = [this](const ColourScheme& scheme) { parts_.View().SetColourScheme(scheme); };
  hooks.ShowMessage = [&asker](const std::string& text) { asker.Tell({ProgramName(), text, MessageIcon::Warning}); };
  hooks.ChooseFolder = [this](const std::string& start) {
    return QFileDialog::getExistingDirectory(parts_.Window, QString(), QString::fromStdString(start)).toStdString();
  };

  OptionsDialog dialog(OptionsFromSettings(settings), schemes, std::move(hooks), parts_.Window);
  dialog.ShowPage(page);
  if (dialog.exec() != QDialog::Accepted) {
    parts_.View().SetColourScheme(parts_.Scheme);
    return;
  }

  // ApplyOptions writes into settings and flags the changes that need work elsewhere; the unit and
  // hotkey hints are only refreshed when flagged.
  const OptionsOutcome outcome = ApplyOptions(dialog.Values(), settings);
  if (outcome.UnitChanged) parts_.Unit.SetMil(settings.Mil);
  ApplyDisplaySettings(settings, parts_.Display);
  parts_.View().SetDisplayOptions(parts_.Display);
  parts_.MiniMap->setVisible(settings.ShowMiniMap);
  UseDesktopIconTheme(settings.DesktopIconTheme);
  // The macro tree that a changed root would reload belongs to the macro panel.
  dialog.Colours->SaveShownScheme();
  parts_.Scheme = dialog.Colours->Editing().Shown();
  parts_.View().SetColourScheme(parts_.Scheme);
  if (outcome.HotkeysChanged) parts_.Tools->SetHotkeyHints(settings.Hotkeys);
  // The crosshair reads its options from the settings when it is painted.
  autoSaveTimer_.setInterval(settings.AutoSaveTime);
  if (settings.AutoSave)
    autoSaveTimer_.start();
  else
    autoSaveTimer_.stop();
  parts_.MiniMap->update();
}

void OptionsCommands::ShowGridHotkeys() {
  GridHotkeysDialog dialog(parts_.Settings.GridHotkeys, parts_.Unit.Mil(), parts_.Window);
  // Only an accepted dialog replaces the grid hotkeys; a cancelled one leaves them as they were.
  if (dialog.exec() == QDialog::Accepted) parts_.Settings.GridHotkeys = dialog.Tags();
}

}  // namespace lumvek
