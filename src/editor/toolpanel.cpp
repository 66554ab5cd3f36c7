/*
 * Builds the left tool panel: a grid of checkable tool buttons in an exclusive QButtonGroup keyed
 * by tool mode, a pad-form menu on the pad button, the grid button, the size fields and three
 * favourite popups. Clicks and menu choices emit signals carrying a mode, a size or a list index,
 * and the window decides what they do. toolButtons_ maps each mode of ToolButtons to its button
 * and serves ToolButton, SetHotkeyHints and ShowPadForm. Favourite captions and the sizes their
 * actions emit are fixed when RebuildFavourites runs, so it has to be called again after the lists
 * or the unit change.
 */
#include "editor/toolpanel.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

#include "editor/aids/lumvekspinedit60.h"
#include "editor/favourites.h"
#include "editor/glyphs.h"
#include "editor/toolmodes.h"
#include "editor/unitsetting.h"
#include "model/language.h"

namespace lumvek {

namespace {

// Mode is both the button-group id and the key in toolButtons_; Name becomes the object name and
// Caption the start of the hint.
struct TToolButtonInfo {
  int Mode;
  const char* Name;
  TTriple Caption;
};

// In the order of the panel, two per row.
const TToolButtonInfo ToolButtons[] = {
    {ModeEdit, "SB_Standard", {"Bearbeiten", "Edit", "Editer"}},
    {ModeZoom, "SB_Zoom", {"Zoom", "Zoom", "Zoom"}},
    {ModeTrack, "SB_Line", {"Leiterbahn", "Track", "Piste"}},
    {ModePad, "SB_Circle", {"Lötauge", "Pad", "Pastille"}},
    {ModeSmdPad, "SB_SMDPad", {"SMD-Pad", "SMD-Pad", "Pastille CMS"}},
    {ModeCircle, "SB_Ring", {"Kreis", "Circle", "Cercle"}},
    {ModeRectangle, "SB_Rechteck", {"Rechteck", "Rectangle", "Rectangle"}},
    {ModeZone, "SB_Polygon", {"Fläche", "Zone", "Zone"}},
    {ModeSpecialForm, "SB_Vieleck", {"Sonderform", "Special form", "Forme spéciale"}},
    {ModeText, "SB_LineText", {"Text", "Text", "Texte"}},
    {ModeConnect, "SB_Connect", {"Verbindungen", "Connections", "Connexions"}},
    {ModeAutoroute, "SB_AutoRoute", {"Autorouter", "Autoroute", "Routeur auto"}},
    {ModeTest, "SB_Test", {"Test", "Test", "Test"}},
    {ModeMeasure, "SB_Messen", {"Messen", "Measure", "Mesure"}},
    {ModePhotoView, "SB_RealAnsicht", {"Fotoansicht", "Photoview", "Vue photo"}},
    {ModeSolderMask, "SB_Loetstopp", {"Lötstoppmaske", "Solder mask", "Masque de soudure"}},
};

QString Text(const TTriple& t) { return QString::fromStdString(Tr(t)); }

// InstantPopup opens the menu on any click on the button, which has no action of its own.
QToolButton* FavouriteButton(QWidget* parent, const char* name, QMenu* menu) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setText("▾");
  button->setMenu(menu);
  button->setPopupMode(QToolButton::InstantPopup);
  button->setToolTip(Text({"Favoriten", "Favourites", "Favoris"}));
  button->setStatusTip(button->toolTip());
  return button;
}

}  // namespace

