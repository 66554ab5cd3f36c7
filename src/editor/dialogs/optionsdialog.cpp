/*
 * Builds the options dialog. A tree of page names on the left switches a stacked widget of nine
 * pages, built in the same order as PageNames. Each page's widgets start from the GeneralOptions
 * passed in, and Values reads them back onto a copy of those initial options, so an option without
 * a widget passes through unchanged. Boolean options are bound by member pointer: NewCheckBox
 * records each pair in checkBoxes_, which both CheckBox and Values walk. The colour and hotkey
 * pages are widgets of their own, and the hooks give them and the folder rows their message and
 * folder-chooser callbacks.
 */
#include "editor/dialogs/optionsdialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "editor/aids/standardbuttons.h"
#include "editor/dialogs/hotkeypage.h"

namespace lumvek {

namespace {

QString Text(const Triple& t) { return QString::fromStdString(Tr(t)); }

// Entry i names page i of the stacked widget, so this order must match the addWidget calls in the
// constructor.
const Triple PageNames[OptionsPageCount] = {
    {"Grundeinstellungen", "General settings", "Paramètres généraux"},
    {"Farben", "Colors", "Couleurs"},
    {"Arbeitsverzeichnisse", "Working-Directories", "Répertoires de travail"},
    {"Makro-Verzeichnis", "Macro-Directory", "Répertoire des macros"},
    {"Undo-Tiefe", "Undo-Depth", "Niveaux d'annulation"},
    {"Imax", "Imax", "Imax"},
    {"Hotkeys", "Hotkeys", "Raccourcis"},
    {"Fadenkreuz", "Crosshair", "Réticule"},
    {"Autospeichern", "AutoSave", "Sauvegarde automatique"},
};

QSpinBox* NewSpin(QWidget* parent, const char* name, int min, int max, int value) {
  auto* spin = new QSpinBox(parent);
  spin->setObjectName(name);
  // The range is set first because QSpinBox clamps setValue to the current range. With the default
  // 0..99, an undo depth of 200 would become 99. A stored value outside min..max ends at the
  // nearest limit.
  spin->setRange(min, max);
  spin->setValue(value);
  return spin;
}

}  // namespace

OptionsDialog::OptionsDialog(const GeneralOptions& v,
                             const std::array<ColourScheme, 1 + UserColourSchemeCount>& schemes,
                             OptionsDialogHooks hooks, QWidget* parent)
    : QDialog(parent), initial_(v), hooks_(std::move(hooks)) {
  setObjectName("OptionsDialog");
  setWindowTitle(Text({"Optionen", "Options", "Options"}));

  tree_ = new QTreeWidget(this);
  tree_->setObjectName("OptionsPageTree");
  tree_->setHeaderHidden(true);
  tree_->setRootIsDecorated(false);
  tree_->setFixedWidth(180);
  // One tree item per page name, in the same index order as pages_.
  for (const Triple& name : PageNames) tree_->addTopLevelItem(new QTreeWidgetItem({Text(name)}));

  pages_ = new QStackedWidget(this);
  pages_->addWidget(BuildGeneralPage(v));
  // The colour page gets the hooks too. Values later reads only its current scheme index.
  Colours = new ColourPage(schemes, v.ColourSchemeIndex, hooks_, this);
  pages_->addWidget(Colours);
  pages_->addWidget(BuildFoldersPage(v));
  pages_->addWidget(BuildMacroFolderPage(v));
  pages_->addWidget(BuildUndoPage(v));
  pages_->addWidget(BuildImaxPage(v));
  // The hotkey page reports refused letters through hooks_.ShowMessage.
  Hotkeys = new HotkeyPage(v.Hotkeys, hooks_.ShowMessage, this);
  pages_->addWidget(Hotkeys);
  pages_->addWidget(BuildCrosshairPage(v));
  pages_->addWidget(BuildAutoSavePage(v));
  // A null item, when the tree has no current item, leaves the shown page as it is.
  connect(tree_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    if (item) pages_->setCurrentIndex(tree_->indexOfTopLevelItem(item));
  });

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  CaptionStandardButtons(*buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* middle = new QHBoxLayout;
  middle->addWidget(tree_);
  middle->addWidget(pages_, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(middle, 1);
  layout->addWidget(buttons);
  // The dialog always opens on the general page.
  ShowPage(GeneralPage);
}

void OptionsDialog::ShowPage(int page) {
  // An out-of-range request falls back to the general page.
  if (page < 0 || page >= OptionsPageCount) page = GeneralPage;
  // Setting the tree item switches pages through the signal. When the item is already current no
  // signal fires, so the index is also set directly.
  tree_->setCurrentItem(tree_->topLevelItem(page));
  pages_->setCurrentIndex(page);
}

// The stacked index equals the page number because the pages were added in PageNames order.
int OptionsDialog::CurrentPage() const { return pages_->currentIndex(); }

QCheckBox* OptionsDialog::CheckBox(bool GeneralOptions::*option) const {
  // This is a linear search by member pointer. With duplicates the first box wins, and an option
  // that has no box gives nullptr.
  for (const auto& [field, box] : checkBoxes_)
    if (field == option) return box;
  return nullptr;
}

QCheckBox* OptionsDialog::NewCheckBox(QWidget* page, bool GeneralOptions::*option, const GeneralOptions& v,
                                      const Triple& caption) {
  auto* box = new QCheckBox(Text(caption), page);
  // The box starts from the option's value, and registering it lets Values write the state back to
  // the same member.
  box->setChecked(v.*option);
  checkBoxes_.emplace_back(option, box);
  return box;
}

QWidget* OptionsDialog::BuildGeneralPage(const GeneralOptions& v) {
  auto* page = new QWidget(this);
  auto* layout = new QVBoxLayout(page);
  auto* form = new QFormLayout;
  auto* units = new QHBoxLayout;
  MmButton = new QRadioButton("mm", page);
  MilButton = new QRadioButton("mil", page);
  (v.Mil ? MilButton : MmButton)->setChecked(true);
  units->addWidget(MmButton);
  units->addWidget(MilButton);
  units->addStretch(1);
  form->addRow(Text({"Basiseinheit:", "Base unit:", "Unité de base :"}), units);
  DrillColourBox = new QComboBox(page);
  DrillColourBox->setObjectName("DrillColourBox");
  DrillColourBox->addItems({Text({"Hintergrundfarbe", "Background color", "Couleur d'arrière-plan"}),
                            Text({"Weiß", "White", "Blanc"}), Text({"Schwarz", "Black", "Noir"})});
  // The stored index follows the item order background, white, black.
  DrillColourBox->setCurrentIndex(v.DrillHoleColour);
  form->addRow(Text({"Bohrungen:", "Drillings:", "Perçages :"}), DrillColourBox);
  layout->addLayout(form);

  // Each pair ties a boolean member to its caption, and the boxes appear top to bottom in this
  // order.
  const std::pair<bool GeneralOptions::*, Triple> boxes[] = {
      {&GeneralOptions::BlinkTest, {"Blinkender TEST-Modus", "Blinking TEST mode", "Mode TEST clignotant"}},
      {&GeneralOptions::TestFollowsRubberBands,
       {"Verbindungen (Gummibänder) im TEST-Modus berücksichtigen", "Consider connections (rubberbands) in TEST mode",
        "Tenir compte des connexions (élastiques) en mode TEST"}},
      {&GeneralOptions::TextHeightLimited,
       {"Texthöhe begrenzen (Leiterbahnbreite min. 0.15 mm)", "Limit text height (track width min. 0.15 mm)",
        "Limiter la hauteur du texte (largeur de piste min. 0.15 mm)"}},
      {&GeneralOptions::KeepIdValueReadable,
       {"Bauteil-Bezeichnung und -Wert nach dem Drehen immer lesbar",
        "Component ID and value always readable after rotating",
        "Référence et valeur du composant toujours lisibles après rotation"}},
      {&GeneralOptions::OptimiseTrackNodes,
       {"Knoten einer Leiterbahn automatisch optimieren", "Optimize nodes of a track automatically",
        "Optimiser automatiquement les nœuds d'une piste"}},
      {&GeneralOptions::OriginTopLeft,
       {"Nullpunkt oben/links (statt unten/links)", "Origin top/left (instead of bottom/left)",
        "Origine en haut/à gauche (au lieu d'en bas/à gauche)"}},
      {&GeneralOptions::DoubleClickTakesSizes,
       {"Doppelklick übernimmt Größen von Elementen", "Double-click takes size parameter of elements",
        "Le double-clic reprend les dimensions des éléments"}},
      {&GeneralOptions::DarkenGroundPlanes,
       {"Massefläche abdunkeln", "Darken ground-plane", "Assombrir le plan de masse"}},
      {&GeneralOptions::ShowAllGroundPlanes,
       {"Masseflächen aller Lagen gleichzeitig zeigen", "Show ground-plane of all layers simultaneous",
        "Afficher simultanément les plans de masse de toutes les couches"}},
      {&GeneralOptions::CamUseOrigin,
       {"Nullpunkt im CAM-Export verwenden (Gerber/Excellon/HPGL)", "Use origin in CAM-export (Gerber/Excellon/HPGL)",
        "Utiliser l'origine dans l'export CAM (Gerber/Excellon/HPGL)"}},
      {&GeneralOptions::ShowMiniMap, {"Platinen-Zoom zeigen", "Show Board-Zoom", "Afficher le zoom de la carte"}},
      {&GeneralOptions::DesktopIconTheme,
       {"Symbole des Desktop-Themas verwenden", "Use the desktop's icon theme",
        "Utiliser le thème d'icônes du bureau"}},
  };
  // Every box here is registered through NewCheckBox, so Values writes it back.
  for (const auto& [option, caption] : boxes) layout->addWidget(NewCheckBox(page, option, v, caption));
  layout->addStretch(1);
  return page;
}

QLineEdit* OptionsDialog::NewFolderRow(QWidget* page, QFormLayout* form, const Triple& caption,
                                       const std::string& folder) {
  auto* row = new QHBoxLayout;
  auto* edit = new QLineEdit(QString::fromStdString(folder), page);
  auto* browse = new QPushButton("...", page);
  browse->setFixedWidth(32);
  row->addWidget(edit, 1);
  row->addWidget(browse);
  form->addRow(Text(caption), row);
  connect(browse, &QPushButton::clicked, this, [this, edit] {
    // Without a ChooseFolder hook the button does nothing. The hook is given the field's current
    // text, and an empty answer leaves the field unchanged.
    if (!hooks_.ChooseFolder) return;
    const std::string chosen = hooks_.ChooseFolder(edit->text().toStdString());
    if (!chosen.empty()) edit->setText(QString::fromStdString(chosen));
  });
  return edit;
}

QWidget* OptionsDialog::BuildFoldersPage(const GeneralOptions& v) {
  auto* page = new QWidget(this);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(new QLabel(Text({"Leere Felder: das zuletzt benutzte Verzeichnis wird gemerkt.",
                                     "Empty fields: the last used folder is remembered.",
                                     "Champs vides : le dernier répertoire utilisé est mémorisé."}),
                               page));
  auto* form = new QFormLayout;
  LayoutFolderEdit = NewFolderRow(page, form, {"Layouts:", "Layouts:", "Circuits :"}, v.LayoutFolder);
  GerberFolderEdit = NewFolderRow(page, form, {"Gerber:", "Gerber:", "Gerber :"}, v.GerberFolder);
  BitmapFolderEdit = NewFolderRow(page, form, {"Bitmap:", "Bitmap:", "Bitmap :"}, v.BitmapFolder);
  TemplateFolderEdit = NewFolderRow(page, form, {"Vorlagen:", "Scanned copies:", "Modèles :"}, v.TemplateFolder);
  HpglFolderEdit = NewFolderRow(page, form, {"HPGL:", "HPGL:", "HPGL :"}, v.HpglFolder);
  layout->addLayout(form);
  // Registered like the general-page boxes, so Values writes it back through checkBoxes_.
  layout->addWidget(
      NewCheckBox(page, &GeneralOptions::SameFolderForAll, v,
                  {"Gleiches Verzeichnis für alle Dateitypen verwenden", "Use the same folder for all file types",
                   "Utiliser le même répertoire pour tous les types de fichiers"}));
  layout->addStretch(1);
  return page;
}

QWidget* OptionsDialog::BuildMacroFolderPage(const GeneralOptions& v) {
  auto* page = new QWidget(this);
  auto* layout = new QVBoxLayout(page);
  auto* form = new QFormLayout;
  MacroRootEdit =
      NewFolderRow(page, form, {"Makro-Verzeichnis:", "Macro-Directory:", "Répertoire des macros :"}, v.MacroRoot);
  layout->addLayout(form);
  layout->addStretch(1);
  return page;
}

QWidget* OptionsDialog::BuildUndoPage(const GeneralOptions& v) {
  auto* page = new QWidget(this);
  auto* form = new QFormLayout(page);
  // Undo depth runs from 1 to MaxUndoDepth.
  UndoDepthSpin = NewSpin(page, "UndoDepthSpin", 1, MaxUndoDepth, v.UndoDepth);
  form->addRow(Text({"Undo-Tiefe:", "Undo-Depth:", "Niveaux d'annulation :"}), UndoDepthSpin);
  return page;
}

QWidget* OptionsDialog::BuildImaxPage(const GeneralOptions& v) {
  auto* page = new QWidget(this);
  auto* form = new QFormLayout(page);
  // Both Imax spins share the MinImaxValue..MaxImaxValue range.
  CopperThicknessSpin = NewSpin(page, "CopperThicknessSpin", MinImaxValue, MaxImaxValue, v.CopperThicknessUm);
  TemperatureRiseSpin = NewSpin(page, "TemperatureRiseSpin", MinImaxValue, MaxImaxValue, v.TemperatureRise);
  form->addRow(Text({"Kupferdicke in µm:", "Copper-Thickness in µm:", "Épaisseur du cuivre en µm :"}),
               CopperThicknessSpin);
  form->addRow(Text({"Temperaturerhöhung in °C:", "Temperature enhance in °C:", "Élévation de température en °C :"}),
               TemperatureRiseSpin);
  return page;
}

QWidget* OptionsDialog::BuildCrosshairPage(const GeneralOptions& v) {
  auto* page = new QWidget(this);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(NewCheckBox(page, &GeneralOptions::CrosshairDiagonals, v,
                                {"45°-Linien zeigen", "Show 45° lines", "Afficher les lignes à 45°"}));
  layout->addWidget(NewCheckBox(page, &GeneralOptions::CrosshairInfoBox, v,
                                {"Koordinaten am Fadenkreuz zeigen", "Show coordinates on crosshair",
                                 "Afficher les coordonnées sur le réticule"}));
  layout->addWidget(
      NewCheckBox(page, &GeneralOptions::CrosshairBigText, v, {"Große Schrift", "Big Text", "Grand texte"}));
  layout->addWidget(
      NewCheckBox(page, &GeneralOptions::CrosshairTransparentBox, v, {"Transparent", "Transparent", "Transparent"}));
  BlackBoxButton = new QRadioButton(Text({"Schwarzer Hintergrund", "Black Background", "Fond noir"}), page);
  WhiteBoxButton = new QRadioButton(Text({"Weißer Hintergrund", "White Background", "Fond blanc"}), page);
  (v.CrosshairBlackBox ? BlackBoxButton : WhiteBoxButton)->setChecked(true);
  layout->addWidget(BlackBoxButton);
  layout->addWidget(WhiteBoxButton);
  layout->addStretch(1);
  return page;
}

QWidget* OptionsDialog::BuildAutoSavePage(const GeneralOptions& v) {
  auto* page = new QWidget(this);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(
      NewCheckBox(page, &GeneralOptions::AutoSave, v,
                  {"AutoSpeichern aktivieren", "Activate AutoSave", "Activer la sauvegarde automatique"}));
  auto* form = new QFormLayout;
  // The interval is kept between MinAutoSaveMinutes and MaxAutoSaveMinutes whether or not AutoSave
  // is checked.
  AutoSaveMinutesSpin = NewSpin(page, "AutoSaveMinutesSpin", MinAutoSaveMinutes, MaxAutoSaveMinutes, v.AutoSaveMinutes);
  // The suffix is only shown; value() stays the plain number of minutes.
  AutoSaveMinutesSpin->setSuffix(" min");
  form->addRow(Text({"Intervall:", "Interval:", "Intervalle :"}), AutoSaveMinutesSpin);
  layout->addLayout(form);
  layout->addStretch(1);
  return page;
}

GeneralOptions OptionsDialog::Values() const {
  // Starting from initial_ keeps every option the dialog has no widget for.
  GeneralOptions v = initial_;
  // mm is stored as Mil false, so the mm button itself is not read.
  v.Mil = MilButton->isChecked();
  // currentIndex is -1 when no item is selected, and std::max stores 0 then.
  v.DrillHoleColour = std::max(0, DrillColourBox->currentIndex());
  // Every registered box, on any page, writes its state back to its member.
  for (const auto& [option, box] : checkBoxes_) v.*option = box->isChecked();
  // Only the index of the scheme current on the colour page is copied here.
  v.ColourSchemeIndex = Colours->Editing().Current();
  v.UndoDepth = UndoDepthSpin->value();
  v.LayoutFolder = LayoutFolderEdit->text().toStdString();
  v.GerberFolder = GerberFolderEdit->text().toStdString();
  v.BitmapFolder = BitmapFolderEdit->text().toStdString();
  v.TemplateFolder = TemplateFolderEdit->text().toStdString();
  v.HpglFolder = HpglFolderEdit->text().toStdString();
  v.MacroRoot = MacroRootEdit->text().toStdString();
  v.CopperThicknessUm = CopperThicknessSpin->value();
  v.TemperatureRise = TemperatureRiseSpin->value();
  // The letters come from the hotkey page's own copy, which AssignHotkey has updated.
  v.Hotkeys = Hotkeys->Hotkeys();
  v.CrosshairBlackBox = BlackBoxButton->isChecked();
  v.AutoSaveMinutes = AutoSaveMinutesSpin->value();
  return v;
}

}  // namespace lumvek
