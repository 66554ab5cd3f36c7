/*
 * Lets the user pick which Gerber kinds to write for one board, set the copper, mask and outline
 * options, and write the files through GerberExport. The constructor builds the controls and loads
 * the four mask offsets; Prepare must run before each showing, since Options and Export read the
 * board through the stored context. Kinds are numbered from 1, and every per-kind array is indexed
 * by kind minus one, so a kind's caption, object name, swatch, box and name edit share one slot.
 * Checking a kind or typing a prefix rebuilds the names, and RebuildNames ends with
 * UpdateEnabledStates, which keeps the dependent options and the create button in step with the
 * checked kinds.
 */
#include "editor/dialogs/gerberdialog.h"

#include <QCheckBox>
#include <QDateTime>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>

#include "edit/unitsetting.h"
#include "editor/aids/standardbuttons.h"
#include "editor/aids/unitspinedit.h"
#include "editor/dialogs/gerbernamesdialog.h"
#include "files/fileerror.h"
#include "model/language.h"
#include "output/camsettings.h"
#include "output/gerberkinds.h"

namespace lumvek {

namespace {

QString Text(const Triple& triple) { return QString::fromStdString(Tr(triple)); }

// Indexed by kind minus one, so the order must follow the kind numbering; the four mask kinds
// carry no letter code in their captions.
const Triple KindCaptions[GerberKindCount] = {
    {"Kupfer oben (K1)", "Copper top (C1)", "Cuivre dessus (C1)"},
    {"Kupfer unten (K2)", "Copper bottom (C2)", "Cuivre dessous (C2)"},
    {"Bestückung oben (B1)", "Silkscreen top (S1)", "Sérigraphie dessus (S1)"},
    {"Bestückung unten (B2)", "Silkscreen bottom (S2)", "Sérigraphie dessous (S2)"},
    {"Innenlage 1 (I1)", "Inner layer 1 (I1)", "Couche interne 1 (I1)"},
    {"Innenlage 2 (I2)", "Inner layer 2 (I2)", "Couche interne 2 (I2)"},
    {"Umriss (U)", "Outline (O)", "Contour (O)"},
    {"Lötstopp oben", "Solder mask top", "Vernis épargne dessus"},
    {"Lötstopp unten", "Solder mask bottom", "Vernis épargne dessous"},
    {"SMD-Maske oben", "SMD mask top", "Masque CMS dessus"},
    {"SMD-Maske unten", "SMD mask bottom", "Masque CMS dessous"}};

// Set as each box's object name by Box, in the same order as KindCaptions.
const char* const KindBoxNames[GerberKindCount] = {
    "CopperTopBox", "CopperBottomBox",  "SilkscreenTopBox",    "SilkscreenBottomBox", "Inner1Box",       "Inner2Box",
    "OutlineBox",   "SolderMaskTopBox", "SolderMaskBottomBox", "SmdMaskTopBox",       "SmdMaskBottomBox"};

// The layer whose colour marks a kind's box: the masks take their copper side's.
int SwatchLayer(int kind) {
  if (kind == GerberMaskTop || kind == GerberSmdMaskTop) return LayerC1;
  if (kind == GerberMaskBottom || kind == GerberSmdMaskBottom) return LayerC2;
  // Every other kind takes the layer that GerberKindInfo gives it.
  return GerberKindInfo(kind).Layer;
}

// Builds one mask offset field, from -9.99 to 9.99 in steps of 0.01 with two decimals, tied to the
// shared unit setting so that the shown unit changes with it.
UnitSpinEdit* OffsetField(UnitSetting& unit, QWidget* parent) {
  auto* field = new UnitSpinEdit(parent);
  field->SetMin(-9.99);
  field->SetMax(9.99);
  field->SetStep(0.01);
  field->SetDecimals(2);
  field->SetShowsUnit(true);
  field->FollowUnitSetting(&unit);
  return field;
}

// The width of the file name fields, in pixels: at least room for the usual
// names, and never wider than a screen can hold beside the options.
constexpr int MinNameWidth = 260;
constexpr int MaxNameWidth = 640;

QCheckBox* Box(const Triple& caption, const char* name, QWidget* parent) {
  auto* box = new QCheckBox(Text(caption), parent);
  box->setObjectName(name);
  return box;
}

}  // namespace

// The settings store and the unit setting are held by reference and must outlive the dialog. The
// offsets are set after BuildControls because the fields exist only then, and UpdateEnabledStates
// runs last so that, with no kind checked yet, the dependent options and the create button start
// disabled.
GerberDialog::GerberDialog(IniFile& settings, UnitSetting& unit, QWidget* parent)
    : QDialog(parent), settings_(settings), unit_(unit) {
  setWindowTitle("Gerber Export");
  // All three dialogs go through replaceable functions; these defaults show real boxes parented to
  // this dialog.
  AskOkCancel = [this](const QString& question) { return AskOkCancelBox(this, question); };
  ShowMessage = [this](const QString& message) { QMessageBox::information(this, "Lumvek", message); };
  ChooseFolder = [this](const QString& start) {
    return QFileDialog::getExistingDirectory(
        this, Text({"Bitte einen Ordner wählen.", "Please select a folder.", "Veuillez choisir un dossier."}), start);
  };
  BuildControls();
  GerberOptions offsets;
  ReadGerberOffsets(settings_, offsets);
  MaskPadOffsetEdit->SetValue(offsets.MaskPadOffsetMm);
  MaskSmdOffsetEdit->SetValue(offsets.MaskSmdOffsetMm);
  MaskOtherOffsetEdit->SetValue(offsets.MaskOtherOffsetMm);
  SmdMaskOffsetEdit->SetValue(offsets.SmdMaskOffsetMm);
  UpdateEnabledStates();
}

void GerberDialog::BuildControls() {
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(Text({"Ausgabe als Extended Gerber RS-274X", "Output as extended Gerber RS-274X",
                                     "Sortie en Gerber étendu RS-274X"}),
                               this));
  auto* columns = new QHBoxLayout;
  auto* files = new QGridLayout;
  // One grid row per kind: swatch, check box and name edit, on row kind minus one.
  for (int kind = 1; kind <= GerberKindCount; ++kind) {
    auto* swatch = new QLabel(this);
    swatch->setFixedSize(12, 12);
    swatches_[kind - 1] = swatch;
    QCheckBox* box = Box(KindCaptions[kind - 1], KindBoxNames[kind - 1], this);
    // A click on a kind rebuilds the names, which also shows or hides that kind's name edit and
    // refreshes the enabled states.
    connect(box, &QCheckBox::clicked, this, [this] { RebuildNames(); });
    kindBoxes_[kind - 1] = box;
    auto* name = new QLineEdit(this);
    name->setMinimumWidth(MinNameWidth);
    // An unchecked kind hides its name but keeps its place, so that the dialog
    // is laid out at its full size from the start and does not widen when a
    // box is checked.
    QSizePolicy policy = name->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    name->setSizePolicy(policy);
    nameEdits_[kind - 1] = name;
    files->addWidget(swatch, kind - 1, 0);
    files->addWidget(box, kind - 1, 1);
    files->addWidget(name, kind - 1, 2);
  }
  columns->addLayout(files, 1);

