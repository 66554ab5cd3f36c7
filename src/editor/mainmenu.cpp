/*
 * Builds the main window's menu bar, its toolbar and two popup menus from one pool of QActions,
 * and stores each action in a TMainMenu field so the window can connect and enable it later.
 * TBuilder remembers the top-level menu opened last, so Item and Separator calls append to it
 * until the next Menu call; the Build*Menu functions therefore run in menu-bar order. NewAction
 * creates every action disabled, owned by the window, and records it in TMainMenu::All. The
 * toolbar and the popups reuse actions the menus already made, so they are built after the menu
 * builders.
 */
#include "editor/mainmenu.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

#include "editor/glyphs.h"
#include "editor/layerrules.h"
#include "model/language.h"

namespace lumvek {

namespace {

// Holds references to the window and to the TMainMenu being filled, and both must outlive its use.
// current_ starts null, so Separator, SubMenu and Item without a target are only valid after the
// first Menu call.
class TBuilder {
 public:
  TBuilder(QMainWindow& window, TMainMenu& menu) : window_(window), menu_(menu) {}

  // Appends a top-level menu to the window's menu bar and makes it the target of the following
  // Item, SubMenu and Separator calls.
  QMenu* Menu(const char* name, const TTriple& caption) {
    current_ = window_.menuBar()->addMenu(Text(caption));
    current_->setObjectName(name);
    return current_;
  }
  // Nests a menu inside the current top-level menu without changing current_: items for it must be
  // passed through Item's into argument, and a plain Item call still lands in the parent menu.
  QMenu* SubMenu(const char* name, const TTriple& caption) {
    QMenu* sub = current_->addMenu(Text(caption));
    sub->setObjectName(name);
    return sub;
  }
  // An empty key sequence is the default, so most items get no shortcut; into, when given,
  // replaces current_ as the menu the action is added to.
  QAction* Item(const char* name, const TTriple& caption, QKeySequence shortcut = {}, QMenu* into = nullptr) {
    QAction* action = NewAction(name, caption);
    action->setShortcut(shortcut);
    (into ? into : current_)->addAction(action);
    return action;
  }
  // The action is parented to the window rather than to a menu, so one action can be shared by
  // menu entries, toolbar buttons and popups. Its status tip is the caption with every '&'
  // removed, so "&Neu..." gives "Neu...".
  QAction* NewAction(const char* name, const TTriple& caption) {
    auto* action = new QAction(Text(caption), &window_);
    action->setObjectName(name);
    action->setEnabled(false);
    QString hint = action->text();
    hint.remove('&');
    action->setStatusTip(hint);
    // Every action made through the builder lands here, including toolbar-only actions and the
    // layer actions, which are added to no top-level menu.
    menu_.All.push_back(action);
    return action;
  }
  void Separator() { current_->addSeparator(); }
  // The caption triple goes through Tr and the resulting std::string is read as UTF-8 by
  // QString::fromStdString.
  static QString Text(const TTriple& t) { return QString::fromStdString(Tr(t)); }

