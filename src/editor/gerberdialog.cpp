/*
 * Collects the Gerber export choices for one board and writes the files. The constructor builds
 * the controls and loads the stored mask offsets; Prepare must then be called with the document,
 * board index, colours and start folder, because Options and Export read the board and the origin
 * choice from that stored context. Each kind has a colour swatch, check box and file-name edit in
 * one row, all indexed by kind minus one, and ticking a kind or editing the prefix rebuilds the
 * names and the enabled states. Export turns the controls into TGerberOptions, writes through
 * TGerberExport and logs every file written to the memo.
 */
#include "editor/gerberdialog.h"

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
#include <filesystem>

#include "editor/aids/lumvekspinedit60.h"
#include "editor/gerbernamesdialog.h"
#include "editor/unitsetting.h"
#include "files/fileerror.h"
#include "output/camsettings.h"
#include "output/gerberkinds.h"
#include "model/language.h"

namespace lumvek {

namespace {

QString Text(const TTriple& triple) { return QString::fromStdString(Tr(triple)); }

// Indexed by kind minus one, so the order must follow the kind numbers the loops use; the
// bracketed code is the layer letter shown to the user.
const TTriple KindCaptions[GerberKindCount] = {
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

// Object names of the kind boxes, in the same kind order as KindCaptions.
const char* const KindBoxNames[GerberKindCount] = {"CB_K1", "CB_K2", "CB_B1",  "CB_B2",   "CB_I1",  "CB_I2",
                                                   "CB_U",  "CB_LS1", "CB_LS2", "CB_SMD1", "CB_SMD2"};

// The layer whose colour marks a kind's box: the masks take their copper side's.
int SwatchLayer(int kind) {
  // Both top masks, solder and SMD, show the C1 colour and both bottom masks show C2; every other
  // kind falls through to its own layer.
  if (kind == GerberMaskTop || kind == GerberSmdMaskTop) return LayerC1;
  if (kind == GerberMaskBottom || kind == GerberSmdMaskBottom) return LayerC2;
  return GerberKindInfo(kind).Layer;
}

// A mask offset field limited to ±9.99 in steps of 0.01 with two decimals and a unit label; it
// switches unit together with the shared unit setting.
TLumvekSpinEdit60* OffsetField(TUnitSetting& unit, QWidget* parent) {
  auto* field = new TLumvekSpinEdit60(parent);
  field->SetMin(-9.99);
  field->SetMax(9.99);
  field->SetStep(0.01);
  field->SetNachkommaStellen(2);
  field->SetMitEinheit(true);
  field->FollowUnitSetting(&unit);
  return field;
}

QCheckBox* Box(const TTriple& caption, const char* name, QWidget* parent) {
  auto* box = new QCheckBox(Text(caption), parent);
  box->setObjectName(name);
  return box;
}

}  // namespace

TGerberDlg::TGerberDlg(TIniFile& settings, TUnitSetting& unit, QWidget* parent)
    : QDialog(parent), settings_(settings), unit_(unit) {
  setWindowTitle("Gerber Export");
  // The question, message and folder dialogs are held in replaceable function members, so Export
  // and the button handlers never open Qt dialogs directly; these defaults are parented to this
  // dialog.
  AskOkCancel = [this](const QString& question) {
    return QMessageBox::question(this, "Lumvek", question, QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
  };
  ShowMessage = [this](const QString& message) { QMessageBox::information(this, "Lumvek", message); };
  ChooseFolder = [this](const QString& start) {
    return QFileDialog::getExistingDirectory(
        this, Text({"Bitte einen Ordner wählen.", "Please select a folder.", "Veuillez choisir un dossier."}), start);
  };
  BuildControls();
  // The offsets are loaded only after BuildControls because the fields must exist first; every
  // check box keeps its built-in start state.
  TGerberOptions offsets;
  ReadGerberOffsets(settings_, offsets);
  SE_LS_LA->SetValue(offsets.MaskPadOffsetMm);
  SE_LS_SMD->SetValue(offsets.MaskSmdOffsetMm);
  SE_LS_Sonstige->SetValue(offsets.MaskOtherOffsetMm);
  SE_SMD->SetValue(offsets.SmdMaskOffsetMm);
  // All kind boxes are still unchecked here, so the create button stays disabled until the user
  // ticks a kind.
  UpdateEnabledStates();
}

void TGerberDlg::BuildControls() {
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(Text({"Ausgabe als Extended Gerber RS-274X", "Output as extended Gerber RS-274X",
                                     "Sortie en Gerber étendu RS-274X"}),
                               this));
  auto* columns = new QHBoxLayout;
  auto* files = new QGridLayout;
  // Kinds run from 1 to GerberKindCount; row kind-1 holds swatch, box and name edit, and the three
  // member arrays use the same index.
  for (int kind = 1; kind <= GerberKindCount; ++kind) {
    auto* swatch = new QLabel(this);
    swatch->setFixedSize(12, 12);
    swatches_[kind - 1] = swatch;
    QCheckBox* box = Box(KindCaptions[kind - 1], KindBoxNames[kind - 1], this);
    // clicked fires only on user clicks, not on setChecked, so code that changes the boxes must
    // call RebuildNames itself, as Prepare does.
    connect(box, &QCheckBox::clicked, this, [this] { RebuildNames(); });  // CB_K1Click
    kindBoxes_[kind - 1] = box;
    auto* name = new QLineEdit(this);
    name->setMinimumWidth(260);
    nameEdits_[kind - 1] = name;
    files->addWidget(swatch, kind - 1, 0);
    files->addWidget(box, kind - 1, 1);
    files->addWidget(name, kind - 1, 2);
  }
  columns->addLayout(files, 1);

  auto* options = new QVBoxLayout;
  CB_Spiegeln = Box({"Spiegeln", "Mirror", "Miroir"}, "CB_Spiegeln", this);
  CB_BohrungenFreistanzen = Box({"Bohrungen freistanzen", "Punch drill holes", "Dégager les perçages"},
                                "CB_BohrungenFreistanzen", this);
  CB_BohrungenKoernen = Box({"Ankörnen (0,15 mm)", "Center punch (0,15 mm)", "Pointage (0,15 mm)"},
                            "CB_BohrungenKoernen", this);
  // Centre punching depends on punching, so its enabled state must follow every click on this box.
  connect(CB_BohrungenFreistanzen, &QCheckBox::clicked, this, [this] { UpdateEnabledStates(); });
  options->addWidget(CB_Spiegeln);
  options->addWidget(CB_BohrungenFreistanzen);
  options->addWidget(CB_BohrungenKoernen);

  auto* mask = new QGroupBox(Text({"Lötstoppmaske", "Solder mask", "Vernis épargne"}), this);
  auto* maskGrid = new QGridLayout(mask);
  CB_LS_LA = Box({"&Pads", "&Pads", "&Pastilles"}, "CB_LS_LA", mask);
  CB_LS_SMD = Box({"SMD-Pads", "SMD-Pads", "Pastilles CMS"}, "CB_LS_SMD", mask);
  CB_LS_Sonstige = Box({"Sonstige", "Others", "Autres"}, "CB_LS_Sonstige", mask);
  CB_LS_Invertiert = Box({"&Invertierte Ausgabe", "&Inverted output", "Sortie &inversée"}, "CB_LS_Invertiert", mask);
  SE_LS_LA = OffsetField(unit_, mask);
  SE_LS_SMD = OffsetField(unit_, mask);
  SE_LS_Sonstige = OffsetField(unit_, mask);
  int row = 0;
  // Each mask part starts checked with its offset field beside it in the same row; the inverted
  // option then spans both columns of the next row.
  for (auto [box, field] : {std::pair{CB_LS_LA, SE_LS_LA}, {CB_LS_SMD, SE_LS_SMD}, {CB_LS_Sonstige, SE_LS_Sonstige}}) {
    box->setChecked(true);
    maskGrid->addWidget(box, row, 0);
    maskGrid->addWidget(field, row++, 1);
  }
  maskGrid->addWidget(CB_LS_Invertiert, row, 0, 1, 2);
  options->addWidget(mask);

  auto* smd = new QGroupBox(Text({"SMD-Maske", "SMD mask", "Masque CMS"}), this);
  auto* smdGrid = new QGridLayout(smd);
  SE_SMD = OffsetField(unit_, smd);
  CB_SMD_Invertiert = Box({"I&nvertierte Ausgabe", "I&nverted output", "Sortie i&nversée"}, "CB_SMD_Invertiert", smd);
  smdGrid->addWidget(new QLabel(Text({"Versatz:", "Offset:", "Décalage :"}), smd), 0, 0);
  smdGrid->addWidget(SE_SMD, 0, 1);
  smdGrid->addWidget(CB_SMD_Invertiert, 1, 0, 1, 2);
  options->addWidget(smd);

  CB_Rahmen = Box({"Rahmen einfügen (Platinengröße)", "Include frame (board size)",
                   "Inclure le cadre (taille de la carte)"},
                  "CB_Rahmen", this);
  options->addWidget(CB_Rahmen);
  options->addStretch();
  columns->addLayout(options);
  layout->addLayout(columns);

  auto* folderRow = new QHBoxLayout;
  folderRow->addWidget(new QLabel(Text({"Ordner:", "Folder:", "Dossier :"}), this));
  L_Dir = new QLabel(this);
  L_Dir->setObjectName("L_Dir");
  folderRow->addWidget(L_Dir, 1);
  auto* changeDir = new QPushButton("...", this);
  connect(changeDir, &QPushButton::clicked, this, [this] { B_ChangeDirClick(); });
  folderRow->addWidget(changeDir);
  layout->addLayout(folderRow);

  auto* prefixRow = new QHBoxLayout;
  prefixRow->addWidget(new QLabel(Text({"Präfix:", "Prefix:", "Préfixe :"}), this));
  E_Prefix = new QLineEdit(this);
  // textEdited fires only for typing, so Prepare's setText does not trigger it and Prepare
  // rebuilds the names itself.
  connect(E_Prefix, &QLineEdit::textEdited, this, [this] { RebuildNames(); });  // E_PrefixChange
  prefixRow->addWidget(E_Prefix, 1);
  auto* suffixes = new QPushButton(Text({"Dateiendungen...", "File extensions...", "Extensions..."}), this);
  connect(suffixes, &QPushButton::clicked, this, [this] { B_DateinamenClick(); });
  prefixRow->addWidget(suffixes);
  layout->addLayout(prefixRow);

  Memo1 = new QPlainTextEdit(this);
  Memo1->setReadOnly(true);
  Memo1->setMinimumHeight(110);
  layout->addWidget(Memo1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  OKBtn = new QPushButton(Text({"Gerber-Dateien erzeugen...", "Create Gerber files...", "Créer les fichiers Gerber..."}),
                          this);
  connect(OKBtn, &QPushButton::clicked, this, [this] { Export(); });
  auto* close = new QPushButton(Text({"&Schließen", "&Close", "&Fermer"}), this);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  buttons->addWidget(OKBtn);
  buttons->addWidget(close);
  layout->addLayout(buttons);
}

// Stores the context for later Options and Export calls, then fits the controls to the board:
// swatches take the layer colours, the frame default comes from the board, and folder and prefix
// are reset. Because RebuildNames runs last, any hand-edited file names are overwritten.
void TGerberDlg::Prepare(const TGerberDialogContext& context) {
  context_ = context;
  const TLayoutDocument& doc = *context.Document;
  const TBoard& board = *doc.Boards.at(context.Board);
  const auto enabled = EnabledGerberKinds(board);
  for (int kind = 1; kind <= GerberKindCount; ++kind) {
    QCheckBox* box = kindBoxes_[kind - 1];
    box->setEnabled(enabled[kind - 1]);
    // A kind the board cannot produce is unchecked as well as disabled, so Options never reports
    // it.
    if (!enabled[kind - 1]) box->setChecked(false);
    const TColour colour = LayerColour(context.Colours, SwatchLayer(kind));
    swatches_[kind - 1]->setStyleSheet(QString("background-color: rgb(%1,%2,%3); border: 1px solid gray;")
                                           .arg(RedOf(colour))
                                           .arg(GreenOf(colour))
                                           .arg(BlueOf(colour)));
  }
  CB_Rahmen->setChecked(OutlineFrameDefault(board));
  SetFolder(context.StartFolder);
  E_Prefix->setText(QString::fromStdString(GerberPrefix(doc, context.Board)));
  RebuildNames();
  // The heading is written only into an empty log, so preparing the dialog again keeps the earlier
  // export lines.
  if (Memo1->toPlainText().isEmpty()) Log(Text({"Erzeugte Dateien:", "Created files:", "Fichiers créés:"}));
}

// Reads the suffixes from the settings on every call, so stored changes apply at once. Each name
// is prefix plus suffix, for example prefix "board" and suffix ".gtl" give "board.gtl". Edits of
// unchecked kinds are filled but hidden.
void TGerberDlg::RebuildNames() {
  const TGerberNames suffixes = ReadGerberSuffixes(settings_);
  for (int kind = 1; kind <= GerberKindCount; ++kind) {
    nameEdits_[kind - 1]->setText(E_Prefix->text() + QString::fromStdString(suffixes[kind - 1]));
    nameEdits_[kind - 1]->setVisible(kindBoxes_[kind - 1]->isChecked());
  }
  UpdateEnabledStates();
}

// Enables each option only while a kind that uses it is checked: punching needs a copper kind, the
// solder-mask group a solder-mask kind, the SMD group an SMD-mask kind, the frame the outline
// kind, and the create button at least one kind.
void TGerberDlg::UpdateEnabledStates() {
  auto checked = [this](int kind) { return kindBoxes_[kind - 1]->isChecked(); };
  CB_BohrungenFreistanzen->setEnabled(checked(GerberCopperTop) || checked(GerberCopperBottom));
  // Centre punching needs punching to be both available and checked.
  CB_BohrungenKoernen->setEnabled(CB_BohrungenFreistanzen->isEnabled() && CB_BohrungenFreistanzen->isChecked());
  const bool mask = checked(GerberMaskTop) || checked(GerberMaskBottom);
  for (QWidget* w : std::initializer_list<QWidget*>{CB_LS_LA, CB_LS_SMD, CB_LS_Sonstige, SE_LS_LA, SE_LS_SMD,
                                                    SE_LS_Sonstige, CB_LS_Invertiert})
    w->setEnabled(mask);
  const bool smd = checked(GerberSmdMaskTop) || checked(GerberSmdMaskBottom);
  SE_SMD->setEnabled(smd);
  CB_SMD_Invertiert->setEnabled(smd);
  CB_Rahmen->setEnabled(checked(GerberOutline));
  bool any = false;
  for (QCheckBox* box : kindBoxes_) any = any || box->isChecked();
  OKBtn->setEnabled(any);
}

TGerberOptions TGerberDlg::Options() const {
  TGerberOptions o;
  for (int kind = 1; kind <= GerberKindCount; ++kind) o.Kinds[kind - 1] = kindBoxes_[kind - 1]->isChecked();
  o.UseOrigin = context_.UseOrigin;
  o.Mirror = CB_Spiegeln->isChecked();
  // A disabled punch or centre-punch box counts as off even if it is still checked, so a
  // greyed-out choice never reaches the export.
  o.PunchDrills = CB_BohrungenFreistanzen->isEnabled() && CB_BohrungenFreistanzen->isChecked();
  o.CenterPunch = CB_BohrungenKoernen->isEnabled() && CB_BohrungenKoernen->isChecked();
  // The offsets are millimetres whatever the unit shown.
  auto mm = [](TLumvekSpinEdit60* field) { return field->GetWorldUnits() / 10000.0; };
  // The mask flags and offsets are read whether or not their group is enabled.
  o.MaskPads = CB_LS_LA->isChecked();
  o.MaskPadOffsetMm = mm(SE_LS_LA);
  o.MaskSmd = CB_LS_SMD->isChecked();
  o.MaskSmdOffsetMm = mm(SE_LS_SMD);
  o.MaskOthers = CB_LS_Sonstige->isChecked();
  o.MaskOtherOffsetMm = mm(SE_LS_Sonstige);
  o.InvertedMask = CB_LS_Invertiert->isChecked();
  o.SmdMaskOffsetMm = mm(SE_SMD);
  o.InvertedSmdMask = CB_SMD_Invertiert->isChecked();
  o.Frame = CB_Rahmen->isChecked();
  return o;
}

// Returns a name for every kind, checked or not, indexed by kind minus one.
TGerberNames TGerberDlg::Names() const {
  TGerberNames names;
  for (int kind = 1; kind <= GerberKindCount; ++kind) names[kind - 1] = nameEdits_[kind - 1]->text().toStdString();
  return names;
}

std::string TGerberDlg::Folder() const { return L_Dir->text().toStdString(); }
void TGerberDlg::SetFolder(const std::string& folder) { L_Dir->setText(QString::fromStdString(folder)); }
QString TGerberDlg::LogText() const { return Memo1->toPlainText(); }
void TGerberDlg::Log(const QString& line) { Memo1->appendPlainText(line); }

void TGerberDlg::Export() {
  const std::string folder = Folder();
  std::error_code error;
  // The error_code overload keeps is_directory from throwing; an empty or non-directory path only
  // shows a message and writes nothing.
  if (folder.empty() || !std::filesystem::is_directory(folder, error)) {
    ShowMessage(QString::fromStdString(MissingFolderMessage(folder)));
    return;
  }
  // Each run opens with a blank line, the local date and time, and a rule of 48 dashes.
  Log("");
  Log(QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat));
  Log(QString(48, '-'));
  const TBoard& board = *context_.Document->Boards.at(context_.Board);
  TGerberExport run(board, Options());
  // The prompt handed to WriteFiles for a given path; it returns true only when the user answers
  // Ok.
  auto ask = [this](const std::string& path) {
    return AskOkCancel(Text({"Die Datei ", "The file ", "Le fichier "}) + "\"" + QString::fromStdString(path) + "\"" +
                       Text({" existiert bereits.", " already exists.", " existe déjà."}) + "\n\n" +
                       Text({"Überschreiben?", "Overwrite?", "Écraser ?"}));
  };
  // Logs every path the run reports as written, then their count; it is used on both success and
  // failure, so partial output still shows.
  auto logWritten = [&] {
    for (const std::string& path : run.Written()) Log("-> " + QString::fromStdString(path));
    Log(QString::number(run.Written().size()) +
        Text({" Dateien erzeugt.", " files created.", " fichiers créés."}));
  };
  // A TFileError stops the export: the files written so far are logged, the error text is shown
  // and FolderUsed is not called.
  try {
    run.WriteFiles(folder, Names(), ask);
  } catch (const TFileError& failure) {
    logWritten();
    ShowMessage(QString::fromStdString(failure.what()));
    return;
  }
  logWritten();
  // FolderUsed is optional and learns the folder only after a run that threw no TFileError.
  if (FolderUsed) FolderUsed(folder);
}

// Only the mask offsets are stored, taken through Options, so they are in millimetres whatever
// unit is shown.
void TGerberDlg::WriteSettings(TIniFile& settings) const { WriteGerberOffsets(Options(), settings); }

void TGerberDlg::B_DateinamenClick() {
  // The extension dialog shares this dialog's AskOkCancel; on acceptance the names are rebuilt
  // from the suffixes in the settings, which overwrites hand edits.
  TGerberDateinamenDlg names(settings_, this);
  names.AskOkCancel = AskOkCancel;
  if (names.exec() == QDialog::Accepted) RebuildNames();
}

void TGerberDlg::B_ChangeDirClick() {
  const QString chosen = ChooseFolder(L_Dir->text());
  // An empty result, as from a cancelled folder picker, keeps the current folder.
  if (!chosen.isEmpty()) L_Dir->setText(chosen);
}

}  // namespace lumvek
