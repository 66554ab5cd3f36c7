/*
 * Builds the menu bar, the toolbar and the board-tab popup of the main window, and fills a
 * MainMenu with a pointer to each command action it creates. BuildMainMenu runs the Build...Menu
 * functions in menu-bar order, then the toolbar, which reuses actions the menus already made and
 * adds its own toolbar-only ones, then the popup. The menu-bar menus and every command action go
 * through one MenuBuilder, whose current_ menu receives items until the next Menu call, so the
 * order of calls decides where each item lands. Each command action starts disabled, with a status
 * tip, parented to the window and listed in MainMenu::All; enabling and connecting them is left to
 * the window.
 */
#include "editor/window/mainmenu.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

#include "edit/layerrules.h"
#include "editor/aids/programicon.h"
#include "model/language.h"

namespace lumvek {

namespace {

// Holds the menu that receives new items and makes every command action the same way: translated
// caption, object name, disabled state, status tip and an entry in the MainMenu's All list. Menu
// must be called before SubMenu, before Item without an into menu and before Separator, because
// current_ starts as null.
class MenuBuilder {
 public:
  MenuBuilder(QMainWindow& window, MainMenu& menu) : window_(window), menu_(menu) {}

  // Appends a top-level menu to the window's menu bar and makes it the target of later Item and
  // Separator calls, so menu-bar order is call order.
  QMenu* Menu(const char* name, const Triple& caption) {
    current_ = window_.menuBar()->addMenu(Text(caption));
    current_->setObjectName(name);
    return current_;
  }
  // Adds a submenu to the current menu without changing current_; items reach it only when it is
  // passed as the into argument of Item.
  QMenu* SubMenu(const char* name, const Triple& caption) {
    QMenu* sub = current_->addMenu(Text(caption));
    sub->setObjectName(name);
    return sub;
  }
  // The empty default key sequence leaves the item without a shortcut; with into null the item
  // goes to the current menu.
  QAction* Item(const char* name, const Triple& caption, QKeySequence shortcut = {}, QMenu* into = nullptr) {
    QAction* action = NewAction(name, caption);
    action->setShortcut(shortcut);
    (into ? into : current_)->addAction(action);
    return action;
  }
  // The window is the QObject parent of each action, so the actions outlive the builder and are
  // freed with the window.
  QAction* NewAction(const char* name, const Triple& caption) {
    auto* action = new QAction(Text(caption), &window_);
    action->setObjectName(name);
    action->setEnabled(false);
    // The status tip is the caption without its mnemonic ampersands, e.g. a caption "S&ave as..."
    // gives the tip "Save as...".
    QString hint = action->text();
    hint.remove('&');
    action->setStatusTip(hint);
    // All keeps creation order and also gets the toolbar-only and layer actions, which no Item
    // call creates.
    menu_.All.push_back(action);
    return action;
  }
  void Separator() { current_->addSeparator(); }
  // Each Triple here gives the caption in German, English and French, in that order; Tr returns
  // the text for the current language as std::string, converted here for Qt.
  static QString Text(const Triple& t) { return QString::fromStdString(Tr(t)); }

