#pragma once
// Board commands of a document as model operations: new document, new board
// from the three new-board pages, copy, delete and move boards.
// Each command that changes the document marks it modified.
#include <optional>
#include <string>

#include "model/document.h"

namespace lumvek {

constexpr int32_t MaxBoardSide = 5000000;  // 500 mm

// The three pages of the new-board dialog.
enum class NewBoardPage { Empty, RectangleOutline, RoundOutline };

struct NewBoardRequest {
  NewBoardPage Page = NewBoardPage::Empty;
  std::string Name;                        // empty: the language's "New board"
  int32_t Width = 1600000;                 // page 1: working space
  int32_t Height = 1000000;
  int32_t OutlineWidth = 1600000;          // page 2: outline X and Y
  int32_t OutlineHeight = 1000000;
  int32_t Distance = 200000;               // pages 2 and 3: distance d from the working space
  int32_t Diameter = 1000000;              // page 3
  bool OriginTopLeft = false;              // option "Origin top/left (instead of bottom/left)"
};

// Outcome of a command: empty message on success, else the text to show.
struct CommandResult {
  bool Ok = true;
  std::string Message;
};

std::string DefaultNewBoardName();      // "New board" in the current language
std::string FirstBoardName();           // the language's word for board + " 1"
std::string TooBigMessage();            // "The board is too big!"

// Size of the board a request makes (width, height).
std::pair<int32_t, int32_t> RequestedBoardSize(const NewBoardRequest& request);

// Builds a board from a request. Pages 2 and 3 with a side above 500 mm give
// no board and the "too big" message in `error`; page 1 clamps its fields to 1..500 mm.
BoardPtr MakeBoard(const NewBoardRequest& request, std::string* error);

// New document: the document is emptied and gets its first board, from the
// request, or (nullopt, the dialog was cancelled) a default board named
// FirstBoardName(). The file name and the modified flag are cleared.
void NewDocument(LayoutDocument& doc, const std::optional<NewBoardRequest>& request);

// Appends a board made from the request and makes it active.
CommandResult AddBoard(LayoutDocument& doc, const NewBoardRequest& request);

// Copies the active board right after it ("Copy of " + name) with every element
// (references re-linked among the copies) and makes the copy active.
CommandResult CopyBoard(LayoutDocument& doc);

// The question asked before deleting the active board.
std::string DeleteBoardQuestion(const LayoutDocument& doc);
// Deletes the active board; refused for the last board.
CommandResult DeleteBoard(LayoutDocument& doc);

enum class BoardMove { ToRightEnd, OneRight, ToLeftEnd, OneLeft };
// Moves the active board (with its undo, redo and zoom lists); it stays active.
// Returns whether it moved.
bool MoveBoard(LayoutDocument& doc, BoardMove move);
// Moves the board at `from` to position `to` (a tab dropped onto another tab).
bool MoveBoardTo(LayoutDocument& doc, int from, int to);

// Sets a board's name, cut to 30 characters and trimmed.
void RenameBoard(Board& board, const std::string& name);

}  // namespace lumvek