TToolPanel::TToolPanel(TUnitSetting& unit, QWidget* parent) : QWidget(parent), unit_(unit) {
  setObjectName("ToolPanel");
  layout_ = new QVBoxLayout(this);
  layout_->setContentsMargins(3, 3, 3, 3);
  layout_->setSpacing(4);

  auto* flow = new QWidget(this);
  flow->setObjectName("FlowPanel1");
  auto* grid = new QGridLayout(flow);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(2);
  // Exclusivity unchecks the previous tool when another is checked, and checkedId then reports the
  // mode.
  tools_ = new QButtonGroup(this);
  tools_->setExclusive(true);
  int index = 0;
  for (const auto& info : ToolButtons) {
    auto* button = new QToolButton(flow);
    button->setObjectName(info.Name);
    button->setCheckable(true);
    button->setAutoRaise(true);
    button->setIcon(ToolIcon(info.Mode));
    button->setIconSize(QSize(24, 24));
    button->setProperty("Tag", info.Mode);
    tools_->addButton(button, info.Mode);
    toolButtons_[info.Mode] = button;
    // Two columns: the fifth entry (index 4, ModeSmdPad) lands in row 2, column 0.
    grid->addWidget(button, index / 2, index % 2);
    const int mode = info.Mode;
    // clicked comes only from the user, not from setChecked, which is what lets PressToolButton
    // press a button silently.
    connect(button, &QToolButton::clicked, this, [this, mode] { emit ToolClicked(mode); });
    ++index;
  }
  layout_->addWidget(flow);

  LAForm_Popup = new QMenu(this);
  LAForm_Popup->setObjectName("LAForm_Popup");
  const TTriple forms[] = {{"Rund", "Round", "Rond"},
                           {"Achteck", "Octagon", "Octogone"},
                           {"Quadrat", "Square", "Carré"},
                           {"Oval horizontal", "Rounded horizontal", "Arrondi horizontal"},
                           {"Achteck horizontal", "Octagon horizontal", "Octogone horizontal"},
                           {"Rechteck horizontal", "Rectangle horizontal", "Rectangle horizontal"},
                           {"Oval vertikal", "Rounded vertical", "Arrondi vertical"},
                           {"Achteck vertikal", "Octagon vertical", "Octogone vertical"},
                           {"Rechteck vertikal", "Rectangle vertical", "Rectangle vertical"}};
  // Forms are numbered 1 to 9 and index the table with form - 1, e.g. form 4 is "Oval horizontal";
  // the action's data holds the same number.
  for (int form = 1; form <= 9; ++form) {
    QAction* action = LAForm_Popup->addAction(PadFormIcon(form, false), Text(forms[form - 1]));
    action->setData(form);
    connect(action, &QAction::triggered, this, [this, form] { emit PadFormChosen(form); });
  }
  // This relies on ModePad being in ToolButtons. MenuButtonPopup gives the button a separate arrow
  // for the menu, so a click on the button itself still selects the tool.
  QToolButton* pad = toolButtons_[ModePad];
  pad->setMenu(LAForm_Popup);
  pad->setPopupMode(QToolButton::MenuButtonPopup);

  SB_Raster = new QToolButton(this);
  SB_Raster->setObjectName("SB_Raster");
  SB_Raster->setPopupMode(QToolButton::InstantPopup);
  SB_Raster->setToolButtonStyle(Qt::ToolButtonTextOnly);
  SB_Raster->setToolTip(Text({"Raster", "Grid", "Grille"}));
  SB_Raster->setStatusTip(SB_Raster->toolTip());
  SB_Raster->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  layout_->addWidget(SB_Raster);

  auto* fields = new QGridLayout();
  fields->setSpacing(2);
  LinienPopup = new QMenu(this);
  LinienPopup->setObjectName("LinienPopup");
  LA_Popup = new QMenu(this);
  LA_Popup->setObjectName("LA_Popup");
  SMD_Popup = new QMenu(this);
  SMD_Popup->setObjectName("SMD_Popup");

  // Each value row has its label spanning the three columns above it, with the favourite button in
  // column 2.
  SE_Breite = NewField("SE_Breite", 99.99, 0.05);
  SB_LineContainer = FavouriteButton(this, "SB_LineContainer", LinienPopup);
  fields->addWidget(new QLabel(Text({"Breite:", "Width:", "Largeur:"}), this), 0, 0, 1, 3);
  fields->addWidget(SE_Breite, 1, 0, 1, 2);
  fields->addWidget(SB_LineContainer, 1, 2);

  SE_Aussen = NewField("SE_Aussen", 99.99, 0.1);
  SE_Innen = NewField("SE_Innen", 99.99, 0.1);
  SB_LoetaugenContainer = FavouriteButton(this, "SB_LoetaugenContainer", LA_Popup);
  fields->addWidget(new QLabel(Text({"Lötauge außen / Bohrung:", "Pad outer / drill:", "Pastille ext. / perçage:"}),
                               this),
                    2, 0, 1, 3);
  fields->addWidget(SE_Aussen, 3, 0);
  fields->addWidget(SE_Innen, 3, 1);
  fields->addWidget(SB_LoetaugenContainer, 3, 2);

  SE_SMDPad_X = NewField("SE_SMDPad_X", 99.99, 0.05);
  SE_SMDPad_Y = NewField("SE_SMDPad_Y", 99.99, 0.05);
  SB_SMDContainer = FavouriteButton(this, "SB_SMDContainer", SMD_Popup);
  SE_FlipSMD = new QToolButton(this);
  SE_FlipSMD->setObjectName("SE_FlipSMD");
  SE_FlipSMD->setText("⇄");
  SE_FlipSMD->setToolTip(Text({"Breite und Höhe tauschen", "Swap width and height", "Échanger largeur et hauteur"}));
  SE_FlipSMD->setStatusTip(SE_FlipSMD->toolTip());
  fields->addWidget(new QLabel(Text({"SMD-Pad X / Y:", "SMD pad X / Y:", "Pastille CMS X / Y:"}), this), 4, 0, 1, 2);
  fields->addWidget(SE_FlipSMD, 4, 2);
  fields->addWidget(SE_SMDPad_X, 5, 0);
  fields->addWidget(SE_SMDPad_Y, 5, 1);
  fields->addWidget(SB_SMDContainer, 5, 2);
  layout_->addLayout(fields);
  // The stretch is the layout's last item; SetMiniMap inserts before it.
  layout_->addStretch(1);
}

