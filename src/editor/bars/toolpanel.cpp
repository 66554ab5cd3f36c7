/*
 * Builds the left tool panel from top to bottom: a two-column grid of checkable tool buttons in
 * one exclusive group, the grid button, a grid of value fields with favourite buttons, then a
 * stretch. Every button and menu action only emits a signal carrying its mode, form, size or list
 * index; the window decides what happens. RebuildFavourites regenerates the three favourite popups
 * from the editor settings, and SetHotkeyHints rewrites the tool tips. AddModePanel and SetMiniMap
 * insert widgets just above the trailing stretch, so the stretch must stay the last layout item.
 */
#include "editor/bars/toolpanel.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

#include "edit/favourites.h"
#include "edit/toolmodes.h"
#include "edit/unitsetting.h"
#include "editor/aids/unitspinedit.h"
#include "editor/bars/glyphs.h"
#include "model/language.h"

namespace lumvek {

namespace {

// One tool button: its mode, which is also its group id and Tag property, its object name and the
// caption Triple used for its hint.
struct ToolButtonInfo {
  int Mode;
  const char* Name;
  Triple Caption;
};

// In the order of the panel, two per row.
const ToolButtonInfo ToolButtons[] = {
    {ModeEdit, "EditToolButton", {"Bearbeiten", "Edit", "Editer"}},
    {ModeZoom, "ZoomToolButton", {"Zoom", "Zoom", "Zoom"}},
    {ModeTrack, "TrackToolButton", {"Leiterbahn", "Track", "Piste"}},
    {ModePad, "PadToolButton", {"Lötauge", "Pad", "Pastille"}},
    {ModeSmdPad, "SmdPadToolButton", {"SMD-Pad", "SMD-Pad", "Pastille CMS"}},
    {ModeCircle, "CircleToolButton", {"Kreis", "Circle", "Cercle"}},
    {ModeRectangle, "RectangleToolButton", {"Rechteck", "Rectangle", "Rectangle"}},
    {ModeZone, "ZoneToolButton", {"Fläche", "Zone", "Zone"}},
    {ModeSpecialForm, "SpecialFormToolButton", {"Sonderform", "Special form", "Forme spéciale"}},
    {ModeText, "TextToolButton", {"Text", "Text", "Texte"}},
    {ModeConnect, "ConnectToolButton", {"Verbindungen", "Connections", "Connexions"}},
    {ModeAutoroute, "AutorouteToolButton", {"Autorouter", "Autoroute", "Routeur auto"}},
    {ModeTest, "TestToolButton", {"Test", "Test", "Test"}},
    {ModeMeasure, "MeasureToolButton", {"Messen", "Measure", "Mesure"}},
    {ModePhotoView, "PhotoViewToolButton", {"Fotoansicht", "Photoview", "Vue photo"}},
    {ModeSolderMask, "SolderMaskToolButton", {"Lötstoppmaske", "Solder mask", "Masque de soudure"}},
};

QString Text(const Triple& t) { return QString::fromStdString(Tr(t)); }

QToolButton* FavouriteButton(QWidget* parent, const char* name, QMenu* menu) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setArrowType(Qt::DownArrow);  // the style's own drop-down arrow
  button->setMenu(menu);
  // InstantPopup: a click anywhere on the button opens the menu, with no click action of its own.
  button->setPopupMode(QToolButton::InstantPopup);
  button->setToolTip(Text({"Favoriten", "Favourites", "Favoris"}));
  button->setStatusTip(button->toolTip());
  return button;
}

}  // namespace

