/*
 * Builds the right-click menus on the stack each time. The element menu reuses the main menu's
 * shared actions, whose enabled state comes from command enabling, and adds its own actions for
 * naming, selecting by name, the component dialog and the origin. The clicked element and point
 * are kept in members these actions read when chosen. The node menu's items take their enabling
 * from NodeMenuItems. When a hook is set, the menu goes to it instead of being shown.
 */
#include "editor/window/contextmenus.h"

#include <QMainWindow>
#include <QMenu>

#include "edit/selectionrules.h"
#include "editor/tools/nodemenu.h"
#include "editor/view/boardview.h"
#include "editor/window/commandenabling.h"
#include "editor/window/editmenucommands.h"
#include "editor/window/windowparts.h"
#include "editor/window/windowtoolhost.h"
#include "model/language.h"

namespace lumvek {

namespace {
QString Text(const Triple& triple) { return QString::fromStdString(Tr(triple)); }
}  // namespace

void ContextMenus::ShowElementMenu(int element, PointF at, QPoint client) {
  Board* board = parts_.Doc.Active();
  if (!board) return;
  // Stored in members because the lambdas read them when chosen; exec blocks, so they still hold
  // this click's values then.
  popupElement_ = element;
  popupPoint_ = at;
  const MainMenu& m = parts_.Menu;
  EditMenuCommands& edits = *parts_.Edits;
  const bool selection = parts_.Commands->Flags().SelectionPresent;
  // Actions added with the window as context object are disconnected if the window is destroyed.
  QObject* context = parts_.Window;
  QMenu menu(parts_.Window);
  menu.setObjectName("ElementMenu");
  QAction* properties = menu.addAction(Text({"Eigenschaften", "Properties", "Propriétés"}));
  properties->setEnabled(false);  // there is no properties panel yet
  menu.addSeparator();
  for (QAction* a : {m.CopyAction, m.CutAction, m.PasteAction, m.DuplicateAction, m.DeleteAction}) menu.addAction(a);
  menu.addSeparator();
  menu.addAction(m.TileAction);
  menu.addAction(Text({"Benennen...", "Name...", "Nommer..."}), context, [&edits] { edits.RenameSelection(); })
      ->setEnabled(selection);
  const std::string name = NameToSelect(board->Objects, element);
  // The caption names what would be selected; with an empty name the action is disabled.
  QAction* byName = menu.addAction(Text({"Markieren: ", "Select: ", "Sélectionner : "}) + QString::fromStdString(name),
                                   context, [this, &edits] { edits.SelectElementsByName(popupElement_); });
  byName->setObjectName("SelectByNameAction");
  byName->setEnabled(!name.empty());
  menu.addAction(Text({"Bauteil...", "Component...", "Composant..."}), context,
                 [this, &edits] { edits.EditComponent(popupElement_); })
      ->setEnabled(selection);
  menu.addSeparator();
  for (QAction* a : {m.RotateAction, m.MirrorHorizontalAction, m.MirrorVerticalAction, m.ChangeSideAction})
    menu.addAction(a);
  QMenu* layers = menu.addMenu(Text({"Auf Layer setzen", "Set to layer", "Placer sur la couche"}));
  for (QAction* a : m.SetToLayerActions) layers->addAction(a);
  menu.addSeparator();
  for (QAction* a : {m.GroupAction, m.UngroupAction, m.SnapToGridAction}) menu.addAction(a);
  menu.addSeparator();
  QMenu* origin = menu.addMenu(Text({"Nullpunkt setzen", "Set origin", "Placer l'origine"}));
  origin->addAction(Text({"Oben/links", "Set to top/left", "En haut/à gauche"}), context,
                    [&edits] { edits.SetOriginCommand(OriginChoice::TopLeft); });
  origin->addAction(Text({"Unten/links", "Set to bottom/left", "En bas/à gauche"}), context,
                    [&edits] { edits.SetOriginCommand(OriginChoice::BottomLeft); });
  origin->addAction(Text({"Auf Klickposition", "Set to click-position", "A la position du clic"}), context,
                    [this, &edits] { edits.SetOriginCommand(OriginChoice::At, popupPoint_); });
  // With a hook the menu is handed over, then destroyed on return without being shown.
  if (elementMenuHook_) {
    elementMenuHook_(menu);
    return;
  }
  menu.exec(parts_.View().Canvas()->mapToGlobal(client));
}

void ContextMenus::ShowNodeMenu(const NodeMenuRequest& request) {
  Board* board = parts_.Doc.Active();
  // A request outside the active board's elements is ignored.
  if (!board || request.Element < 0 || request.Element >= int(board->Objects.size())) return;
  const NodeMenuChoices items = NodeMenuItems(*board->Objects[request.Element], request.Node);
  WindowToolHost& host = *parts_.Host;
  QMenu menu(parts_.Window);
  menu.setObjectName("NodeMenu");
  auto add = [&](const Triple& caption, bool enabled, NodeCommand command) {
    // The request and command are captured by value; ElementsChanged follows only when
    // RunNodeCommand reports a change.
    QAction* a = menu.addAction(Text(caption), parts_.Window, [&host, request, command] {
      if (RunNodeCommand(host, request, command)) host.ElementsChanged();
    });
    a->setEnabled(enabled);
  };
  add({"Knoten entfernen", "Remove node", "Supprimer le noeud"}, items.RemoveNode, NodeCommand::RemoveNode);
  add({"Knoten am Raster ausrichten", "Snap node to grid", "Aligner le noeud sur la grille"}, items.SnapNode,
      NodeCommand::SnapNode);
  add({"Alle Knoten am Raster ausrichten", "Snap all nodes to grid", "Aligner tous les noeuds sur la grille"},
      items.SnapAllNodes, NodeCommand::SnapAllNodes);
  add({"Leiterbahn trennen", "Split track", "Couper la piste"}, items.SplitTrack, NodeCommand::SplitTrack);
  add({"Leiterbahnen verbinden", "Join tracks", "Joindre les pistes"}, items.JoinTracks, NodeCommand::JoinTracks);
  if (nodeMenuHook_) {
    nodeMenuHook_(menu);
    return;
  }
  menu.exec(parts_.View().Canvas()->mapToGlobal(request.Client));
}

}  // namespace lumvek