// Every field starts at 0 with two decimals and follows unit_, which is held by reference for the
// panel's lifetime.
TLumvekSpinEdit60* TToolPanel::NewField(const char* name, double max, double step) {
  auto* field = new TLumvekSpinEdit60(this);
  field->setObjectName(name);
  field->SetMin(0);
  field->SetMax(max);
  field->SetStep(step);
  field->SetNachkommaStellen(2);
  field->FollowUnitSetting(&unit_);
  return field;
}

// find instead of operator[] so that asking for an unknown mode inserts no null entry.
QToolButton* TToolPanel::ToolButton(int mode) const {
  const auto it = toolButtons_.find(mode);
  return it == toolButtons_.end() ? nullptr : it->second;
}

// Group exclusivity unchecks the old tool; ToolClicked is not emitted. Unknown modes are ignored.
void TToolPanel::PressToolButton(int mode) {
  if (QToolButton* button = ToolButton(mode)) button->setChecked(true);
}

// QButtonGroup::checkedId gives -1 when no button is checked.
int TToolPanel::PressedToolMode() const { return tools_->checkedId(); }

// Each hotkey position whose mode matches adds its letter, so a mode can get several, e.g. "Zone
// (F) (G)"; '_' and positions past the string's end add none. Edit always gets "(Esc)". operator[]
// is fine here because the constructor entered every table mode.
void TToolPanel::SetHotkeyHints(const std::string& hotkeys) {
  for (const auto& info : ToolButtons) {
    QString hint = Text(info.Caption);
    if (info.Mode == ModeEdit) {
      hint += " (Esc)";
    } else {
      for (int position = 0; position < ToolHotkeyCount; ++position)
        if (HotkeyPositionMode(position) == info.Mode && position < int(hotkeys.size()) && hotkeys[position] != '_')
          hint += QString(" (%1)").arg(QChar(hotkeys[position]));
    }
    toolButtons_[info.Mode]->setToolTip(hint);
    toolButtons_[info.Mode]->setStatusTip(hint);
  }
}

// Entry i of the Remove submenu emits index i, the favourite's position in the list the captions
// were built from; the submenu is disabled when the list is empty.
void TToolPanel::AddRemoveEntries(QMenu* menu, TFavouriteList list, const std::vector<QString>& captions) {
  menu->addSeparator();
  QAction* add = menu->addAction(Text({"Hinzufügen", "Add", "Ajouter"}));
  connect(add, &QAction::triggered, this, [this, list] { emit FavouriteAddRequested(list); });
  QMenu* remove = menu->addMenu(Text({"Entfernen", "Remove", "Supprimer"}));
  remove->setEnabled(!captions.empty());
  for (int i = 0; i < int(captions.size()); ++i) {
    QAction* entry = remove->addAction(captions[i]);
    connect(entry, &QAction::triggered, this, [this, list, i] { emit FavouriteRemoveRequested(list, i); });
  }
}

// Each popup is cleared and refilled in the list's order before its Add and Remove entries. The
// lambdas copy width, pad and smd, so a choice emits the values current at this rebuild. `mil`
// picks the unit of the captions, and `captions` is reused and cleared between the popups.
void TToolPanel::RebuildFavourites(const TEditorSettings& settings, bool mil) {
  LinienPopup->clear();
  std::vector<QString> captions;
  for (int32_t width : settings.TrackFavourites) {
    captions.push_back(QString::fromStdString(TrackFavouriteCaption(width, mil)));
    QAction* action = LinienPopup->addAction(captions.back());
    connect(action, &QAction::triggered, this, [this, width] { emit TrackFavouriteChosen(width); });
  }
  AddRemoveEntries(LinienPopup, TFavouriteList::Tracks, captions);

  LA_Popup->clear();
  captions.clear();
  for (const TPadFavourite& pad : settings.PadFavourites) {
    captions.push_back(QString::fromStdString(SizeFavouriteCaption(pad.Outer, pad.Drill, mil)));
    QAction* action = LA_Popup->addAction(captions.back());
    connect(action, &QAction::triggered, this, [this, pad] { emit PadFavouriteChosen(pad.Outer, pad.Drill); });
  }
  AddRemoveEntries(LA_Popup, TFavouriteList::Pads, captions);

  SMD_Popup->clear();
  captions.clear();
  for (const TSmdFavourite& smd : settings.SmdFavourites) {
    captions.push_back(QString::fromStdString(SizeFavouriteCaption(smd.Width, smd.Height, mil)));
    QAction* action = SMD_Popup->addAction(captions.back());
    connect(action, &QAction::triggered, this, [this, smd] { emit SmdFavouriteChosen(smd.Width, smd.Height); });
  }
  AddRemoveEntries(SMD_Popup, TFavouriteList::Smd, captions);
}

// Only the icon changes; the form for new pads is kept by whoever calls this.
void TToolPanel::ShowPadForm(int form, bool via) { toolButtons_[ModePad]->setIcon(PadFormIcon(form, via)); }

// count() - 1 is the place of the trailing stretch, so the map goes below the fields and above the
// free space, centred.
void TToolPanel::SetMiniMap(QWidget* map) { layout_->insertWidget(layout_->count() - 1, map, 0, Qt::AlignHCenter); }

}  // namespace lumvek
