/*
 * Turns command flags into the enabled state of the menu's actions. Update recomputes the flags
 * from the document, tool mode and clipboard, sets the board actions, then the edit actions;
 * UpdateEditCommands reuses the stored flags. The Delete-outside action uses a cached result that
 * only NoteElementsChanged refreshes, so it must be called after elements change.
 */
#include "editor/window/commandenabling.h"

#include <QAction>

#include "editor/window/windowparts.h"
#include "files/listcleaning.h"

namespace lumvek {

void CommandEnabling::Update() {
  const LayoutDocument& doc = parts_.Doc;
  flags_ = ComputeCommandFlags(doc, parts_.State.ToolMode, !parts_.Clipboard.empty());
  const CommandFlags& f = flags_;
  const MainMenu& m = parts_.Menu;
  m.UndoAction->setEnabled(f.Undo);
  m.RedoAction->setEnabled(f.Redo);
  m.ZoomPreviousAction->setEnabled(f.ZoomPrevious);
  m.ZoomObjectsAction->setEnabled(f.ZoomObjects);
  m.ZoomSelectionAction->setEnabled(f.SelectionPresent);
  m.SelectAllAction->setEnabled(f.SelectAll);
  m.DeleteBoardAction->setEnabled(f.DeleteBoard);
  m.BoardToRightEndAction->setEnabled(f.MoveBoardRight);
  m.BoardOneRightAction->setEnabled(f.MoveBoardRight);
  m.BoardToLeftEndAction->setEnabled(f.MoveBoardLeft);
  m.BoardOneLeftAction->setEnabled(f.MoveBoardLeft);
  const bool haveBoard = doc.Active() != nullptr;
  // These five actions need only an active board.
  for (QAction* boardCommand : {m.AddBoardAction, m.CopyBoardAction, m.SaveBoardAction, m.SaveAction, m.SaveAsAction})
    boardCommand->setEnabled(haveBoard);
  UpdateEditCommands();
}

void CommandEnabling::UpdateEditCommands() {
  const MainMenu& m = parts_.Menu;
  const CommandFlags& f = flags_;
  for (QAction* a : {m.CopyAction, m.CutAction, m.DeleteAction, m.DuplicateAction, m.RotateAction, m.RotateButtonAction,
                     m.MirrorHorizontalAction, m.MirrorVerticalAction, m.SnapToGridAction, m.SnapToGridButtonAction,
                     m.ChangeSideAction})
    a->setEnabled(f.SelectionPresent);
  // Layer numbers start at 1 while the action array starts at 0. Every layer needs a selection;
  // LayerI1 and LayerI2 also need InnerLayerItems.
  for (int layer = 1; layer <= LayerCount; ++layer)
    m.SetToLayerActions[layer - 1]->setEnabled(f.SelectionPresent &&
                                               (layer != LayerI1 && layer != LayerI2 ? true : f.InnerLayerItems));
  m.PasteAction->setEnabled(f.Paste);
  m.GroupAction->setEnabled(f.GroupAndAlign);
  m.AlignAction->setEnabled(f.GroupAndAlign);
  m.UngroupAction->setEnabled(f.Ungroup);
  // The cached result of NoteElementsChanged, not a flag.
  m.DeleteOutsideAction->setEnabled(unitsOutsideBoard_);
  m.ClearConnectionsAction->setEnabled(f.RemoveConnections);
}

void CommandEnabling::NoteElementsChanged() {
  // Looking for units outside the board walks every element: it is done when
  // the elements change, not on every selection or mode change.
  const LayoutDocument& doc = parts_.Doc;
  unitsOutsideBoard_ = doc.Active() && HasUnitsOutsideBoard(*doc.Active());
}

}  // namespace lumvek