  auto* options = new QVBoxLayout;
  MirrorBox = Box({"Spiegeln", "Mirror", "Miroir"}, "MirrorBox", this);
  PunchDrillsBox = Box({"Bohrungen freistanzen", "Punch drill holes", "Dégager les perçages"}, "PunchDrillsBox", this);
  CentrePunchBox = Box({"Ankörnen (0,15 mm)", "Center punch (0,15 mm)", "Pointage (0,15 mm)"}, "CentrePunchBox", this);
  // Centre punching depends on punching, so a click on PunchDrillsBox refreshes the enabled
  // states.
  connect(PunchDrillsBox, &QCheckBox::clicked, this, [this] { UpdateEnabledStates(); });
  options->addWidget(MirrorBox);
  options->addWidget(PunchDrillsBox);
  options->addWidget(CentrePunchBox);

  auto* mask = new QGroupBox(Text({"Lötstoppmaske", "Solder mask", "Vernis épargne"}), this);
  auto* maskGrid = new QGridLayout(mask);
  MaskPadsBox = Box({"&Pads", "&Pads", "&Pastilles"}, "MaskPadsBox", mask);
  MaskSmdBox = Box({"SMD-Pads", "SMD-Pads", "Pastilles CMS"}, "MaskSmdBox", mask);
  MaskOthersBox = Box({"Sonstige", "Others", "Autres"}, "MaskOthersBox", mask);
  InvertedMaskBox = Box({"&Invertierte Ausgabe", "&Inverted output", "Sortie &inversée"}, "InvertedMaskBox", mask);
  MaskPadOffsetEdit = OffsetField(unit_, mask);
  MaskSmdOffsetEdit = OffsetField(unit_, mask);
  MaskOtherOffsetEdit = OffsetField(unit_, mask);
  int row = 0;
  // The three mask parts start checked, each beside its offset field; row ends at 3, so the
  // inverted box fills the fourth row across both columns.
  for (auto [box, field] : {std::pair{MaskPadsBox, MaskPadOffsetEdit},
                            {MaskSmdBox, MaskSmdOffsetEdit},
                            {MaskOthersBox, MaskOtherOffsetEdit}}) {
    box->setChecked(true);
    maskGrid->addWidget(box, row, 0);
    maskGrid->addWidget(field, row++, 1);
  }
  maskGrid->addWidget(InvertedMaskBox, row, 0, 1, 2);
  options->addWidget(mask);

