// The dialogs of the manufacturing output: what they propose for a board, how
// their switches enable each other, and that what they write is what the
// writers make of their options.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#include "edit/unitsetting.h"
#include "editor/aids/unitspinedit.h"
#include "editor/dialogs/drilldialog.h"
#include "editor/dialogs/drilllistdialog.h"
#include "editor/dialogs/gerberdialog.h"
#include "editor/dialogs/gerbernamesdialog.h"
#include "editor/window/camcommands.h"
#include "geometry/padshapes.h"
#include "model/language.h"
#include "output/camsettings.h"
#include "output/drilllist.h"
#include "support/gerbercontours.h"

namespace lumvek {
namespace {

// Each call empties and recreates a folder under a per-process temp directory, so files from a
// previous run cannot satisfy the existence checks.
std::string Folder(const std::string& name) {
  auto folder = std::filesystem::temp_directory_path() / ("lumvek-camdialogs-" + std::to_string(::getpid())) / name;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder.string();
}

std::string Contents(const std::string& path) {
  // Binary mode keeps line endings as written, so file text compares byte for byte with the
  // writer's output.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// A document "amp.lvk6" with two boards; the active one holds a pad on C2 with
// its solder-mask flag, an SMD pad on C1, a track on C1 and a text-free outline.
LayoutDocument MakeDocument(const std::string& activeName = "Main: A/B") {
  // The board at index 1 gets `activeName` and is the one every test exports; the board at index 0
  // only makes the index matter.
  LayoutDocument doc;
  for (int i = 0; i < 2; ++i) {
    auto board = std::make_unique<Board>();
    board->Name = i == 0 ? "Other" : activeName;
    board->Settings = NewBoardSettings(500000, 400000, false);
    doc.Boards.push_back(std::move(board));
  }
  doc.ActiveBoard = 1;
  // The stem "amp" of this name and the board name give the proposed prefix. ':' and '/' turn into
  // '_', so "Main: A/B" becomes "[Main_ A_B]".
  doc.FileName = "/tmp/amp.lvk6";
  Board& b = *doc.Boards[1];
  auto pad = NewPad({100000, -100000}, 9000, 4000, 1, LayerC2);
  pad->SolderMask = 1;
  b.Objects.push_back(std::move(pad));
  b.Objects.push_back(NewSmdPad({200000, -200000}, 6000, 15000, LayerC1));
  auto track = NewTrack(4000, LayerC1);
  AddPoint(*track, {50000, -50000});
  AddPoint(*track, {300000, -50000});
  b.Objects.push_back(std::move(track));
  return doc;
}

class GerberDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetLanguageIndex(1);
    // Records each question and answers with `answer`, so a test decides overwrite prompts by
    // setting that field.
    dialog.AskOkCancel = [this](const QString& q) {
      questions.push_back(q.toStdString());
      return answer;
    };
    dialog.ShowMessage = [this](const QString& m) { messages.push_back(m.toStdString()); };
  }
  void Prepare(const std::string& folder = "") {
    // The context points at the document's active board, so the dialog proposes kinds and names
    // for board 1.
    GerberDialogContext context;
    context.Document = &doc;
    context.BoardIndex = doc.ActiveBoard;
    context.StartFolder = folder;
    dialog.Prepare(context);
  }
  void Check(int kind, bool on) {
    // Clicks only when the state differs, so a user-like click fires the box's signals and the
    // same call works whatever the current state.
    if (dialog.KindBox(kind)->isChecked() != on) dialog.KindBox(kind)->click();
  }

