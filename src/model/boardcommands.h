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
enum class TNewBoardPage { Empty, RectangleOutline, RoundOutline };

struct TNewBoardRequest {
  TNewBoardPage Page = TNewBoardPage::Empty;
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
struct TCommandResult {
  bool Ok = true;
  std::string Message;
};

std::string DefaultNewBoardName();      // "New board" in the current language
std::string FirstBoardName();           // the language's word for board + " 1"
std::string TooBigMessage();            // "The board is too big!"

// Size of the board a request makes (width, height).
std::pair<int32_t, int32_t> RequestedBoardSize(const TNewBoardRequest& request);

// Builds a board from a request. Pages 2 and 3 with a side above 500 mm give
// no board and the "too big" message in `error`; page 1 clamps its fields to 1..500 mm.
BoardPtr MakeBoard(const TNewBoardRequest& request, std::string* error);

// New document: the document is emptied and gets its first board, from the
// request, or (nullopt, the dialog was cancelled) a default board named
// FirstBoardName(). The file name and the modified flag are cleared.
void NewDocument(TLayoutDocument& doc, const std::optional<TNewBoardRequest>& request);

// Appends a board made from the request and makes it active.
TCommandResult AddBoard(TLayoutDocument& doc, const TNewBoardRequest& request);

// Copies the active board right after it ("Copy of " + name) with every element
// (references re-linked among the copies) and makes the copy active.
TCommandResult CopyBoard(TLayoutDocument& doc);

// The question asked before deleting the active board.
std::string DeleteBoardQuestion(const TLayoutDocument& doc);
// Deletes the active board; refused for the last board.
TCommandResult DeleteBoard(TLayoutDocument& doc);

enum class TBoardMove { ToRightEnd, OneRight, ToLeftEnd, OneLeft };
// Moves the active board (with its undo, redo and zoom lists); it stays active.
// Returns whether it moved.
bool MoveBoard(TLayoutDocument& doc, TBoardMove move);
// Moves the board at `from` to position `to` (a tab dropped onto another tab).
bool MoveBoardTo(TLayoutDocument& doc, int from, int to);

// Sets a board's name, cut to 30 characters and trimmed.
void RenameBoard(TBoard& board, const std::string& name);

}  // namespace lumvek