  auto* smd = new QGroupBox(Text({"SMD-Maske", "SMD mask", "Masque CMS"}), this);
  auto* smdGrid = new QGridLayout(smd);
  SmdMaskOffsetEdit = OffsetField(unit_, smd);
  InvertedSmdBox = Box({"I&nvertierte Ausgabe", "I&nverted output", "Sortie i&nversée"}, "InvertedSmdBox", smd);
  smdGrid->addWidget(new QLabel(Text({"Versatz:", "Offset:", "Décalage :"}), smd), 0, 0);
  smdGrid->addWidget(SmdMaskOffsetEdit, 0, 1);
  smdGrid->addWidget(InvertedSmdBox, 1, 0, 1, 2);
  options->addWidget(smd);

  FrameBox =
      Box({"Rahmen einfügen (Platinengröße)", "Include frame (board size)", "Inclure le cadre (taille de la carte)"},
          "FrameBox", this);
  options->addWidget(FrameBox);
  options->addStretch();
  columns->addLayout(options);
  layout->addLayout(columns);

  auto* folderRow = new QHBoxLayout;
  folderRow->addWidget(new QLabel(Text({"Ordner:", "Folder:", "Dossier :"}), this));
  folderLabel_ = new QLabel(this);
  folderLabel_->setObjectName("FolderLabel");
  folderRow->addWidget(folderLabel_, 1);
  auto* changeDir = new QPushButton("...", this);
  // The chosen folder is kept only in the label; Folder reads it back from there.
  connect(changeDir, &QPushButton::clicked, this, [this] { BrowseFolder(); });
  folderRow->addWidget(changeDir);
  layout->addLayout(folderRow);

  auto* prefixRow = new QHBoxLayout;
  prefixRow->addWidget(new QLabel(Text({"Präfix:", "Prefix:", "Préfixe :"}), this));
  prefixEdit_ = new QLineEdit(this);
  // textEdited fires on typing but not on setText, so Prepare's own setText does not trigger a
  // rebuild; Prepare calls RebuildNames itself.
  connect(prefixEdit_, &QLineEdit::textEdited, this, [this] { RebuildNames(); });
  prefixRow->addWidget(prefixEdit_, 1);
  auto* suffixes = new QPushButton(Text({"Dateiendungen...", "File extensions...", "Extensions..."}), this);
  connect(suffixes, &QPushButton::clicked, this, [this] { EditFileNames(); });
  prefixRow->addWidget(suffixes);
  layout->addLayout(prefixRow);

  log_ = new QPlainTextEdit(this);
  log_->setReadOnly(true);
  log_->setMinimumHeight(110);
  layout->addWidget(log_);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  createButton_ = new QPushButton(
      Text({"Gerber-Dateien erzeugen...", "Create Gerber files...", "Créer les fichiers Gerber..."}), this);
  connect(createButton_, &QPushButton::clicked, this, [this] { Export(); });
  auto* close = new QPushButton(Text({"&Schließen", "&Close", "&Fermer"}), this);
  // Close only rejects; the offsets reach the settings only through WriteSettings.
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  buttons->addWidget(createButton_);
  buttons->addWidget(close);
  layout->addLayout(buttons);
}