 private:
  QMainWindow& window_;
  TMainMenu& menu_;
  QMenu* current_ = nullptr;
};

// Unlike the other menus, the File menu pointer is kept in Datei1, because RecentSeparator is
// added to it directly further down.
void BuildFileMenu(TBuilder& b, TMainMenu& m) {
  m.Datei1 = b.Menu("Datei1", {"&Datei", "&File", "&Fichier"});
  m.SB_Neu = b.Item("SB_Neu", {"&Neu...", "&New...", "&Nouveau..."});
  m.SB_Load = b.Item("SB_Load", {"Ö&ffnen...", "&Open...", "&Ouvrir..."}, QKeySequence("Ctrl+O"));
  m.SB_Save = b.Item("SB_Save", {"&Speichern", "&Save", "&Enregistrer"}, QKeySequence("Ctrl+S"));
  m.Speichernals1 = b.Item("Speichernals1", {"Speichern &unter...", "S&ave as...", "Enregistrer &sous..."});
  m.Makrospeichern1 =
      b.Item("Makrospeichern1", {"Als &Makro speichern...", "Save as &macro...", "Enregistrer comme &macro..."});
  b.Separator();
  m.Autospeichern1 =
      b.Item("Autospeichern1", {"&Automatisch speichern...", "&AutoSave...", "Sauvegarde &automatique..."});
  b.Separator();
  m.GerberImportieren1 = b.Item("GerberImportieren1", {"Gerber-Import...", "Gerber-Import...", "Import Gerber..."});
  // The export entries below pass this submenu as into; current_ stays the File menu.
  QMenu* exports = b.SubMenu("Export1", {"E&xport", "E&xport", "E&xporter"});
  m.Gerber274Xerzeugen1 =
      b.Item("Gerber274Xerzeugen1", {"&Gerber-Export...", "&Gerber Export...", "Export &Gerber..."}, {}, exports);
  m.Bohrdaten1 = b.Item("Bohrdaten1",
                        {"&Bohrdaten (Excellon)...", "&Drill data (Excellon)...", "Données de &perçage (Excellon)..."},
                        {}, exports);
  m.UmrissHPGLplt1 = b.Item("UmrissHPGLplt1",
                            {"Isolationsfräsen (HPGL, *.plt)", "Isolation milling (HPGL, *.plt)",
                             "Fraisage d'isolation (HPGL, *.plt)"},
                            {}, exports);
  // Added on the submenu itself, because b.Separator would put the line into the File menu.
  exports->addSeparator();
  m.N1 = b.Item("N1", {"Bitmap (*.bmp)...", "Bitmap (*.bmp)...", "Bitmap (*.bmp)..."}, {}, exports);
  m.JPGjpg1 = b.Item("JPGjpg1", {"JPG (*.jpg)...", "JPG (*.jpg)...", "JPG (*.jpg)..."}, {}, exports);
  m.GIFExport1 = b.Item("GIFExport1", {"GIF (*.gif)...", "GIF (*.gif)...", "GIF (*.gif)..."}, {}, exports);
  m.EMFExport1 = b.Item("EMFExport1", {"EMF (*.emf)...", "EMF (*.emf)...", "EMF (*.emf)..."}, {}, exports);
  // Back in the File menu, since current_ never pointed at the export submenu.
  b.Separator();
  m.Arbeitsverzeichnisse1 = b.Item("Arbeitsverzeichnisse1", {"Verzeichnisse...", "Directories...", "Répertoires..."});
  b.Separator();
  m.Druckereinrichten1 = b.Item("Druckereinrichten1", {"&Druckereinrichtung...", "P&rinter Setup...",
                                                       "&Configuration de l'imprimante..."});
  m.SB_Print = b.Item("SB_Print", {"D&rucken...", "&Print...", "&Imprimer..."}, QKeySequence("Ctrl+P"));
  // Added straight to Datei1, which is current_ here, so it matches b.Separator but keeps the
  // separator action in RecentSeparator, a fixed position just before Beenden1.
  m.RecentSeparator = m.Datei1->addSeparator();
  m.Beenden1 = b.Item("Beenden1", {"&Beenden", "E&xit", "&Quitter"});
}

void BuildEditMenu(TBuilder& b, TMainMenu& m) {
  b.Menu("Bearbeiten1", {"&Bearbeiten", "&Edit", "&Edition"});
  m.TB_Undo = b.Item("TB_Undo", {"&Rückgängig", "&Undo", "&Annuler"}, QKeySequence("Ctrl+Z"));
  m.TB_Redo = b.Item("TB_Redo", {"&Wiederherstellen", "&Redo", "&Rétablir"}, QKeySequence("Ctrl+Y"));
  b.Separator();
  m.SB_Copy = b.Item("SB_Copy", {"K&opieren", "C&opy", "C&opier"}, QKeySequence("Ctrl+C"));
  m.SB_Cut = b.Item("SB_Cut", {"&Ausschneiden", "&Cut", "Co&uper"}, QKeySequence("Ctrl+X"));
  m.SB_Insert = b.Item("SB_Insert", {"&Einfügen", "&Paste", "Co&ller"}, QKeySequence("Ctrl+V"));
  m.Duplizieren1 = b.Item("Duplizieren1", {"&Duplizieren", "D&uplicate", "&Dupliquer"}, QKeySequence("Ctrl+D"));
  // No key sequence is set on this action; the key name appears only in the caption.
  m.SB_Del = b.Item("SB_Del", {"&Löschen [Entf]", "&Delete [Del]", "&Supprimer [Suppr]"});
  b.Separator();
  m.Allesmarkieren1 =
      b.Item("Allesmarkieren1", {"&Alles markieren", "Select &all", "&Tout sélectionner"}, QKeySequence("Ctrl+A"));
}

void BuildBoardMenu(TBuilder& b, TMainMenu& m) {
  b.Menu("Platine1", {"&Platine", "&Board", "&Carte"});
  m.NeuePlatine1 = b.Item("NeuePlatine1", {"&Neue Platine hinzufügen...", "&Add new board...",
                                           "&Ajouter une nouvelle carte..."});
  m.Platinengrsse1 = b.Item("Platinengrsse1", {"&Eigenschaften", "&Properties", "&Propriétés"});
  m.Platinekopieren1 = b.Item("Platinekopieren1", {"Platine kopieren", "Copy board", "Copier la carte"});
  m.Platinelschen1 = b.Item("Platinelschen1", {"Platine &löschen...", "&Delete board...", "&Supprimer la carte..."});
  b.Separator();
  m.Platinenachrechts1 = b.Item("Platinenachrechts1", {"Platine nach &rechts setzen", "Set board to &right",
                                                       "Placer la carte à &droite"});
  m.Platinenachlinks1 = b.Item("Platinenachlinks1", {"Platine nach &links setzen", "Set board to &left",
                                                     "Placer la carte à &gauche"});
  m.Platineeinsnachrechts1 = b.Item("Platineeinsnachrechts1", {"Platine eins nach &rechts", "Move board to &right",
                                                               "Déplacer la carte vers la &droite"});
  m.Platineeinsnachlinks1 = b.Item("Platineeinsnachlinks1", {"Platine eins nach &links", "Move board to &left",
                                                             "Déplacer la carte vers la &gauche"});
  // Both one-step moves exist, are counted in All and are enabled by the window, but take no place
  // in the menu.
  m.Platineeinsnachrechts1->setVisible(false);
  m.Platineeinsnachlinks1->setVisible(false);
  b.Separator();
  m.Platinennachladen1 = b.Item("Platinennachladen1", {"Platinen aus Datei &importieren...",
                                                       "&Import boards from file...",
                                                       "&Importer des cartes depuis un fichier..."});
  m.PlatineSpeichern = b.Item("PlatineSpeichern", {"Platine in neue Datei speichern...", "Save board to new file...",
                                                   "Enregistrer la carte dans un nouveau fichier..."});
}

void BuildFunctionsMenu(TBuilder& b, TMainMenu& m) {
  b.Menu("Funktionen1", {"&Funktionen", "F&unctions", "F&onctions"});
  m.SB_Rotate = b.Item("SB_Rotate", {"&Drehen", "&Rotate", "&Rotation"}, QKeySequence("Ctrl+R"));
  m.SB_HSpiegeln =
      b.Item("SB_HSpiegeln", {"&Horizontal spiegeln", "Mirror &horizontal", "Miroir &horizontal"}, QKeySequence("Ctrl+H"));
  m.SB_VSpiegeln =
      b.Item("SB_VSpiegeln", {"&Vertikal spiegeln", "Mirror &vertical", "Miroir &vertical"}, QKeySequence("Ctrl+T"));
  b.Separator();
  m.SB_Gruppieren =
      b.Item("SB_Gruppieren", {"&Gruppe bilden", "Build &group", "Créer un &groupe"}, QKeySequence("Ctrl+G"));
  m.SB_GruppeAufloesen = b.Item("SB_GruppeAufloesen", {"Gruppe a&uflösen", "Split gro&up", "Dissocier le gro&upe"},
                                QKeySequence("Ctrl+U"));
  b.Separator();
  m.Layerwechseln1 = b.Item("Layerwechseln1", {"Platinenseite wechseln", "Change board side", "Changer de face"},
                            QKeySequence("Ctrl+W"));
  QMenu* layers = b.SubMenu("SetzeAufLayer1", {"Auf Lage setzen", "Set to layer", "Placer sur la couche"});
  // Each layer code becomes one action in the submenu; for code 3 the object name is
  // "SetzeAufLayer3". The same layer name serves all three captions, and setData keeps the code so
  // a handler can read it back. The store at layer - 1 requires every code to lie between 1 and
  // the size of SetzeAufLayer.
  for (int layer : {LayerC1, LayerS1, LayerC2, LayerS2, LayerI1, LayerI2, LayerO}) {
    const std::string name = LayerName(layer);
    QAction* action = b.NewAction(("SetzeAufLayer" + std::to_string(layer)).c_str(),
                                  {name.c_str(), name.c_str(), name.c_str()});
    action->setData(layer);
    layers->addAction(action);
    m.SetzeAufLayer[layer - 1] = action;
  }
  // Lands in the Functions menu again, because the layer submenu never became current_.
  m.SB_Ausrichten = b.Item("SB_Ausrichten", {"Am Raster ausrichten", "Snap to grid", "Aligner sur la grille"});
  b.Separator();
  m.Kacheln1 = b.Item("Kacheln1", {"Kacheln / Kreisförmig anordnen ...", "Tile / Arrange circular ...",
                                   "Mosaïque / Disposition circulaire ..."});
}

void BuildExtrasMenu(TBuilder& b, TMainMenu& m) {
  b.Menu("Extras1", {"E&xtras", "E&xtras", "E&xtras"});
  m.TB_Info = b.Item("TB_Info", {"Projektinfo...", "Project info...", "Infos projet..."});
  m.BohrungenAuflisten1 =
      b.Item("BohrungenAuflisten1", {"Bohrungen auflisten...", "List drillings...", "Liste des perçages..."});
  m.Vorlage1 = b.Item("Vorlage1", {"&Vorlage...", "&Scanned copy...", "&Modèle scanné..."});
  m.BauteilAssistent1 =
      b.Item("BauteilAssistent1", {"Footprint-Assistent...", "Footprint-Wizard...", "Assistant d'empreintes..."});
  m.LS_Reset = b.Item("LS_Reset", {"Lötstoppmaske zurücksetzen...", "Reset solder mask...",
                                   "Réinitialiser le masque de soudure..."});
  m.TB_ClearConnections = b.Item("TB_ClearConnections", {"&Verbindungen (Gummibänder) entfernen",
                                                         "&Remove connections (rubberbands)",
                                                         "&Supprimer les connexions (élastiques)"});
  m.LscheElementeausserhalb1 = b.Item("LscheElementeausserhalb1", {"Elemente außerhalb der Platine löschen",
                                                                   "Delete elements outside the board",
                                                                   "Supprimer les éléments hors de la carte"});
  b.Separator();
  m.Import_TextIO = b.Item("Import_TextIO", {"Text-IO: Elemente importieren...", "Text-IO: Import elements...",
                                             "Text-IO : Importer des éléments..."});
  m.Export_TextIO = b.Item("Export_TextIO", {"Text-IO: Elemente exportieren...", "Text-IO: Export elements...",
                                             "Text-IO : Exporter des éléments..."});
  m.Plugindefinieren1 = b.Item("Plugindefinieren1", {"Plugin festlegen...", "Define Plugin...", "Définir le plugin..."});
  m.Pluginstarten1 = b.Item("Pluginstarten1", {"Plugin starten...", "Run Plugin...", "Lancer le plugin..."});
}

void BuildOptionsMenu(TBuilder& b, TMainMenu& m) {
  b.Menu("Optionen1", {"&Optionen", "&Options", "&Options"});
  m.Grundeinstellungen1 =
      b.Item("Grundeinstellungen1", {"Grundeinstellungen...", "General settings...", "Paramètres généraux..."});
  b.Separator();
  m.SB_Makrofenster = b.Item("SB_Makrofenster", {"Makro-Bibliothek", "Macro-Library", "Bibliothèque de macros"});
  m.TB_Eigenschaften = b.Item("TB_Eigenschaften", {"Eigenschaften-Fenster", "Properties-Panel", "Panneau des propriétés"});
  m.TB_DRC = b.Item("TB_DRC", {"DRC-Fenster", "DRC-Panel", "Panneau DRC"});
  m.TB_Bauteile = b.Item("TB_Bauteile", {"Bauteile-Fenster", "Components-Panel", "Panneau des composants"});
  m.TB_Selector = b.Item("TB_Selector", {"Selektor-Fenster", "Selector-Panel", "Panneau sélecteur"});
  // Checkable panel entries flip their checked state on each trigger, so they can mirror whether a
  // panel is shown.
  for (QAction* panel : {m.SB_Makrofenster, m.TB_Eigenschaften, m.TB_DRC, m.TB_Bauteile, m.TB_Selector})
    panel->setCheckable(true);
  b.Separator();
  // These four zoom actions are also placed in Zoom_Popup; a QAction may appear in several menus
  // at once.
  m.Zoomalles1 = b.Item("Zoomalles1", {"&Ganze Platine", "Zoom &board", "Zoom &carte"});
  m.ZoomalleObjekte1 = b.Item("ZoomalleObjekte1", {"Alle &Objekte", "Zoom &objects", "Zoom &objets"});
  m.ZoomaufMarkierung1 = b.Item("ZoomaufMarkierung1", {"&Markierung", "Zoom &selection", "Zoom &sélection"});
  m.Zoomvorher2 = b.Item("Zoomvorher2", {"Vorheriger Zoom", "Zoom previous", "Zoom précédent"});
}

void BuildHelpMenu(TBuilder& b, TMainMenu& m) {
  b.Menu("Info1", {"&Hilfe", "&Help", "&Aide"});
  m.Index1 = b.Item("Index1", {"&Inhalt...", "&Index...", "&Index..."}, QKeySequence(Qt::Key_F1));
  m.UpdateCheck1 =
      b.Item("UpdateCheck1", {"Nach Updates suchen...", "Check for updates...", "Rechercher des mises à jour..."});
  m.About1 = b.Item("About1", {"Über Lumvek...", "About Lumvek...", "À propos de Lumvek..."});
}

// Takes the icon from the application's current style, so a QApplication must already exist.
QIcon StandardIcon(QStyle::StandardPixmap pixmap) { return QApplication::style()->standardIcon(pixmap); }

// Reads many fields of m filled by the menu builders, so it runs after all of them.
void BuildToolBar(QMainWindow& window, TBuilder& b, TMainMenu& m) {
  auto* bar = new QToolBar(&window);
  bar->setObjectName("ToolBar1");
  bar->setWindowTitle("ToolBar1");
  bar->setMovable(false);
  bar->setIconSize(QSize(24, 24));
  window.addToolBar(Qt::TopToolBarArea, bar);

  // These toolbar-only actions are made through NewAction so they too start disabled and are
  // listed in All, but they are added to no menu.
  m.TB_Rotieren = b.NewAction("TB_Rotieren", {"Drehen", "Rotate", "Rotation"});
  m.TB_Ausrichten = b.NewAction("TB_Ausrichten", {"Ausrichten", "Align", "Aligner"});
  m.TB_AmRasterAusrichten = b.NewAction("TB_AmRasterAusrichten", {"Am Raster ausrichten", "Snap to grid",
                                                                  "Aligner sur la grille"});
  m.TB_Zoom = b.NewAction("TB_Zoom", {"Zoom", "Zoom", "Zoom"});
  m.TB_Transparent = b.NewAction("TB_Transparent", {"Transparent", "Transparent", "Transparent"});
  m.TB_Transparent->setCheckable(true);
  m.TB_Vorlage = b.NewAction("TB_Vorlage", {"Vorlage", "Scanned copy", "Modèle scanné"});

  // Owned by the window and filled with the Options menu's zoom actions, so its entries share
  // enabling and handlers with the menu.
  m.Zoom_Popup = new QMenu(&window);
  m.Zoom_Popup->setObjectName("Zoom_Popup");
  m.Zoom_Popup->addActions({m.Zoomalles1, m.ZoomalleObjekte1, m.ZoomaufMarkierung1, m.Zoomvorher2});

  // A table row; a row with a null Action stands for a separator.
  struct TButton {
    const char* Name;
    QAction* Action;
    QIcon Icon;
  };
  const TButton buttons[] = {
      {"TB_Neu", m.SB_Neu, StandardIcon(QStyle::SP_FileIcon)},
      {"TB_Open", m.SB_Load, StandardIcon(QStyle::SP_DialogOpenButton)},
      {"TB_Save", m.SB_Save, StandardIcon(QStyle::SP_DialogSaveButton)},
      {"TB_Print", m.SB_Print, LetterIcon("Pr")},
      {nullptr, nullptr, {}},
      {"TB_Undo", m.TB_Undo, StandardIcon(QStyle::SP_ArrowBack)},
      {"TB_Redo", m.TB_Redo, StandardIcon(QStyle::SP_ArrowForward)},
      {nullptr, nullptr, {}},
      {"TB_Cut", m.SB_Cut, LetterIcon("Cut")},
      {"TB_Copy", m.SB_Copy, LetterIcon("Cp")},
      {"TB_Paste", m.SB_Insert, LetterIcon("Pa")},
      {"TB_Delete", m.SB_Del, StandardIcon(QStyle::SP_TrashIcon)},
      {"TB_Duplizieren", m.Duplizieren1, LetterIcon("Dup")},
      {nullptr, nullptr, {}},
      {"TB_Rotieren", m.TB_Rotieren, LetterIcon("⟳")},
      {"TB_HSpiegeln", m.SB_HSpiegeln, LetterIcon("◧")},
      {"TB_VSpiegeln", m.SB_VSpiegeln, LetterIcon("⬒")},
      {"TB_Ausrichten", m.TB_Ausrichten, LetterIcon("Al")},
      {"TB_AmRasterAusrichten", m.TB_AmRasterAusrichten, LetterIcon("#")},
      {nullptr, nullptr, {}},
      {"TB_ClearConnections", m.TB_ClearConnections, LetterIcon("RB")},
      {"TB_Gruppieren", m.SB_Gruppieren, LetterIcon("Gr")},
      {"TB_GruppeAufloesen", m.SB_GruppeAufloesen, LetterIcon("Ug")},
      {nullptr, nullptr, {}},
      {"TB_Zoom", m.TB_Zoom, ToolIcon(3)},
      {"TB_Transparent", m.TB_Transparent, LetterIcon("Tr")},
      {nullptr, nullptr, {}},
      {"TB_Info", m.TB_Info, StandardIcon(QStyle::SP_MessageBoxInformation)},
      {"TB_Vorlage", m.TB_Vorlage, LetterIcon("Sc")},
      {"TB_Selector", m.TB_Selector, LetterIcon("Sel")},
      {"TB_Bauteile", m.TB_Bauteile, LetterIcon("Cmp")},
      {"TB_Eigenschaften", m.TB_Eigenschaften, LetterIcon("Prp")},
      {"TB_DRC", m.TB_DRC, LetterIcon("DRC")},
      {"TB_Makro", m.SB_Makrofenster, LetterIcon("M")},
  };
  for (const auto& button : buttons) {
    if (!button.Action) {
      bar->addSeparator();
      continue;
    }
    // A table icon is applied only when the action has none yet, so an icon set on the action
    // earlier wins and null table icons are skipped.
    if (!button.Icon.isNull() && button.Action->icon().isNull()) button.Action->setIcon(button.Icon);
    bar->addAction(button.Action);
    // widgetForAction gives the QToolButton the bar made for the action; it gets the table's name,
    // and its tooltip is the caption without '&', e.g. "&Undo" becomes "Undo".
    if (auto* tool = qobject_cast<QToolButton*>(bar->widgetForAction(button.Action))) {
      tool->setObjectName(button.Name);
      QString hint = button.Action->text();
      hint.remove('&');
      tool->setToolTip(hint);
    }
  }
  // The zoom button zooms to the board; its drop-down offers every zoom command.
  if (auto* zoom = qobject_cast<QToolButton*>(bar->widgetForAction(m.TB_Zoom))) {
    zoom->setMenu(m.Zoom_Popup);
    // MenuButtonPopup splits the button: its main part triggers TB_Zoom, its arrow opens
    // Zoom_Popup.
    zoom->setPopupMode(QToolButton::MenuButtonPopup);
  }
}

}  // namespace

// The order is fixed: menus first, then the through-pad action, then the toolbar, whose table
// reads the menu actions, and last the board tab popup, which reuses Board menu actions. The
// result holds only pointers; the window owns every action and menu.
TMainMenu BuildMainMenu(QMainWindow& window) {
  TMainMenu m;
  TBuilder b(window, m);
  BuildFileMenu(b, m);
  BuildEditMenu(b, m);
  BuildBoardMenu(b, m);
  BuildFunctionsMenu(b, m);
  BuildExtrasMenu(b, m);
  BuildOptionsMenu(b, m);
  BuildHelpMenu(b, m);
  // This action goes into no menu here; adding it to the window makes its F12 shortcut work
  // whenever the window has focus.
  m.Durchkontaktierung1 = b.NewAction("Durchkontaktierung1", {"Durchkontaktierung", "Through pad", "Pastille traversante"});
  m.Durchkontaktierung1->setCheckable(true);
  m.Durchkontaktierung1->setShortcut(QKeySequence(Qt::Key_F12));
  window.addAction(m.Durchkontaktierung1);
  BuildToolBar(window, b, m);

  // The tab popup repeats the Board menu's entries except the two hidden one-step moves.
  m.PlatinenPopup = new QMenu(&window);
  m.PlatinenPopup->setObjectName("PlatinenPopup");
  m.PlatinenPopup->addActions({m.NeuePlatine1, m.Platinengrsse1, m.Platinekopieren1, m.Platinelschen1});
  m.PlatinenPopup->addSeparator();
  m.PlatinenPopup->addActions({m.Platinenachrechts1, m.Platinenachlinks1});
  m.PlatinenPopup->addSeparator();
  m.PlatinenPopup->addActions({m.Platinennachladen1, m.PlatineSpeichern});
  return m;
}

}  // namespace lumvek