  // LS_Offset_LA=25 is read as 0.25 mm for the mask pad offset, and K2 becomes the copper-bottom
  // file suffix. `settings` and `unit` are declared before `dialog` because members are
  // initialised in declaration order and the dialog's constructor takes them.
  IniFile settings = IniFile::Parse("[Gerber]\nLS_Offset_LA=25\nK2=_bot.gbr\n");
  UnitSetting unit;
  GerberDialog dialog{settings, unit};
  LayoutDocument doc = MakeDocument();
  std::vector<std::string> questions, messages;
  bool answer = true;
};

TEST_F(GerberDialogTest, ProposesWhatTheBoardHas) {
  // Checked before Prepare, so the test sees Prepare uncheck a box it disables.
  Check(GerberSilkTop, true);  // a choice of the last run that this board cannot have
  Prepare("/tmp");
  // New pads carry the solder-mask flag, so both mask files are possible.
  const bool enabled[] = {true, true, false, false, false, false, true, true, true, true, false};
  // `enabled` is indexed by kind minus one, so it must hold GerberKindCount entries.
  for (int kind = 1; kind <= GerberKindCount; ++kind)
    EXPECT_EQ(dialog.KindBox(kind)->isEnabled(), enabled[kind - 1]) << kind;
  EXPECT_FALSE(dialog.KindBox(GerberSilkTop)->isChecked()) << "a disabled box is unchecked";
  EXPECT_TRUE(dialog.FrameBox->isChecked()) << "the outline layer is empty";
  EXPECT_EQ(dialog.PrefixEdit()->text().toStdString(), "amp-[Main_ A_B]");
  EXPECT_EQ(dialog.NameEdit(GerberCopperBottom)->text().toStdString(), "amp-[Main_ A_B]_bot.gbr");
  EXPECT_EQ(dialog.NameEdit(GerberCopperTop)->text().toStdString(), "amp-[Main_ A_B]_copper_top.gbr");
  EXPECT_FALSE(dialog.CreateButton()->isEnabled()) << "nothing checked";
  EXPECT_EQ(dialog.LogText().toStdString(), "Created files:");
  EXPECT_DOUBLE_EQ(dialog.Options().MaskPadOffsetMm, 0.25) << "offsets come from the settings";
}

TEST_F(GerberDialogTest, SwitchesEnableTheirOptions) {
  Prepare();
  // The cases run one after another, so each must uncheck its kind and return its dependent to
  // disabled before the next case starts.
  struct Case {
    int kind;
    QWidget* dependent;
  } cases[] = {{GerberCopperTop, dialog.PunchDrillsBox},     {GerberCopperBottom, dialog.PunchDrillsBox},
               {GerberMaskBottom, dialog.InvertedMaskBox},   {GerberMaskBottom, dialog.MaskPadOffsetEdit},
               {GerberSmdMaskTop, dialog.SmdMaskOffsetEdit}, {GerberOutline, dialog.FrameBox}};
  for (const Case& c : cases) {
    EXPECT_FALSE(c.dependent->isEnabled()) << c.kind;
    Check(c.kind, true);
    EXPECT_TRUE(c.dependent->isEnabled()) << c.kind;
    EXPECT_TRUE(dialog.CreateButton()->isEnabled());
    EXPECT_TRUE(dialog.NameEdit(c.kind)->isVisibleTo(&dialog));
    Check(c.kind, false);
    EXPECT_FALSE(dialog.NameEdit(c.kind)->isVisibleTo(&dialog));
  }
  Check(GerberCopperTop, true);
  // Checking copper alone is not enough: CentrePunchBox waits on PunchDrillsBox.
  EXPECT_FALSE(dialog.CentrePunchBox->isEnabled());
  dialog.PunchDrillsBox->click();
  EXPECT_TRUE(dialog.CentrePunchBox->isEnabled()) << "center punch needs punching";
}

// Whether the field shows its whole text: with the caret at the end, the text's
// start is not scrolled out on the left.
bool ShowsWholeText(QLineEdit* edit) {
  // Moves the caret to the end without selecting.
  edit->end(false);
  edit->grab();  // the line edit scrolls its text while painting
  const QRect caret = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
  // The caret's x minus the text width is where the text starts; a negative result means its start
  // is scrolled out on the left.
  return caret.center().x() - edit->fontMetrics().horizontalAdvance(edit->text()) >= 0;
}

TEST_F(GerberDialogTest, KeepsItsWidthAsBoxesAreCheckedAndShowsWholeNames) {
  Prepare();
  // A longer board name than the test document's, as real projects have.
  dialog.PrefixEdit()->setText("controller-front-panel-rev3");
  // RebuildNames makes every file name use the new prefix.
  dialog.RebuildNames();
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  const int width = dialog.width();
  for (int kind = 1; kind <= GerberKindCount; ++kind) {
    if (!dialog.KindBox(kind)->isEnabled()) continue;
    Check(kind, true);
    // Lets the layout apply the size request caused by showing the name field, before the width is
    // compared.
    QApplication::processEvents();  // the layout's request
    EXPECT_EQ(dialog.width(), width) << "checking kind " << kind;
    QLineEdit* name = dialog.NameEdit(kind);
    EXPECT_TRUE(ShowsWholeText(name)) << name->text().toStdString() << " in " << name->width() << " px";
    EXPECT_EQ(name->toolTip().toStdString(), name->text().toStdString());
  }
}

TEST_F(GerberDialogTest, WritesTheCheckedFilesAsTheWriterMakesThem) {
  const std::string folder = Folder("gerber");
  Prepare(folder);
  Check(GerberCopperTop, true);
  Check(GerberMaskBottom, true);
  std::string remembered;
  dialog.FolderUsed = [&](const std::string& f) { remembered = f; };
  // The export writes copper top and bottom mask into `folder` and reports that folder through
  // FolderUsed.
  dialog.Export();
  const std::string top = folder + "/amp-[Main_ A_B]_copper_top.gbr";
  const std::string mask = folder + "/amp-[Main_ A_B]_soldermask_bottom.gbr";
  // The expected text comes from the same writer with the dialog's own options, so the test checks
  // only that the dialog writes what the writer makes.
  GerberExport expected(*doc.Boards[1], dialog.Options());
  EXPECT_EQ(Contents(top), expected.FileText(GerberCopperTop));
  EXPECT_EQ(Contents(mask), expected.FileText(GerberMaskBottom));
  EXPECT_EQ(testing::OpenContoursInFolder(folder), "");
  const std::string log = dialog.LogText().toStdString();
  EXPECT_NE(log.find("-> " + top + "\n-> " + mask + "\n2 files created."), std::string::npos) << log;
  // A line of 48 dashes separates runs in the log.
  EXPECT_NE(log.find(std::string(48, '-')), std::string::npos);
  EXPECT_EQ(remembered, folder);
  EXPECT_TRUE(questions.empty());

  // Again: each file exists; declining the question skips that file only.
  answer = false;
  std::filesystem::remove(mask);
  // Only the top file still exists, so there is one question. Declining it skips that file, and
  // the removed mask is written again.
  dialog.Export();
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0], "The file \"" + top + "\" already exists.\n\nOverwrite?");
  EXPECT_NE(dialog.LogText().toStdString().find("-> " + mask + "\n1 files created."), std::string::npos);
}