// The context is copied, but Document stays a pointer the caller must keep alive, since Options
// and Export read the board through it; at throws when BoardIndex is out of range. A kind the
// board cannot have is disabled and unchecked, while a kind that stays enabled keeps its earlier
// check, so choices carry over between showings.
void GerberDialog::Prepare(const GerberDialogContext& context) {
  context_ = context;
  const LayoutDocument& doc = *context.Document;
  const Board& board = *doc.Boards.at(context.BoardIndex);
  const auto enabled = EnabledGerberKinds(board);
  for (int kind = 1; kind <= GerberKindCount; ++kind) {
    QCheckBox* box = kindBoxes_[kind - 1];
    box->setEnabled(enabled[kind - 1]);
    if (!enabled[kind - 1]) box->setChecked(false);
    // The swatch gets the layer's colour from the given scheme, with a grey border so that a light
    // colour stays visible.
    const ColourCode colour = LayerColour(context.Colours, SwatchLayer(kind));
    swatches_[kind - 1]->setStyleSheet(QString("background-color: rgb(%1,%2,%3); border: 1px solid gray;")
                                           .arg(RedOf(colour))
                                           .arg(GreenOf(colour))
                                           .arg(BlueOf(colour)));
  }
  FrameBox->setChecked(OutlineFrameDefault(board));
  SetFolder(context.StartFolder);
  prefixEdit_->setText(QString::fromStdString(GerberPrefix(doc, context.BoardIndex)));
  RebuildNames();
  // The header goes in only on the first showing; later exports append below the older log.
  if (log_->toPlainText().isEmpty()) Log(Text({"Erzeugte Dateien:", "Created files:", "Fichiers créés:"}));
}

void GerberDialog::RebuildNames() {
  // The suffixes are read from the settings on each call, so changes made in the suffix dialog
  // appear once it closes; any name typed into an edit by hand is overwritten here.
  const GerberNames suffixes = ReadGerberSuffixes(settings_);
  for (int kind = 1; kind <= GerberKindCount; ++kind) {
    nameEdits_[kind - 1]->setText(prefixEdit_->text() + QString::fromStdString(suffixes[kind - 1]));
    // An unchecked kind's edit is hidden, but its place is kept by the size policy set in
    // BuildControls.
    nameEdits_[kind - 1]->setVisible(kindBoxes_[kind - 1]->isChecked());
  }
  FitNameEdits();
  UpdateEnabledStates();
}

// The name fields are as wide as the longest name (up to a limit), so that a
// name like "…_soldermask_bottom.gbr" is seen whole; a longer one shows its
// full text as the field's tooltip.
void GerberDialog::FitNameEdits() {
  int widest = 0;
  // Hidden edits are measured too, so the width does not change when kinds are checked or
  // unchecked.
  for (QLineEdit* name : nameEdits_) widest = std::max(widest, name->fontMetrics().horizontalAdvance(name->text()));
  // The line edit's frame and its text margins on both sides, and the caret.
  constexpr int EditMargins = 12;
  // A widest name of 300 pixels gives 312; 700 gives 712, capped at 640; 200 gives 212, raised to
  // 260.
  const int width = std::clamp(widest + EditMargins, MinNameWidth, MaxNameWidth);
  for (QLineEdit* name : nameEdits_) {
    name->setMinimumWidth(width);
    name->setToolTip(name->text());
  }
}

// Each dependent control is enabled only while a kind it applies to is checked; the controls' own
// checks are left as they are.
void GerberDialog::UpdateEnabledStates() {
  auto checked = [this](int kind) { return kindBoxes_[kind - 1]->isChecked(); };
  PunchDrillsBox->setEnabled(checked(GerberCopperTop) || checked(GerberCopperBottom));
  // Centre punching needs punching to be both enabled and checked.
  CentrePunchBox->setEnabled(PunchDrillsBox->isEnabled() && PunchDrillsBox->isChecked());
  const bool mask = checked(GerberMaskTop) || checked(GerberMaskBottom);
  for (QWidget* w : std::initializer_list<QWidget*>{MaskPadsBox, MaskSmdBox, MaskOthersBox, MaskPadOffsetEdit,
                                                    MaskSmdOffsetEdit, MaskOtherOffsetEdit, InvertedMaskBox})
    w->setEnabled(mask);
  const bool smd = checked(GerberSmdMaskTop) || checked(GerberSmdMaskBottom);
  SmdMaskOffsetEdit->setEnabled(smd);
  InvertedSmdBox->setEnabled(smd);
  FrameBox->setEnabled(checked(GerberOutline));
  bool any = false;
  for (QCheckBox* box : kindBoxes_) any = any || box->isChecked();
  // With no kind checked there is nothing to write, so the create button is disabled.
  createButton_->setEnabled(any);
}

