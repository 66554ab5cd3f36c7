#pragma once
// EditMenuCommands: the commands of the Edit, Functions and Extras menus that
// work on the active board — undo and redo, the clipboard, and what changes
// the selection (delete, rotate, mirror, align, snap, groups, board side,
// layer, name, component), the origin and the clean-ups. Each records one
// undo step before it changes the board; the rules are in editcommands.h,
// nodecommands.h and components.h.
#include <functional>
#include <optional>

#include "model/element.h"

class QAction;
class QMenu;
class QObject;

namespace lumvek {

struct WindowParts;

enum class OriginChoice { TopLeft, BottomLeft, At };

class EditMenuCommands {
 public:
  explicit EditMenuCommands(WindowParts& parts) : parts_(parts) {}

  // The drop-downs of the rotation angle and of the alignments, and the
  // connections of the menus' actions; context ends the connections.
  void Connect(QObject* context);

  void UndoCommand();
  void RedoCommand();

  void CopyToClipboard();
  void CutToClipboard();
  void PasteClipboard();
  void DuplicateSelection();
  void DeleteSelectionCommand();
  void RotateSelectionCommand(bool otherWay);  // Shift turns the other way
  void AskUserRotationAngle();
  double RotationAngle() const { return rotationAngle_; }
  void SetRotationAngle(double degrees, bool user);
  void MirrorSelectionCommand(bool horizontal);
  void AlignSelectionCommand(int tag);  // 1 top .. 6 vertical centre
  void SnapSelectionToGridCommand();
  void GroupSelection();
  void UngroupSelection();
  void ChangeSideOfSelection();
  void MoveSelectionToLayer(int layer);
  void RenameSelection();
  void SelectElementsByName(int clicked);  // the right-clicked element, or −1
  void EditComponent(int clicked);
  void SetOriginCommand(OriginChoice choice, std::optional<PointF> point = std::nullopt);
  void DeleteElementsOutsideBoard();
  void ResetSolderMaskCommand();

 private:
  bool EditAllowed() const;
  void ChangeSelection(const std::function<void(ElementList&)>& change);
  bool ConfirmComponentChange();
  void BuildPopups(QObject* context);
  void UpdateRotationMenu();

  WindowParts& parts_;
  double rotationAngle_ = 45;            // degrees of Rotate
  QMenu* rotationAnglePopup_ = nullptr;  // the angle drop-down of RotateButtonAction
  QAction* userAngleAction_ = nullptr;
  QMenu* alignPopup_ = nullptr;  // the drop-down of AlignAction
};

}  // namespace lumvek
