#pragma once
// ContextMenus: the menus of a right click on the drawing area — the element
// menu (the selection commands, layers, origin) and the node menu of a track
// or zone node. Tests look at a menu through a hook instead of it being shown
// modally.
#include <QPoint>
#include <functional>

#include "model/element.h"

class QMenu;

namespace lumvek {

struct WindowParts;
struct NodeMenuRequest;

class ContextMenus {
 public:
  explicit ContextMenus(WindowParts& parts) : parts_(parts) {}

  // The context menu for a right click (element −1: none) at a board point;
  // client is the click in drawing-area pixels.
  void ShowElementMenu(int element, PointF at, QPoint client);
  void ShowNodeMenu(const NodeMenuRequest& request);

  void SetElementMenuHook(std::function<void(QMenu&)> hook) { elementMenuHook_ = std::move(hook); }
  void SetNodeMenuHook(std::function<void(QMenu&)> hook) { nodeMenuHook_ = std::move(hook); }

 private:
  WindowParts& parts_;
  int popupElement_ = -1;  // the element the context menu was opened for
  PointF popupPoint_;
  std::function<void(QMenu&)> elementMenuHook_;
  std::function<void(QMenu&)> nodeMenuHook_;
};

}  // namespace lumvek