GerberOptions GerberDialog::Options() const {
  GerberOptions o;
  for (int kind = 1; kind <= GerberKindCount; ++kind) o.Kinds[kind - 1] = kindBoxes_[kind - 1]->isChecked();
  o.UseOrigin = context_.UseOrigin;
  o.Mirror = MirrorBox->isChecked();
  // A box that is disabled but still checked counts as off, so a punch option for unchecked copper
  // kinds never reaches the export.
  o.PunchDrills = PunchDrillsBox->isEnabled() && PunchDrillsBox->isChecked();
  o.CenterPunch = CentrePunchBox->isEnabled() && CentrePunchBox->isChecked();
  // The offsets are millimetres whatever the unit shown.
  auto mm = [](UnitSpinEdit* field) { return field->GetWorldUnits() / 10000.0; };
  // Unlike the punch options, the mask choices and offsets are read whatever their enabled state.
  o.MaskPads = MaskPadsBox->isChecked();
  o.MaskPadOffsetMm = mm(MaskPadOffsetEdit);
  o.MaskSmd = MaskSmdBox->isChecked();
  o.MaskSmdOffsetMm = mm(MaskSmdOffsetEdit);
  o.MaskOthers = MaskOthersBox->isChecked();
  o.MaskOtherOffsetMm = mm(MaskOtherOffsetEdit);
  o.InvertedMask = InvertedMaskBox->isChecked();
  o.SmdMaskOffsetMm = mm(SmdMaskOffsetEdit);
  o.InvertedSmdMask = InvertedSmdBox->isChecked();
  o.Frame = FrameBox->isChecked();
  return o;
}

GerberNames GerberDialog::Names() const {
  GerberNames names;
  // The names are taken as they stand in the edits, unchecked kinds included.
  for (int kind = 1; kind <= GerberKindCount; ++kind) names[kind - 1] = nameEdits_[kind - 1]->text().toStdString();
  return names;
}

std::string GerberDialog::Folder() const { return folderLabel_->text().toStdString(); }
void GerberDialog::SetFolder(const std::string& folder) { folderLabel_->setText(QString::fromStdString(folder)); }
QString GerberDialog::LogText() const { return log_->toPlainText(); }
void GerberDialog::Log(const QString& line) { log_->appendPlainText(line); }

void GerberDialog::Export() {
  const std::string folder = Folder();
  std::error_code error;
  // The error_code overload makes a folder that cannot be examined count as missing instead of
  // throwing; an empty folder is refused before any file is touched.
  if (folder.empty() || !std::filesystem::is_directory(folder, error)) {
    ShowMessage(QString::fromStdString(MissingFolderMessage(folder)));
    return;
  }
  // Each export starts a new block in the log: a blank line, the date and time in the system's
  // short format, and a rule of 48 dashes.
  Log("");
  Log(QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat));
  Log(QString(48, '-'));
  const Board& board = *context_.Document->Boards.at(context_.BoardIndex);
  GerberExport run(board, Options());
  // WriteFiles calls this with a path to ask whether that existing file may be overwritten; the
  // answer from AskOkCancel is passed back.
  auto ask = [this](const std::string& path) {
    return AskOkCancel(Text({"Die Datei ", "The file ", "Le fichier "}) + "\"" + QString::fromStdString(path) + "\"" +
                       Text({" existiert bereits.", " already exists.", " existe déjà."}) + "\n\n" +
                       Text({"Überschreiben?", "Overwrite?", "Écraser ?"}));
  };
  // Lists each path in run.Written(), then their count.
  auto logWritten = [&] {
    for (const std::string& path : run.Written()) Log("-> " + QString::fromStdString(path));
    Log(QString::number(run.Written().size()) + Text({" Dateien erzeugt.", " files created.", " fichiers créés."}));
  };
  try {
    run.WriteFiles(folder, Names(), ask);
  } catch (const FileError& failure) {
    // Files written before the failure are still logged, so the log shows what is on disk; the
    // folder is not reported as used.
    logWritten();
    ShowMessage(QString::fromStdString(failure.what()));
    return;
  }
  logWritten();
  // FolderUsed is optional and runs only after WriteFiles returned without an error.
  if (FolderUsed) FolderUsed(folder);
}

// Goes through Options, so the offsets saved are those the fields show at that moment.
void GerberDialog::WriteSettings(IniFile& settings) const { WriteGerberOffsets(Options(), settings); }

void GerberDialog::EditFileNames() {
  GerberNamesDialog names(settings_, this);
  // The suffix dialog shares this dialog's question function, so a replacement set by a test also
  // answers its reset question.
  names.AskOkCancel = AskOkCancel;
  // On Cancel the names are left as they were.
  if (names.exec() == QDialog::Accepted) RebuildNames();
}

void GerberDialog::BrowseFolder() {
  const QString chosen = ChooseFolder(folderLabel_->text());
  // An empty result means the picker was cancelled, and the old folder stays.
  if (!chosen.isEmpty()) folderLabel_->setText(chosen);
}

}  // namespace lumvek