 private:
  QMainWindow& window_;
  MainMenu& menu_;
  // Null until the first Menu call.
  QMenu* current_ = nullptr;
};

// Of all the menu-bar menus only the File menu is kept in MainMenu, because the recent-file
// entries are placed inside it.
void BuildFileMenu(MenuBuilder& b, MainMenu& m) {
  m.FileMenu = b.Menu("FileMenu", {"&Datei", "&File", "&Fichier"});
  m.NewDocumentAction = b.Item("NewDocumentAction", {"&Neu...", "&New...", "&Nouveau..."});
  m.OpenAction = b.Item("OpenAction", {"Ö&ffnen...", "&Open...", "&Ouvrir..."}, QKeySequence("Ctrl+O"));
  m.SaveAction = b.Item("SaveAction", {"&Speichern", "&Save", "&Enregistrer"}, QKeySequence("Ctrl+S"));
  m.SaveAsAction = b.Item("SaveAsAction", {"Speichern &unter...", "S&ave as...", "Enregistrer &sous..."});
  m.SaveAsMacroAction =
      b.Item("SaveAsMacroAction", {"Als &Makro speichern...", "Save as &macro...", "Enregistrer comme &macro..."});
  b.Separator();
  m.AutoSaveAction =
      b.Item("AutoSaveAction", {"&Automatisch speichern...", "&AutoSave...", "Sauvegarde &automatique..."});
  b.Separator();
  m.GerberImportAction = b.Item("GerberImportAction", {"Gerber-Import...", "Gerber-Import...", "Import Gerber..."});
  // The export items are added with the into argument; current_ stays on the File menu, so the
  // Separator after the exports lands in the File menu again.
  QMenu* exports = b.SubMenu("ExportMenu", {"E&xport", "E&xport", "E&xporter"});
  m.GerberExportAction =
      b.Item("GerberExportAction", {"&Gerber-Export...", "&Gerber Export...", "Export &Gerber..."}, {}, exports);
  m.DrillDataAction = b.Item(
      "DrillDataAction", {"&Bohrdaten (Excellon)...", "&Drill data (Excellon)...", "Données de &perçage (Excellon)..."},
      {}, exports);
  m.IsolationMillingAction = b.Item(
      "IsolationMillingAction",
      {"Isolationsfräsen (HPGL, *.plt)", "Isolation milling (HPGL, *.plt)", "Fraisage d'isolation (HPGL, *.plt)"}, {},
      exports);
  // Called on the submenu itself, since b.Separator() would add to the File menu.
  exports->addSeparator();
  m.BitmapExportAction =
      b.Item("BitmapExportAction", {"Bitmap (*.bmp)...", "Bitmap (*.bmp)...", "Bitmap (*.bmp)..."}, {}, exports);
  m.JpegExportAction = b.Item("JpegExportAction", {"JPG (*.jpg)...", "JPG (*.jpg)...", "JPG (*.jpg)..."}, {}, exports);
  m.GifExportAction = b.Item("GifExportAction", {"GIF (*.gif)...", "GIF (*.gif)...", "GIF (*.gif)..."}, {}, exports);
  m.EmfExportAction = b.Item("EmfExportAction", {"EMF (*.emf)...", "EMF (*.emf)...", "EMF (*.emf)..."}, {}, exports);
  b.Separator();
  m.DirectoriesAction = b.Item("DirectoriesAction", {"Verzeichnisse...", "Directories...", "Répertoires..."});
  b.Separator();
  m.PrinterSetupAction = b.Item("PrinterSetupAction",
                                {"&Druckereinrichtung...", "P&rinter Setup...", "&Configuration de l'imprimante..."});
  m.PrintAction = b.Item("PrintAction", {"D&rucken...", "&Print...", "&Imprimer..."}, QKeySequence("Ctrl+P"));
  // Added straight to FileMenu so the separator action can be kept as a position; ExitAction,
  // added next, is the item the recent files go in front of.
  m.RecentSeparator = m.FileMenu->addSeparator();
  m.ExitAction = b.Item("ExitAction", {"&Beenden", "E&xit", "&Quitter"});
}

void BuildEditMenu(MenuBuilder& b, MainMenu& m) {
  b.Menu("EditMenu", {"&Bearbeiten", "&Edit", "&Edition"});
  m.UndoAction = b.Item("UndoAction", {"&Rückgängig", "&Undo", "&Annuler"}, QKeySequence("Ctrl+Z"));
  m.RedoAction = b.Item("RedoAction", {"&Wiederherstellen", "&Redo", "&Rétablir"}, QKeySequence("Ctrl+Y"));
  b.Separator();
  m.CopyAction = b.Item("CopyAction", {"K&opieren", "C&opy", "C&opier"}, QKeySequence("Ctrl+C"));
  m.CutAction = b.Item("CutAction", {"&Ausschneiden", "&Cut", "Co&uper"}, QKeySequence("Ctrl+X"));
  m.PasteAction = b.Item("PasteAction", {"&Einfügen", "&Paste", "Co&ller"}, QKeySequence("Ctrl+V"));
  m.DuplicateAction = b.Item("DuplicateAction", {"&Duplizieren", "D&uplicate", "&Dupliquer"}, QKeySequence("Ctrl+D"));
  // No QKeySequence here; the key is only named in the caption.
  m.DeleteAction = b.Item("DeleteAction", {"&Löschen [Entf]", "&Delete [Del]", "&Supprimer [Suppr]"});
  b.Separator();
  m.SelectAllAction =
      b.Item("SelectAllAction", {"&Alles markieren", "Select &all", "&Tout sélectionner"}, QKeySequence("Ctrl+A"));
}

void BuildBoardMenu(MenuBuilder& b, MainMenu& m) {
  b.Menu("BoardMenu", {"&Platine", "&Board", "&Carte"});
  m.AddBoardAction =
      b.Item("AddBoardAction", {"&Neue Platine hinzufügen...", "&Add new board...", "&Ajouter une nouvelle carte..."});
  m.BoardPropertiesAction = b.Item("BoardPropertiesAction", {"&Eigenschaften", "&Properties", "&Propriétés"});
  m.CopyBoardAction = b.Item("CopyBoardAction", {"Platine kopieren", "Copy board", "Copier la carte"});
  m.DeleteBoardAction =
      b.Item("DeleteBoardAction", {"Platine &löschen...", "&Delete board...", "&Supprimer la carte..."});
  b.Separator();
  m.BoardToRightEndAction = b.Item("BoardToRightEndAction",
                                   {"Platine nach &rechts setzen", "Set board to &right", "Placer la carte à &droite"});
  m.BoardToLeftEndAction =
      b.Item("BoardToLeftEndAction", {"Platine nach &links setzen", "Set board to &left", "Placer la carte à &gauche"});
  m.BoardOneRightAction = b.Item("BoardOneRightAction", {"Platine eins nach &rechts", "Move board to &right",
                                                         "Déplacer la carte vers la &droite"});
  m.BoardOneLeftAction = b.Item(
      "BoardOneLeftAction", {"Platine eins nach &links", "Move board to &left", "Déplacer la carte vers la &gauche"});
  // The one-step moves are hidden in the menu but still exist, are listed in All and get connected
  // by the window; the board-tab popup leaves them out.
  m.BoardOneRightAction->setVisible(false);
  m.BoardOneLeftAction->setVisible(false);
  b.Separator();
  m.ImportBoardsAction =
      b.Item("ImportBoardsAction", {"Platinen aus Datei &importieren...", "&Import boards from file...",
                                    "&Importer des cartes depuis un fichier..."});
  m.SaveBoardAction = b.Item("SaveBoardAction", {"Platine in neue Datei speichern...", "Save board to new file...",
                                                 "Enregistrer la carte dans un nouveau fichier..."});
}

void BuildFunctionsMenu(MenuBuilder& b, MainMenu& m) {
  b.Menu("FunctionsMenu", {"&Funktionen", "F&unctions", "F&onctions"});
  m.RotateAction = b.Item("RotateAction", {"&Drehen", "&Rotate", "&Rotation"}, QKeySequence("Ctrl+R"));
  m.MirrorHorizontalAction =
      b.Item("MirrorHorizontalAction", {"&Horizontal spiegeln", "Mirror &horizontal", "Miroir &horizontal"},
             QKeySequence("Ctrl+H"));
  m.MirrorVerticalAction = b.Item(
      "MirrorVerticalAction", {"&Vertikal spiegeln", "Mirror &vertical", "Miroir &vertical"}, QKeySequence("Ctrl+T"));
  b.Separator();
  m.GroupAction = b.Item("GroupAction", {"&Gruppe bilden", "Build &group", "Créer un &groupe"}, QKeySequence("Ctrl+G"));
  m.UngroupAction =
      b.Item("UngroupAction", {"Gruppe a&uflösen", "Split gro&up", "Dissocier le gro&upe"}, QKeySequence("Ctrl+U"));
  b.Separator();
  m.ChangeSideAction = b.Item("ChangeSideAction", {"Platinenseite wechseln", "Change board side", "Changer de face"},
                              QKeySequence("Ctrl+W"));
  // The layer items are made with NewAction and added to the submenu directly, one per layer code,
  // in the order of the list.
  QMenu* layers = b.SubMenu("SetToLayerMenu", {"Auf Lage setzen", "Set to layer", "Placer sur la couche"});
  for (int layer : {LayerC1, LayerS1, LayerC2, LayerS2, LayerI1, LayerI2, LayerO}) {
    const std::string name = LayerName(layer);
    // A layer's own name is its caption in all three languages, and the object name carries the
    // layer code, e.g. "SetToLayerAction3" for code 3.
    QAction* action =
        b.NewAction(("SetToLayerAction" + std::to_string(layer)).c_str(), {name.c_str(), name.c_str(), name.c_str()});
    // The data carries the layer code, so one handler can read which layer item was chosen.
    action->setData(layer);
    layers->addAction(action);
    // The slot is the code minus one, e.g. code 1 goes to slot 0; this fits the seven-slot array
    // only for codes 1 to 7.
    m.SetToLayerActions[layer - 1] = action;
  }
  // current_ is still the Functions menu after the loop, so this item follows the submenu there.
  m.SnapToGridAction = b.Item("SnapToGridAction", {"Am Raster ausrichten", "Snap to grid", "Aligner sur la grille"});
  b.Separator();
  m.TileAction = b.Item("TileAction", {"Kacheln / Kreisförmig anordnen ...", "Tile / Arrange circular ...",
                                       "Mosaïque / Disposition circulaire ..."});
}

void BuildExtrasMenu(MenuBuilder& b, MainMenu& m) {
  b.Menu("ExtrasMenu", {"E&xtras", "E&xtras", "E&xtras"});
  m.ProjectInfoAction = b.Item("ProjectInfoAction", {"Projektinfo...", "Project info...", "Infos projet..."});
  m.ListDrillingsAction =
      b.Item("ListDrillingsAction", {"Bohrungen auflisten...", "List drillings...", "Liste des perçages..."});
  m.ScannedCopyAction = b.Item("ScannedCopyAction", {"&Vorlage...", "&Scanned copy...", "&Modèle scanné..."});
  m.FootprintWizardAction =
      b.Item("FootprintWizardAction", {"Footprint-Assistent...", "Footprint-Wizard...", "Assistant d'empreintes..."});
  m.ResetSolderMaskAction = b.Item("ResetSolderMaskAction", {"Lötstoppmaske zurücksetzen...", "Reset solder mask...",
                                                             "Réinitialiser le masque de soudure..."});
  m.ClearConnectionsAction =
      b.Item("ClearConnectionsAction", {"&Verbindungen (Gummibänder) entfernen", "&Remove connections (rubberbands)",
                                        "&Supprimer les connexions (élastiques)"});
  m.DeleteOutsideAction =
      b.Item("DeleteOutsideAction", {"Elemente außerhalb der Platine löschen", "Delete elements outside the board",
                                     "Supprimer les éléments hors de la carte"});
  b.Separator();
  m.TextImportAction = b.Item("TextImportAction", {"Text-IO: Elemente importieren...", "Text-IO: Import elements...",
                                                   "Text-IO : Importer des éléments..."});
  m.TextExportAction = b.Item("TextExportAction", {"Text-IO: Elemente exportieren...", "Text-IO: Export elements...",
                                                   "Text-IO : Exporter des éléments..."});
  m.DefinePluginAction =
      b.Item("DefinePluginAction", {"Plugin festlegen...", "Define Plugin...", "Définir le plugin..."});
  m.RunPluginAction = b.Item("RunPluginAction", {"Plugin starten...", "Run Plugin...", "Lancer le plugin..."});
}

void BuildOptionsMenu(MenuBuilder& b, MainMenu& m) {
  b.Menu("OptionsMenu", {"&Optionen", "&Options", "&Options"});
  m.GeneralSettingsAction =
      b.Item("GeneralSettingsAction", {"Grundeinstellungen...", "General settings...", "Paramètres généraux..."});
  b.Separator();
  m.MacroPanelAction = b.Item("MacroPanelAction", {"Makro-Bibliothek", "Macro-Library", "Bibliothèque de macros"});
  m.PropertiesPanelAction =
      b.Item("PropertiesPanelAction", {"Eigenschaften-Fenster", "Properties-Panel", "Panneau des propriétés"});
  m.DrcPanelAction = b.Item("DrcPanelAction", {"DRC-Fenster", "DRC-Panel", "Panneau DRC"});
  m.ComponentsPanelAction =
      b.Item("ComponentsPanelAction", {"Bauteile-Fenster", "Components-Panel", "Panneau des composants"});
  m.SelectorPanelAction = b.Item("SelectorPanelAction", {"Selektor-Fenster", "Selector-Panel", "Panneau sélecteur"});
  // The panel items show a check mark; the window binds each one to its dock panel with
  // DockPanels::BindToggle.
  for (QAction* panel :
       {m.MacroPanelAction, m.PropertiesPanelAction, m.DrcPanelAction, m.ComponentsPanelAction, m.SelectorPanelAction})
    panel->setCheckable(true);
  b.Separator();
  // These four zoom actions are reused by the toolbar's zoom drop-down, so each zoom command is
  // one action in both places.
  m.ZoomBoardAction = b.Item("ZoomBoardAction", {"&Ganze Platine", "Zoom &board", "Zoom &carte"});
  m.ZoomObjectsAction = b.Item("ZoomObjectsAction", {"Alle &Objekte", "Zoom &objects", "Zoom &objets"});
  m.ZoomSelectionAction = b.Item("ZoomSelectionAction", {"&Markierung", "Zoom &selection", "Zoom &sélection"});
  m.ZoomPreviousAction = b.Item("ZoomPreviousAction", {"Vorheriger Zoom", "Zoom previous", "Zoom précédent"});
}

void BuildHelpMenu(MenuBuilder& b, MainMenu& m) {
  b.Menu("HelpMenu", {"&Hilfe", "&Help", "&Aide"});
  m.HelpIndexAction = b.Item("HelpIndexAction", {"&Inhalt...", "&Index...", "&Index..."}, QKeySequence(Qt::Key_F1));
  m.UpdateCheckAction =
      b.Item("UpdateCheckAction", {"Nach Updates suchen...", "Check for updates...", "Rechercher des mises à jour..."});
  m.AboutAction = b.Item("AboutAction", {"Über Lumvek...", "About Lumvek...", "À propos de Lumvek..."});
}

// Creates the fixed top toolbar, its toolbar-only actions and the zoom drop-down, then adds
// buttons from a table. It must run after the menus, since most table rows read actions that the
// menu builders stored in m.
void BuildToolBar(QMainWindow& window, MenuBuilder& b, MainMenu& m) {
  auto* bar = new QToolBar(&window);
  bar->setObjectName("ToolBar");
  bar->setWindowTitle("ToolBar");
  bar->setMovable(false);
  bar->setIconSize(QSize(24, 24));
  // Buttons show only their icons; the text is given as a tooltip below.
  bar->setToolButtonStyle(Qt::ToolButtonIconOnly);  // pictures only, whatever the desktop style prefers
  window.addToolBar(Qt::TopToolBarArea, bar);

  // These actions appear only on the toolbar, not in any menu; NewAction still starts them
  // disabled and records them in All.
  m.RotateButtonAction = b.NewAction("RotateButtonAction", {"Drehen", "Rotate", "Rotation"});
  m.AlignAction = b.NewAction("AlignAction", {"Ausrichten", "Align", "Aligner"});
  m.SnapToGridButtonAction =
      b.NewAction("SnapToGridButtonAction", {"Am Raster ausrichten", "Snap to grid", "Aligner sur la grille"});
  m.ZoomAction = b.NewAction("ZoomAction", {"Zoom", "Zoom", "Zoom"});
  m.TransparentAction = b.NewAction("TransparentAction", {"Transparent", "Transparent", "Transparent"});
  m.TransparentAction->setCheckable(true);
  m.TemplateAction = b.NewAction("TemplateAction", {"Vorlage", "Scanned copy", "Modèle scanné"});

  m.ZoomMenu = new QMenu(&window);
  m.ZoomMenu->setObjectName("ZoomMenu");
  m.ZoomMenu->addActions({m.ZoomBoardAction, m.ZoomObjectsAction, m.ZoomSelectionAction, m.ZoomPreviousAction});

  // A row whose fields are all null stands for a separator.
  struct ToolbarButton {
    const char* Name;
    QAction* Action;
    const char* Icon;  // a ProgramIcon name
  };
  // Buttons appear in table order; most rows share their action with a menu item, so enabling,
  // checking and triggering affect both.
  const ToolbarButton buttons[] = {
      {"NewDocumentButton", m.NewDocumentAction, "document-new"},
      {"OpenButton", m.OpenAction, "document-open"},
      {"SaveButton", m.SaveAction, "document-save"},
      {"PrintButton", m.PrintAction, "document-print"},
      {nullptr, nullptr, nullptr},
      {"UndoAction", m.UndoAction, "edit-undo"},
      {"RedoAction", m.RedoAction, "edit-redo"},
      {nullptr, nullptr, nullptr},
      {"CutButton", m.CutAction, "edit-cut"},
      {"CopyButton", m.CopyAction, "edit-copy"},
      {"PasteButton", m.PasteAction, "edit-paste"},
      {"DeleteButton", m.DeleteAction, "edit-delete"},
      {"DuplicateButton", m.DuplicateAction, "edit-duplicate"},
      {nullptr, nullptr, nullptr},
      {"RotateButtonAction", m.RotateButtonAction, "object-rotate-right"},
      {"MirrorHorizontalButton", m.MirrorHorizontalAction, "object-flip-horizontal"},
      {"MirrorVerticalButton", m.MirrorVerticalAction, "object-flip-vertical"},
      {"AlignAction", m.AlignAction, "object-align"},
      {"SnapToGridButtonAction", m.SnapToGridButtonAction, "snap-to-grid"},
      {nullptr, nullptr, nullptr},
      {"ClearConnectionsAction", m.ClearConnectionsAction, "connections-clear"},
      {"GroupButton", m.GroupAction, "object-group"},
      {"UngroupButton", m.UngroupAction, "object-ungroup"},
      {nullptr, nullptr, nullptr},
      {"ZoomAction", m.ZoomAction, "zoom-fit-best"},
      {"TransparentAction", m.TransparentAction, "layers-transparent"},
      {nullptr, nullptr, nullptr},
      {"ProjectInfoAction", m.ProjectInfoAction, "document-properties"},
      {"TemplateAction", m.TemplateAction, "image-x-generic"},
      {"SelectorPanelAction", m.SelectorPanelAction, "panel-selector"},
      {"ComponentsPanelAction", m.ComponentsPanelAction, "panel-components"},
      {"PropertiesPanelAction", m.PropertiesPanelAction, "panel-properties"},
      {"DrcPanelAction", m.DrcPanelAction, "panel-drc"},
      {"MacroPanelButton", m.MacroPanelAction, "panel-macros"},
  };
  for (const auto& button : buttons) {
    if (!button.Action) {
      bar->addSeparator();
      continue;
    }
    // The icon name is looked up through ProgramIcon and set on the action, which the toolbar
    // button shows.
    button.Action->setIcon(ProgramIcon(QString::fromLatin1(button.Icon)));
    bar->addAction(button.Action);
    // widgetForAction returns the button Qt made for the action, and the cast skips anything that
    // is not a QToolButton; the button takes the table's name and a tooltip without mnemonic
    // ampersands.
    if (auto* tool = qobject_cast<QToolButton*>(bar->widgetForAction(button.Action))) {
      tool->setObjectName(button.Name);
      QString hint = button.Action->text();
      hint.remove('&');
      tool->setToolTip(hint);
    }
  }
  // The zoom button zooms to the board; its drop-down offers every zoom command.
  if (auto* zoom = qobject_cast<QToolButton*>(bar->widgetForAction(m.ZoomAction))) {
    zoom->setMenu(m.ZoomMenu);
    // MenuButtonPopup makes a click on the main part trigger ZoomAction, while the arrow opens the
    // zoom menu.
    zoom->setPopupMode(QToolButton::MenuButtonPopup);
  }
}

}  // namespace

// Order matters: the menus in menu-bar order, then the through-pad action, then the toolbar, which
// reads actions from m, then the board-tab popup, which reuses the Board menu's actions. m is
// returned by value, but the actions and menus it points to belong to the window and live as long
// as it does.
MainMenu BuildMainMenu(QMainWindow& window) {
  MainMenu m;
  MenuBuilder b(window, m);
  BuildFileMenu(b, m);
  BuildEditMenu(b, m);
  BuildBoardMenu(b, m);
  BuildFunctionsMenu(b, m);
  BuildExtrasMenu(b, m);
  BuildOptionsMenu(b, m);
  BuildHelpMenu(b, m);
  // The through-pad action is in no menu; adding it to the window lets F12 work anywhere in the
  // window, and the window also puts it into the pad-form popup.
  m.ThroughPadAction = b.NewAction("ThroughPadAction", {"Durchkontaktierung", "Through pad", "Pastille traversante"});
  m.ThroughPadAction->setCheckable(true);
  m.ThroughPadAction->setShortcut(QKeySequence(Qt::Key_F12));
  window.addAction(m.ThroughPadAction);
  BuildToolBar(window, b, m);

  // The board-tab popup holds the same actions as the Board menu, without the hidden one-step
  // moves.
  m.BoardTabMenu = new QMenu(&window);
  m.BoardTabMenu->setObjectName("BoardTabMenu");
  m.BoardTabMenu->addActions({m.AddBoardAction, m.BoardPropertiesAction, m.CopyBoardAction, m.DeleteBoardAction});
  m.BoardTabMenu->addSeparator();
  m.BoardTabMenu->addActions({m.BoardToRightEndAction, m.BoardToLeftEndAction});
  m.BoardTabMenu->addSeparator();
  m.BoardTabMenu->addActions({m.ImportBoardsAction, m.SaveBoardAction});
  return m;
}

}  // namespace lumvek
