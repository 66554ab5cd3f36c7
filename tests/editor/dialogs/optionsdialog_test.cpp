// The general-settings dialog's pages and the grid hotkey dialog, driven
// through their controls with hooks in place of the modal boxes.
#include "editor/dialogs/optionsdialog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "editor/dialogs/griddialog.h"
#include "editor/dialogs/gridhotkeysdialog.h"
#include "editor/dialogs/hotkeypage.h"
#include "model/language.h"

namespace lumvek {
namespace {

using Schemes = std::array<ColourScheme, 1 + UserColourSchemeCount>;

// Stands in for every modal box of the options dialog and records what each hook was asked or
// given, so tests can script the answers and check the calls.
struct Recorder {
  std::vector<std::string> Questions;
  // Each question consumes the front answer; once the list is empty every further question is
  // answered No.
  std::vector<bool> Answers;  // answers of the Yes/No questions, in order
  std::vector<std::pair<int, ColourScheme>> Saved;
  std::vector<ColourScheme> Previews;
  std::vector<std::string> Messages;
  // The colour the picker returns; nullopt acts as a cancelled picker.
  std::optional<ColourCode> Pick;

  OptionsDialogHooks Hooks() {
    OptionsDialogHooks hooks;
    hooks.PickColour = [this](ColourCode) { return Pick; };
    hooks.AskYesNo = [this](const std::string& question) {
      Questions.push_back(question);
      // The answer is read before the erase, and both steps check for an empty list so that
      // running out of answers is not an error.
      const bool answer = !Answers.empty() && Answers.front();
      if (!Answers.empty()) Answers.erase(Answers.begin());
      return answer;
    };
    hooks.SaveScheme = [this](int number, const ColourScheme& scheme) { Saved.emplace_back(number, scheme); };
    hooks.Preview = [this](const ColourScheme& scheme) { Previews.push_back(scheme); };
    hooks.ShowMessage = [this](const std::string& text) { Messages.push_back(text); };
    return hooks;
  }
};

// setCurrentIndex alone does not emit activated, which Qt only sends for user choices, so the
// signal is emitted by hand to run the page's choice handling.
void ChooseScheme(ColourPage& page, int number) {
  page.SchemeBox()->setCurrentIndex(number);
  emit page.SchemeBox()->activated(number);
}

TEST(OptionsDialog, PagesInTheTreeAndTheValuesTheControlsShow) {
  SetLanguageIndex(1);
  GeneralOptions values;
  // One letter per tool in a fixed order, so the hotkey page has a non-empty setting to show.
  values.Hotkeys = "ZTPSRQFNLCAXMVO";
  values.UndoDepth = 12;
  values.AutoSaveMinutes = 7;
  values.GerberFolder = "/gerber";
  Recorder recorder;
  // Every scheme is default-constructed here, since this test looks only at the general pages.
  OptionsDialog dialog(values, Schemes{}, recorder.Hooks());
  const char* const names[] = {"General settings", "Undo-Depth"};
  // The tree holds one top-level item per page, and each item's index is the page number that
  // ShowPage and CurrentPage use.
  EXPECT_EQ(dialog.PageTree()->topLevelItemCount(), OptionsPageCount);
  EXPECT_EQ(dialog.PageTree()->topLevelItem(0)->text(0).toStdString(), names[0]);
  EXPECT_EQ(dialog.PageTree()->topLevelItem(UndoPage)->text(0).toStdString(), names[1]);
  const char* const all[] = {"General settings", "Colors",     "Working-Directories",
                             "Macro-Directory",  "Undo-Depth", "Imax",
                             "Hotkeys",          "Crosshair",  "AutoSave"};
  for (int page = 0; page < OptionsPageCount; ++page) {
    EXPECT_EQ(dialog.PageTree()->topLevelItem(page)->text(0).toStdString(), all[page]);
    dialog.ShowPage(page);
    EXPECT_EQ(dialog.CurrentPage(), page);
  }
  // Selecting a tree item switches the page as ShowPage does.
  dialog.PageTree()->setCurrentItem(dialog.PageTree()->topLevelItem(ImaxPage));
  EXPECT_EQ(dialog.CurrentPage(), ImaxPage);

  // Values() is built from the controls, so an untouched dialog must hand back exactly the values
  // it was given.
  EXPECT_EQ(dialog.Values(), values) << "unchanged controls give the values back";
  EXPECT_EQ(dialog.UndoDepthSpin->value(), 12);
  EXPECT_EQ(dialog.AutoSaveMinutesSpin->value(), 7);
  EXPECT_EQ(dialog.AutoSaveMinutesSpin->maximum(), 60);
  EXPECT_EQ(dialog.CopperThicknessSpin->maximum(), 299);

  // Each control below changes the matching field in expected, and no other field changes.
  dialog.MilButton->setChecked(true);
  dialog.DrillColourBox->setCurrentIndex(1);
  dialog.CheckBox(&GeneralOptions::TestFollowsRubberBands)->setChecked(true);
  dialog.CheckBox(&GeneralOptions::AutoSave)->setChecked(true);
  dialog.CheckBox(&GeneralOptions::CrosshairBigText)->setChecked(true);
  dialog.WhiteBoxButton->setChecked(true);
  dialog.GerberFolderEdit->setText("/other");
  dialog.UndoDepthSpin->setValue(3);
  dialog.TemperatureRiseSpin->setValue(40);
  GeneralOptions expected = values;
  expected.Mil = true;
  expected.DrillHoleColour = 1;
  expected.TestFollowsRubberBands = true;
  expected.AutoSave = true;
  expected.CrosshairBigText = true;
  // Checking the white-box radio button clears the black-box option, because the two buttons are
  // exclusive.
  expected.CrosshairBlackBox = false;
  expected.GerberFolder = "/other";
  expected.UndoDepth = 3;
  expected.TemperatureRise = 40;
  EXPECT_EQ(dialog.Values(), expected);
  // CheckBox returns null for an option that has no box on any page, while Values() still carries
  // that option through.
  EXPECT_EQ(dialog.CheckBox(&GeneralOptions::CtrlToCapture), nullptr) << "kept, but never shown";
}

// Every caption the settings file's keys are known by in the dialog.
TEST(OptionsDialog, EveryCaptionIsShown) {
  SetLanguageIndex(1);
  Recorder recorder;
  OptionsDialog dialog(GeneralOptions{}, Schemes{}, recorder.Hooks());
  QStringList shown;
  // Gathers the texts of every label and button on every page, including the pages that are not
  // shown.
  for (auto* label : dialog.findChildren<QLabel*>()) shown << label->text();
  for (auto* button : dialog.findChildren<QAbstractButton*>()) shown << button->text();
  const char* const captions[] = {
      "Activate AutoSave",
      "Interval:",
      "Color scheme:",
      "Show Board-Zoom",
      "Copper-Thickness in \xC2\xB5m:",
      "Temperature enhance in \xC2\xB0"
      "C:",
      "Drillings:",
      "Blinking TEST mode",
      "Consider connections (rubberbands) in TEST mode",
      "Limit text height (track width min. 0.15 mm)",
      "Component ID and value always readable after rotating",
      "Optimize nodes of a track automatically",
      "Origin top/left (instead of bottom/left)",
      "Double-click takes size parameter of elements",
      "Darken ground-plane",
      "Show ground-plane of all layers simultaneous",
      "Use origin in CAM-export (Gerber/Excellon/HPGL)",
      "Show 45\xC2\xB0 lines",
      "Show coordinates on crosshair",
      "Big Text",
      "Transparent",
      "Black Background",
      "White Background",
      "Base unit:",
      "mm",
      "mil",
      "Use the same folder for all file types",
      "Reset scheme to default",
      "OK",
      "Cancel",
  };
  // Some captions hold UTF-8 byte escapes, so they are converted with fromUtf8 before being
  // compared with the widget texts.
  for (const char* caption : captions) EXPECT_TRUE(shown.contains(QString::fromUtf8(caption))) << caption;
}

// Scheme 0 is the fixed standard scheme, and the others are user schemes that can be edited.
TEST(OptionsDialog, ColourFieldsOnlyForUserSchemesAndTheChangedSchemeQuestion) {
  SetLanguageIndex(1);
  ColourScheme user1 = StandardColourScheme();
  user1.Colours[ColourBackground] = Rgb(255, 255, 255);
  Recorder recorder;
  ColourPage page(Schemes{StandardColourScheme(), user1, StandardColourScheme(), StandardColourScheme()}, 0,
                  recorder.Hooks());
  auto enabled = [&] {
    int count = 0;
    // Counts the enabled colour buttons by adding each bool as 0 or 1.
    for (int role = 0; role < ColourRoleCount; ++role) count += page.ColourButton(ColourRole(role))->isEnabled();
    return count;
  };
  // With the standard scheme chosen, no colour can be edited and there is nothing to reset.
  EXPECT_EQ(enabled(), 0);
  EXPECT_FALSE(page.ResetButton()->isEnabled());

  ChooseScheme(page, 1);
  // Choosing user scheme 1 enables the colour buttons; the test expects 12 of them.
  EXPECT_EQ(enabled(), 12);
  EXPECT_TRUE(page.ResetButton()->isEnabled());
  ASSERT_FALSE(recorder.Previews.empty());
  EXPECT_EQ(recorder.Previews.back(), user1) << "the view shows the chosen scheme at once";

  recorder.Pick = Rgb(1, 2, 3);
  // A picked colour reaches the preview at once, before anything is saved.
  page.ColourButton(ColourC1)->click();
  EXPECT_EQ(recorder.Previews.back()[ColourC1], Rgb(1, 2, 3));
  // Leaving a changed scheme asks once; the scripted No keeps SaveScheme from being called.
  recorder.Answers = {false};
  ChooseScheme(page, 2);
  ASSERT_EQ(recorder.Questions.size(), 1u);
  EXPECT_EQ(recorder.Questions[0], "You have changed the colors.\rSave changes?");
  EXPECT_TRUE(recorder.Saved.empty());
  // Returning to scheme 1 shows its stored colours again, because the edit was dropped when the
  // answer was No.
  ChooseScheme(page, 1);
  EXPECT_EQ(page.Editing().Shown(), user1) << "No drops the changes";
  EXPECT_EQ(recorder.Questions.size(), 1u) << "scheme 2 was not changed";

  // Reset loads the standard colours into the edited scheme and marks it as changed, so the next
  // switch asks; Yes saves under scheme number 1.
  page.ResetButton()->click();
  EXPECT_EQ(page.Editing().Shown(), StandardColourScheme());
  recorder.Answers = {true};
  ChooseScheme(page, 0);
  ASSERT_EQ(recorder.Saved.size(), 1u);
  EXPECT_EQ(recorder.Saved[0].first, 1);
  EXPECT_EQ(recorder.Saved[0].second, StandardColourScheme());
  // Back on scheme 0, every colour button is disabled again.
  EXPECT_EQ(enabled(), 0);

  recorder.Pick = std::nullopt;  // a cancelled picker changes nothing
  ChooseScheme(page, 3);
  // With Pick empty, clicking a colour button leaves the scheme unchanged.
  page.ColourButton(ColourVia)->click();
  EXPECT_FALSE(page.Editing().Changed());
  // Saves the shown scheme even when nothing changed, which OK relies on.
  page.SaveShownScheme();
  EXPECT_EQ(recorder.Saved.back().first, 3) << "OK writes the scheme shown";
}

TEST(OptionsDialog, HotkeyConflictKeepsTheOldKey) {
  SetLanguageIndex(1);
  std::vector<std::string> messages;
  // Row 0 is the edit tool with ESC, and row i shows letter i − 1 of the string. Here row 1 is Z,
  // row 2 is T and row 3 is '_', which means no key.
  HotkeyPage page("ZT_SRQFNLCAXMVO", [&](const std::string& text) { messages.push_back(text); });
  EXPECT_EQ(page.Rows()->topLevelItemCount(), 16);
  EXPECT_EQ(page.Rows()->topLevelItem(0)->text(1), "ESC");
  EXPECT_EQ(page.Rows()->topLevelItem(3)->text(1), "") << "the pad tool has no key";
  EXPECT_FALSE(page.LetterBox()->isEnabled()) << "the edit tool keeps ESC";

  page.SelectRow(2);  // Track, T
  EXPECT_EQ(page.NameLabel()->text(), "Track");
  EXPECT_EQ(page.LetterBox()->currentText(), "T");
  // The letter box lists A to Z in order, so 'Z' − 'A' = 25 is the index of Z.
  page.LetterBox()->setCurrentIndex('Z' - 'A');
  emit page.LetterBox()->activated('Z' - 'A');
  ASSERT_EQ(messages.size(), 1u);
  // Z already belongs to row 1, so the page reports the clash, puts T back in the box and leaves
  // the string unchanged.
  EXPECT_EQ(messages[0], "The hotkey \"Z\" is already in use.");
  EXPECT_EQ(page.LetterBox()->currentText(), "T");
  EXPECT_EQ(page.Hotkeys(), "ZT_SRQFNLCAXMVO");

  page.SelectRow(3);
  // B is free, so it takes the '_' at string position 2 without any message.
  page.ChooseLetter('B');
  EXPECT_EQ(page.Rows()->topLevelItem(3)->text(1), "B");
  EXPECT_EQ(page.Hotkeys(), "ZTBSRQFNLCAXMVO");
  EXPECT_EQ(messages.size(), 1u);
}

TEST(GridHotkeysDialog, TypedGridOfTag) {
  // Each case gives a stored grid tag and the text and unit it should show, or nullopt where the
  // tag is not accepted.
  const struct {
    int32_t Tag;
    std::optional<TypedGrid> Typed;
  } cases[] = {
      {10002545, TypedGrid{"2.54", GridUnitMm}},
      {10006354, TypedGrid{"0.635", GridUnitMm}},
      {23968753, TypedGrid{"39.6875", GridUnitMicrometre}},
      {10000105, TypedGrid{"0.10", GridUnitMm}},
      {30005000, TypedGrid{"500", GridUnitMil}},
      {40000000, std::nullopt},
      {1000254, std::nullopt},
      {10000008, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TypedGridOfTag(c.Tag), c.Typed) << c.Tag;
    if (c.Typed) {
      // Every accepted tag must also encode back to the same number. value_or(0) turns a failed
      // encoding into a mismatch instead of an exception.
      EXPECT_EQ(EncodeGridTag(c.Typed->Text, c.Typed->Unit).value_or(0), c.Tag) << c.Tag;
    }
  }
}

TEST(GridHotkeysDialog, ChangeOpensTheGridDialogPrefilled) {
  SetLanguageIndex(1);
  // One tag per digit key 1 to 9. ValueLabel and ChangeButton count from 1, so row 3 shows
  // tags[2].
  const std::array<int32_t, 9> tags{10002545, 10001275, 10006354, 10031753, 10158752,
                                    20793754, 23968753, 10001005, 10000105};
  GridHotkeysDialog dialog(tags, false);
  EXPECT_EQ(dialog.windowTitle(), "Grid values for Keys 1..9");
  EXPECT_EQ(dialog.ValueLabel(1)->text(), "2.54 mm");
  EXPECT_EQ(dialog.ChangeButton(3)->text(), "Change...");

  QString prefilled, unit;
  // The callback is queued before the click because the grid dialog runs modally inside click().
  // The zero timer fires within that dialog's event loop, where the callback can read and fill the
  // open dialog and then close it.
  QTimer::singleShot(0, &dialog, [&] {
    auto* grid = dialog.findChild<GridDialog*>();
    ASSERT_NE(grid, nullptr);
    prefilled = grid->ValueEdit()->text();
    unit = grid->UnitBox()->currentText();
    grid->ValueEdit()->setText("1.5");
    grid->UnitBox()->setCurrentIndex(0);
    grid->OkButton()->click();
  });
  dialog.ChangeButton(3)->click();
  EXPECT_EQ(prefilled, "0.635");
  EXPECT_EQ(unit, "mm");
  // The row's tag is replaced by the encoding of the text and unit that were entered, and its
  // label is updated to match.
  EXPECT_EQ(dialog.Tags()[2], EncodeGridTag("1.5", GridUnitMm).value());
  EXPECT_EQ(dialog.ValueLabel(3)->text(), "1.5 mm");

  // A rejected grid dialog must leave the row's tag as it was.
  QTimer::singleShot(0, &dialog, [&] { dialog.findChild<GridDialog*>()->reject(); });
  dialog.ChangeButton(7)->click();
  EXPECT_EQ(dialog.Tags()[6], tags[6]) << "a cancelled grid dialog keeps the row";
}

}  // namespace
}  // namespace lumvek
