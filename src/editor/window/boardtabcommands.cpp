/*
 * Carries out the board-tab commands on the shared window parts and refreshes everything that
 * shows the active board. Commands that change the active board mostly follow one order: end any
 * running board operation, store the old board's view values, change the document, then
 * EnterBoard. EnterBoard points the view at the new board, clears connection and hover state,
 * rebuilds the tabs and refreshes command enabling.
 */
#include "editor/window/boardtabcommands.h"

#include "edit/documentcommands.h"
#include "editor/bars/boardtabs.h"
#include "editor/bars/layerbar.h"
#include "editor/bars/statuspanel.h"
#include "editor/tools/toolmodecontroller.h"
#include "editor/view/boardview.h"
#include "editor/window/commandenabling.h"
#include "editor/window/drccommands.h"
#include "editor/window/layerswitching.h"
#include "editor/window/windowparts.h"
#include "model/boardcommands.h"

namespace lumvek {

void BoardTabCommands::EnterBoard() {
  Board* board = parts_.Doc.Active();
  BoardView& view = parts_.View();
  view.SetBoard(board);
  // Element indices of the previous board mean nothing on the new one, so the pending connection
  // start pad and the hovered element are cleared.
  parts_.State.ConnectionStartPad = -1;
  parts_.State.HoveredElement = -1;
  if (board) parts_.Status->Layers->Show(board->Settings, parts_.Scheme);
  parts_.Layers->UpdateGroundPlaneGroup();
  RebuildTabs();
  view.BoardSettingsChanged();
  parts_.Commands->NoteElementsChanged();
  parts_.Commands->Update();
  // The results of a check belong to the board it ran on.
  if (parts_.Drc) parts_.Drc->Clear();
}

void BoardTabCommands::RebuildTabs() {
  std::vector<std::string> captions;
  for (const auto& board : parts_.Doc.Boards) captions.push_back(TabCaption(*board));
  parts_.Tabs->SetBoards(captions, parts_.Doc.ActiveBoard);
}

void BoardTabCommands::StoreActiveView() {
  if (Board* board = parts_.Doc.Active()) parts_.View().StoreViewInto(board->Settings);
}

void BoardTabCommands::SelectBoard(int index) {
  LayoutDocument& doc = parts_.Doc;
  // Out-of-range indices and the tab already active do nothing, so no view is stored or re-entered
  // needlessly.
  if (index < 0 || index >= int(doc.Boards.size()) || index == doc.ActiveBoard) return;
  parts_.Modes->EndBoardOperation();
  StoreActiveView();
  doc.ActiveBoard = index;
  EnterBoard();
}

void BoardTabCommands::AddNewBoard() {
  Asker& asker = *parts_.UserAsker;
  const auto request = asker.NewBoard(parts_.Unit, parts_.Settings.OriginTopLeft);
  if (!request) return;
  parts_.Modes->EndBoardOperation();
  StoreActiveView();
  const CommandResult result = AddBoard(parts_.Doc, *request);
  EnterBoard();
  if (!result.Message.empty())
    asker.Tell({ProgramName(), result.Message, result.Ok ? MessageIcon::Information : MessageIcon::Warning});
}

void BoardTabCommands::CopyActiveBoard() {
  parts_.Modes->EndBoardOperation();
  StoreActiveView();
  CopyBoard(parts_.Doc);
  EnterBoard();
}

void BoardTabCommands::DeleteActiveBoard() {
  LayoutDocument& doc = parts_.Doc;
  Asker& asker = *parts_.UserAsker;
  // With a single board the command only reports DeleteBoard's message as information, without
  // asking or ending the board operation.
  if (doc.Boards.size() <= 1) {
    asker.Tell({ProgramName(), DeleteBoard(doc).Message, MessageIcon::Information});
    return;
  }
  if (asker.Ask({ProgramName(), DeleteBoardQuestion(doc), MessageIcon::Question}, MessageButtons::OkCancel) !=
      Answer::Ok)
    return;
  parts_.Modes->EndBoardOperation();
  // The view lets go of the board before DeleteBoard runs, so it holds no pointer to the board
  // being removed.
  parts_.View().SetBoard(nullptr);
  DeleteBoard(doc);
  EnterBoard();
}

void BoardTabCommands::MoveActiveBoard(int move) {
  // The tabs and enabling are refreshed only when MoveBoard reports a change; the view is not
  // re-entered.
  if (MoveBoard(parts_.Doc, static_cast<BoardMove>(move))) {
    RebuildTabs();
    parts_.Commands->Update();
  }
}

void BoardTabCommands::DropBoard(int from, int to) {
  parts_.Modes->EndBoardOperation();
  StoreActiveView();
  if (!MoveBoardTo(parts_.Doc, from, to)) return;
  parts_.Doc.ActiveBoard = to;  // the dropped board becomes the active tab
  EnterBoard();
}

}  // namespace lumvek