TEST_F(GerberDialogTest, AMissingFolderWritesNothing) {
  Prepare("/nonexistent/cam");
  Check(GerberCopperTop, true);
  // The missing folder is reported through ShowMessage and nothing is written, so the log keeps
  // only its heading.
  dialog.Export();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "The directory: \"/nonexistent/cam\" does not exist.\r\rPlease select a new output folder.");
  EXPECT_EQ(dialog.LogText().toStdString(), "Created files:");
}

TEST_F(GerberDialogTest, SuffixDialogKeepsItsNamesInTheSettings) {
  GerberNamesDialog names(settings);
  bool resetAnswer = false;
  names.AskOkCancel = [&](const QString&) { return resetAnswer; };
  EXPECT_EQ(names.SuffixEdit(GerberCopperBottom)->text().toStdString(), "_bot.gbr");
  names.SuffixEdit(GerberOutline)->setText("_edge.gbr");
  // reject throws away the typed suffix and shows the stored one again.
  names.reject();
  EXPECT_EQ(names.SuffixEdit(GerberOutline)->text().toStdString(), "_outline.gbr") << "Cancel discards";
  names.SuffixEdit(GerberOutline)->setText("_edge.gbr");
  names.accept();
  // accept stores the outline suffix under key "U".
  EXPECT_EQ(settings.ReadString("Gerber", "U", ""), "_edge.gbr");

  names.ResetToDefaults();
  EXPECT_EQ(settings.ReadString("Gerber", "U", ""), "_edge.gbr") << "the question was declined";
  resetAnswer = true;
  // Reset only happens when the question is answered OK, and it removes the whole Gerber section.
  names.ResetToDefaults();
  EXPECT_TRUE(settings.KeyNames("Gerber").empty()) << "the whole section goes, offsets included";
  EXPECT_EQ(names.SuffixEdit(GerberCopperBottom)->text().toStdString(), "_copper_bottom.gbr");

  // The export dialog still holds the offsets it read at construction, so writing its settings
  // puts LS_Offset_LA=25 back.
  dialog.WriteSettings(settings);
  EXPECT_EQ(settings.ReadInteger("Gerber", "LS_Offset_LA", 0), 25) << "the export dialog writes them again";
}