ToolPanel::ToolPanel(UnitSetting& unit, QWidget* parent) : QWidget(parent), unit_(unit) {
  setObjectName("ToolPanel");
  layout_ = new QVBoxLayout(this);
  layout_->setContentsMargins(3, 3, 3, 3);
  layout_->setSpacing(4);

  auto* flow = new QWidget(this);
  flow->setObjectName("ToolButtons");
  auto* grid = new QGridLayout(flow);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(2);
  tools_ = new QButtonGroup(this);
  tools_->setExclusive(true);
  int index = 0;
  // Row and column come from the entry's index: index 3, the pad tool, goes to row 1, column 1,
  // and the sixteen entries fill eight rows.
  for (const auto& info : ToolButtons) {
    auto* button = new QToolButton(flow);
    button->setObjectName(info.Name);
    button->setCheckable(true);
    button->setAutoRaise(true);
    button->setIcon(ToolIcon(info.Mode));
    button->setIconSize(QSize(24, 24));
    button->setProperty("Tag", info.Mode);
    // The group id is the mode, so checkedId in PressedToolMode returns the mode directly; the
    // exclusive group unchecks the previous tool when another is checked.
    tools_->addButton(button, info.Mode);
    toolButtons_[info.Mode] = button;
    grid->addWidget(button, index / 2, index % 2);
    const int mode = info.Mode;
    connect(button, &QToolButton::clicked, this, [this, mode] { emit ToolClicked(mode); });
    ++index;
  }
  layout_->addWidget(flow);

  PadFormMenu = new QMenu(this);
  PadFormMenu->setObjectName("PadFormMenu");
  const Triple forms[] = {{"Rund", "Round", "Rond"},
                          {"Achteck", "Octagon", "Octogone"},
                          {"Quadrat", "Square", "Carré"},
                          {"Oval horizontal", "Rounded horizontal", "Arrondi horizontal"},
                          {"Achteck horizontal", "Octagon horizontal", "Octogone horizontal"},
                          {"Rechteck horizontal", "Rectangle horizontal", "Rectangle horizontal"},
                          {"Oval vertikal", "Rounded vertical", "Arrondi vertical"},
                          {"Achteck vertikal", "Octagon vertical", "Octogone vertical"},
                          {"Rechteck vertikal", "Rectangle vertical", "Rectangle vertical"}};
  // Forms run from 1 to 9 and pick their caption at form - 1; the action's data and the signal
  // carry the form number.
  for (int form = 1; form <= 9; ++form) {
    QAction* action = PadFormMenu->addAction(PadFormIcon(form, false), Text(forms[form - 1]));
    action->setData(form);
    connect(action, &QAction::triggered, this, [this, form] { emit PadFormChosen(form); });
  }
  QToolButton* pad = toolButtons_[ModePad];
  pad->setMenu(PadFormMenu);
  // MenuButtonPopup splits the pad button: the main part is a normal tool click, the arrow opens
  // the pad form menu.
  pad->setPopupMode(QToolButton::MenuButtonPopup);

  gridButton_ = new QToolButton(this);
  gridButton_->setObjectName("GridButton");
  gridButton_->setPopupMode(QToolButton::InstantPopup);
  gridButton_->setToolButtonStyle(Qt::ToolButtonTextOnly);
  gridButton_->setToolTip(Text({"Raster", "Grid", "Grille"}));
  gridButton_->setStatusTip(gridButton_->toolTip());
  gridButton_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  layout_->addWidget(gridButton_);

  auto* fields = new QGridLayout();
  fields->setSpacing(2);
  TrackFavouritesMenu = new QMenu(this);
  TrackFavouritesMenu->setObjectName("TrackFavouritesMenu");
  PadFavouritesMenu = new QMenu(this);
  PadFavouritesMenu->setObjectName("PadFavouritesMenu");
  SmdFavouritesMenu = new QMenu(this);
  SmdFavouritesMenu->setObjectName("SmdFavouritesMenu");

  WidthEdit = NewField("WidthEdit", 99.99, 0.05);
  TrackFavouritesButton = FavouriteButton(this, "TrackFavouritesButton", TrackFavouritesMenu);
  // Column 2 holds the favourite and flip buttons, columns 0 and 1 the fields; labels sit in rows
  // 0, 2 and 4, fields in rows 1, 3 and 5, and the width field spans both field columns.
  fields->addWidget(new QLabel(Text({"Breite:", "Width:", "Largeur:"}), this), 0, 0, 1, 3);
  fields->addWidget(WidthEdit, 1, 0, 1, 2);
  fields->addWidget(TrackFavouritesButton, 1, 2);

  PadOuterEdit = NewField("PadOuterEdit", 99.99, 0.1);
  PadDrillEdit = NewField("PadDrillEdit", 99.99, 0.1);
  PadFavouritesButton = FavouriteButton(this, "PadFavouritesButton", PadFavouritesMenu);
  fields->addWidget(
      new QLabel(Text({"Lötauge außen / Bohrung:", "Pad outer / drill:", "Pastille ext. / perçage:"}), this), 2, 0, 1,
      3);
  fields->addWidget(PadOuterEdit, 3, 0);
  fields->addWidget(PadDrillEdit, 3, 1);
  fields->addWidget(PadFavouritesButton, 3, 2);

  SmdWidthEdit = NewField("SmdWidthEdit", 99.99, 0.05);
  SmdHeightEdit = NewField("SmdHeightEdit", 99.99, 0.05);
  SmdFavouritesButton = FavouriteButton(this, "SmdFavouritesButton", SmdFavouritesMenu);
  FlipSmdButton = new QToolButton(this);
  FlipSmdButton->setObjectName("FlipSmdButton");
  FlipSmdButton->setText("⇄");
  FlipSmdButton->setToolTip(Text({"Breite und Höhe tauschen", "Swap width and height", "Échanger largeur et hauteur"}));
  FlipSmdButton->setStatusTip(FlipSmdButton->toolTip());
  fields->addWidget(new QLabel(Text({"SMD-Pad X / Y:", "SMD pad X / Y:", "Pastille CMS X / Y:"}), this), 4, 0, 1, 2);
  fields->addWidget(FlipSmdButton, 4, 2);
  fields->addWidget(SmdWidthEdit, 5, 0);
  fields->addWidget(SmdHeightEdit, 5, 1);
  fields->addWidget(SmdFavouritesButton, 5, 2);
  layout_->addLayout(fields);
  // This stretch is the last layout item; AddModePanel and SetMiniMap insert before it.
  layout_->addStretch(1);
}

// Every field starts at 0 with two decimals and follows the unit setting held by reference in
// unit_, so that setting must outlive the panel.
UnitSpinEdit* ToolPanel::NewField(const char* name, double max, double step) {
  auto* field = new UnitSpinEdit(this);
  field->setObjectName(name);
  field->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);  // fills its column of the panel
  field->SetMin(0);
  field->SetMax(max);
  field->SetStep(step);
  field->SetDecimals(2);
  field->FollowUnitSetting(&unit_);
  return field;
}

QToolButton* ToolPanel::ToolButton(int mode) const {
  const auto it = toolButtons_.find(mode);
  // Modes not listed in ToolButtons have no button and give nullptr.
  return it == toolButtons_.end() ? nullptr : it->second;
}

void ToolPanel::PressToolButton(int mode) {
  // setChecked does not emit clicked, so no ToolClicked is sent; the exclusive group releases the
  // previous button, and an unknown mode changes nothing.
  if (QToolButton* button = ToolButton(mode)) button->setChecked(true);
}

// checkedId returns -1 while no button is checked.
int ToolPanel::PressedToolMode() const { return tools_->checkedId(); }

// Each hint is rebuilt from the caption, so repeated calls do not pile up keys.
void ToolPanel::SetHotkeyHints(const std::string& hotkeys) {
  for (const auto& info : ToolButtons) {
    QString hint = Text(info.Caption);
    if (info.Mode == ModeEdit) {
      hint += " (Esc)";
    } else {
      // hotkeys is read by position, each mapped to a mode by HotkeyPositionMode; '_' or a
      // position past the end adds nothing. Example: if position 2 maps to the track mode and
      // hotkeys[2] is 'T', the hint gains " (T)".
      for (int position = 0; position < ToolHotkeyCount; ++position)
        if (HotkeyPositionMode(position) == info.Mode && position < int(hotkeys.size()) && hotkeys[position] != '_')
          hint += QString(" (%1)").arg(QChar(hotkeys[position]));
    }
    toolButtons_[info.Mode]->setToolTip(hint);
    toolButtons_[info.Mode]->setStatusTip(hint);
  }
}

// Appends a separator, an Add entry and a Remove submenu with one entry per caption; entry i emits
// index i, which matches the list position because captions are built in list order. An empty
// caption list leaves Remove disabled.
void ToolPanel::AddRemoveEntries(QMenu* menu, FavouriteList list, const std::vector<QString>& captions) {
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

void ToolPanel::RebuildFavourites(const EditorSettings& settings, bool mil) {
  // clear drops the previous entries, so each rebuild starts from an empty popup.
  TrackFavouritesMenu->clear();
  std::vector<QString> captions;
  for (int32_t width : settings.TrackFavourites) {
    captions.push_back(QString::fromStdString(TrackFavouriteCaption(width, mil)));
    QAction* action = TrackFavouritesMenu->addAction(captions.back());
    // width is captured by value, so the entry keeps emitting the value it was built with; mil
    // changes only the caption.
    connect(action, &QAction::triggered, this, [this, width] { emit TrackFavouriteChosen(width); });
  }
  AddRemoveEntries(TrackFavouritesMenu, FavouriteList::Tracks, captions);

  PadFavouritesMenu->clear();
  // The captions vector is reused and cleared first, so the Remove entries list only this popup's
  // favourites.
  captions.clear();
  for (const PadFavourite& pad : settings.PadFavourites) {
    captions.push_back(QString::fromStdString(SizeFavouriteCaption(pad.Outer, pad.Drill, mil)));
    QAction* action = PadFavouritesMenu->addAction(captions.back());
    connect(action, &QAction::triggered, this, [this, pad] { emit PadFavouriteChosen(pad.Outer, pad.Drill); });
  }
  AddRemoveEntries(PadFavouritesMenu, FavouriteList::Pads, captions);

  SmdFavouritesMenu->clear();
  captions.clear();
  for (const SmdFavourite& smd : settings.SmdFavourites) {
    captions.push_back(QString::fromStdString(SizeFavouriteCaption(smd.Width, smd.Height, mil)));
    QAction* action = SmdFavouritesMenu->addAction(captions.back());
    connect(action, &QAction::triggered, this, [this, smd] { emit SmdFavouriteChosen(smd.Width, smd.Height); });
  }
  AddRemoveEntries(SmdFavouritesMenu, FavouriteList::Smd, captions);
}

void ToolPanel::ShowPadForm(int form, bool via) { toolButtons_[ModePad]->setIcon(PadFormIcon(form, via)); }

// count() - 1 is the stretch's position: with the tool grid, grid button, fields and stretch,
// count is 4 and the panel goes in at 3, below the fields; later calls land below earlier ones.
void ToolPanel::AddModePanel(QWidget* panel) { layout_->insertWidget(layout_->count() - 1, panel); }

// Same insertion point as AddModePanel, centred horizontally.
void ToolPanel::SetMiniMap(QWidget* map) { layout_->insertWidget(layout_->count() - 1, map, 0, Qt::AlignHCenter); }

}  // namespace lumvek