TEST(DrillDialog, StoredOptionsRoundTripThroughTheControls) {
  SetLanguageIndex(1);
  // Kommentare=1 shows as a checked SimpleDrillingsBox and comes out as SuppressComments.
  DrillDialog dialog(IniFile::Parse("[Excellon]\nMM33=1\nZoll=0\nKomma=1\nKommentare=1\n"));
  EXPECT_TRUE(dialog.Metric33Button->isChecked());
  EXPECT_TRUE(dialog.DecimalPointBox->isChecked());
  EXPECT_TRUE(dialog.SimpleDrillingsBox->isChecked());
  EXPECT_TRUE(dialog.ViasBox->isChecked());
  EXPECT_TRUE(dialog.TopSideButton->isChecked());
  dialog.BottomHpglButton->setChecked(true);
  dialog.ViasBox->setChecked(false);
  const ExcellonOptions o = dialog.Options();
  EXPECT_EQ(o.Format, DrillFormat::Metric33);
  EXPECT_TRUE(o.DecimalPoint);
  EXPECT_TRUE(o.SuppressComments);
  EXPECT_FALSE(o.M71);
  EXPECT_FALSE(o.ThroughHoles);
  EXPECT_EQ(o.Side, DrillSide::BottomHpgl);
  IniFile written;
  dialog.WriteSettings(written);
  // The written section lists all eight format keys in a fixed order, with 0 for keys absent from
  // the input. The bottom HPGL side and the via switch add no key.
  EXPECT_EQ(written.Text(), "[Excellon]\nMM32=0\nMM33=1\nZoll=0\nZero=0\nKomma=1\nM71=0\nG90=0\nKommentare=1\n");
}

TEST(DrillList, ListsHolesPerDiameterAndCopiesThem) {
  SetLanguageIndex(1);
  LayoutDocument doc = MakeDocument();
  Board& board = *doc.Boards[1];
  auto via = NewPad({300000, -300000}, 6000, 2000, 1, LayerC1);
  // A second hole, through-plated. The SMD pad adds no drilling, so the list totals two.
  via->ThroughPlated = 1;
  board.Objects.push_back(std::move(via));
  // Diameters are listed smallest first, one count line each, then a dash line and the total.
  DrillListDialog dialog(board, false);
  std::vector<std::string> messages;
  dialog.ShowMessage = [&](const QString& m) { messages.push_back(m.toStdString()); };
  dialog.ListDrillings();
  EXPECT_EQ(dialog.ListText().toStdString(),
            "   1 x     0.40 mm\n   1 x     0.80 mm\n----------------\n   2 drillings");
  // Clicking ViasBox updates the list at once and drops the 0.40 mm line.
  dialog.ViasBox->click();
  EXPECT_EQ(dialog.ListText().toStdString(), "   1 x     0.80 mm\n----------------\n   1 drillings");
  dialog.CopyToClipboard();
  EXPECT_EQ(QApplication::clipboard()->text(), dialog.ListText());
  EXPECT_EQ(messages, std::vector<std::string>{"The text is now in the clipboard"});
}

TEST(DrillCommand, WritesTheFileUnderTheChosenNameAndRemembersTheFolder) {
  SetLanguageIndex(1);
  const std::string folder = Folder("drill");
  LayoutDocument doc = MakeDocument();
  EditorSettings settings;
  settings.SameFolderForAll = false;
  settings.GerberFolder.Last = folder;
  DrillDialog dialog{IniFile{}};
  CamCommandContext context;
  context.Document = &doc;
  context.Settings = &settings;
  QString proposed;
  // The chooser proposes a name and returns a path without extension. Filter 1 makes the file
  // "holes.xln" and is remembered in DrillFileExtension.
  context.ChooseDrillFile = [&](const QString& name, int& filter) {
    proposed = name;
    filter = 1;
    return QString::fromStdString(folder + "/holes");
  };
  // ExportDrillFile runs the dialog modally; the zero timer accepts it once its event loop starts.
  QTimer::singleShot(0, &dialog, &QDialog::accept);
  ExportDrillFile(dialog, context);
  EXPECT_EQ(proposed.toStdString(), folder + "/amp-[Main_ A_B]");
  ExcellonFile expected(*doc.Boards[1], dialog.Options());
  expected.Generate();
  EXPECT_EQ(Contents(folder + "/holes.xln"), expected.Text());
  EXPECT_EQ(settings.DrillFileExtension, 1);
  EXPECT_EQ(settings.GerberFolder.Last, folder);
  // Filter 0 appends ".DRL" only to a path without an extension; an existing one such as ".txt" is
  // kept.
  EXPECT_EQ(WithDrillExtension("/a/b", 0).toStdString(), "/a/b.DRL");
  EXPECT_EQ(WithDrillExtension("/a/b.txt", 0).toStdString(), "/a/b.txt");
}

}  // namespace
}  // namespace lumvek
