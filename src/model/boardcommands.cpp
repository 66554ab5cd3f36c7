/*
 * Implements the board commands on a LayoutDocument. MakeBoard turns a new-board request into a
 * sized Board, optionally holding an outline element on layer O. The document commands then
 * insert, copy, erase or reorder the owned board pointers and keep ActiveBoard on the intended
 * board. NewDocument and AddBoard both go through MakeBoard, and NewDocument falls back to a
 * default board when the request is absent or rejected. User-visible texts are picked by Tr from
 * three-language lists.
 */
#include "model/boardcommands.h"

#include <algorithm>

#include "model/language.h"

namespace lumvek {

std::string DefaultNewBoardName() { return Tr({"Neue Platine", "New board", "Nouvelle carte"}); }

std::string FirstBoardName() { return Tr({"Platine", "Board", "Carte"}) + " 1"; }

std::string TooBigMessage() {
  return Tr({"Die Arbeitsfläche darf max. 500x500 mm betragen!", "The board is too big!",
             "La carte est trop grande !"});
}

void RenameBoard(Board& board, const std::string& name) {
  // The name is trimmed before and after cutting. The first trim keeps leading blanks from using
  // up the 30 characters, and the second removes blanks that the cut leaves at the end: "ab  cd"
  // cut to 4 becomes "ab  " and then "ab".
  board.Name = TrimmedName(CutToCharacters(TrimmedName(name), BoardNameLimit));
}

std::pair<int32_t, int32_t> RequestedBoardSize(const NewBoardRequest& r) {
  // The size is computed in 64 bits so that an outline side plus twice the distance cannot
  // overflow before clamping. An outline of 1600000 with distance 200000 gives a width of 2000000.
  const int64_t d2 = 2LL * r.Distance;
  switch (r.Page) {
    case NewBoardPage::Empty: return {r.Width, r.Height};
    case NewBoardPage::RectangleOutline:
      return {static_cast<int32_t>(std::clamp<int64_t>(r.OutlineWidth + d2, 0, INT32_MAX)),
              static_cast<int32_t>(std::clamp<int64_t>(r.OutlineHeight + d2, 0, INT32_MAX))};
    case NewBoardPage::RoundOutline: {
      const auto side = static_cast<int32_t>(std::clamp<int64_t>(r.Diameter + d2, 0, INT32_MAX));
      return {side, side};
    }
  }
  // This is reached only for a Page value outside the three enumerators.
  return {r.Width, r.Height};
}

BoardPtr MakeBoard(const NewBoardRequest& request, std::string* error) {
  NewBoardRequest r = request;
  if (r.Page == NewBoardPage::Empty) {
    // Only page 1 clamps its fields. The outline pages keep their values, so an oversized outline
    // is rejected below instead of being shrunk.
    r.Width = std::clamp(r.Width, 10000, MaxBoardSide);
    r.Height = std::clamp(r.Height, 10000, MaxBoardSide);
  }
  const auto [width, height] = RequestedBoardSize(r);
  // A size of zero or below also gets the too-big message, for example a negative outline whose
  // side clamps to 0.
  if (width > MaxBoardSide || height > MaxBoardSide || width <= 0 || height <= 0) {
    if (error) *error = TooBigMessage();
    return nullptr;
  }
  auto board = std::make_unique<Board>();
  RenameBoard(*board, r.Name.empty() ? DefaultNewBoardName() : r.Name);
  board->Settings = NewBoardSettings(width, height, r.OriginTopLeft);
  // Outline points are placed from the top-left corner with Y negative downward, so the rectangle
  // starts d in from the left and d down from the top.
  const float d = static_cast<float>(r.Distance);
  if (r.Page == NewBoardPage::RectangleOutline) {
    const float x = static_cast<float>(r.OutlineWidth), y = static_cast<float>(r.OutlineHeight);
    auto outline = NewTrack(0, LayerO);
    outline->Clearance = 0;
    for (PointF p : {PointF{d, -d}, PointF{d + x, -d}, PointF{d + x, -d - y}, PointF{d, -d - y}, PointF{d, -d}})
      AddPoint(*outline, p);
    board->Objects.push_back(std::move(outline));
    // The zero point moves to a corner of the outline: top-left is (d, -d), and bottom-left is (d,
    // -(d + OutlineHeight)). With d 200000 and height 1000000, the bottom-left ZeroY is -1200000.
    board->Settings.ZeroX = r.Distance;
    board->Settings.ZeroY = r.OriginTopLeft ? -r.Distance : -(r.Distance + r.OutlineHeight);
  } else if (r.Page == NewBoardPage::RoundOutline) {
    const float radius = static_cast<float>(r.Diameter) / 2;
    // The circle is inset by d on every side of its square board. A diameter of 1000000 with d
    // 200000 puts the centre at (700000, -700000) on a 1400000 square.
    auto outline = NewCircle({d + radius, -(d + radius)}, radius, radius, LayerO);
    outline->Clearance = 0;
    board->Objects.push_back(std::move(outline));
    board->Settings.ZeroX = r.Distance;
    board->Settings.ZeroY = r.OriginTopLeft ? -r.Distance : -(r.Distance + r.Diameter);
  }
  if (error) error->clear();
  return board;
}

void NewDocument(LayoutDocument& doc, const std::optional<NewBoardRequest>& request) {
  doc.Boards.clear();
  doc.Project = {};
  BoardPtr board;
  // No error pointer is passed, so a rejected request quietly falls back to the default board
  // below.
  if (request) board = MakeBoard(*request, nullptr);
  if (!board) {
    board = std::make_unique<Board>();
    board->Name = FirstBoardName();
    board->Settings = NewBoardSettings(DefaultBoardWidth, DefaultBoardHeight, request && request->OriginTopLeft);
  }
  doc.Boards.push_back(std::move(board));
  doc.ActiveBoard = 0;
  doc.FileName.clear();
  doc.Modified = false;
}

CommandResult AddBoard(LayoutDocument& doc, const NewBoardRequest& request) {
  std::string error;
  BoardPtr board = MakeBoard(request, &error);
  if (!board) return {false, error};
  const std::string name = board->Name;
  doc.Boards.push_back(std::move(board));
  doc.ActiveBoard = int(doc.Boards.size()) - 1;
  doc.Modified = true;
  return {true, Tr({"Eine neue Platine mit dem Namen \"", "A new Board named \"", "Une nouvelle carte nommée \""}) +
                    name + Tr({"\" wurde hinzugefügt.", "\" was added.", "\" a été ajoutée."})};
}

CommandResult CopyBoard(LayoutDocument& doc) {
  Board* source = doc.Active();
  if (!source) return {false, {}};
  auto copy = std::make_unique<Board>();
  RenameBoard(*copy, Tr({"Kopie von ", "Copy of ", "Copie de "}) + source->Name);
  copy->Settings = source->Settings;
  CopyObjectList(copy->Objects, source->Objects);
  // The copy is inserted directly right of its source, which shifts every later board one place
  // right.
  const int position = doc.ActiveBoard + 1;
  doc.Boards.insert(doc.Boards.begin() + position, std::move(copy));
  doc.ActiveBoard = position;
  doc.Modified = true;
  return {};
}

std::string DeleteBoardQuestion(const LayoutDocument& doc) {
  const Board* board = doc.Active();
  return Tr({"Platine \"", "Delete board \"", "Supprimer la carte \""}) + (board ? board->Name : std::string()) +
         Tr({"\" löschen ?", "\" ?", "\" ?"});
}

CommandResult DeleteBoard(LayoutDocument& doc) {
  if (doc.Boards.size() <= 1)
    return {false, Tr({"Ein Projekt muss mindestens eine Platine enthalten.",
                       "A project must at least contains one board.",
                       "Un projet doit contenir au moins une carte."})};
  if (!doc.Active()) return {false, {}};
  doc.Boards.erase(doc.Boards.begin() + doc.ActiveBoard);
  // The tab that then stands at the same position becomes current.
  doc.ActiveBoard = std::min(doc.ActiveBoard, int(doc.Boards.size()) - 1);
  doc.Modified = true;
  return {};
}

bool MoveBoardTo(LayoutDocument& doc, int from, int to) {
  const int n = int(doc.Boards.size());
  if (from < 0 || from >= n || to < 0 || to >= n || from == to) return false;
  // The active board is remembered by pointer because erase and insert shift the indices. Example:
  // with boards A, B, C and B active, moving 0 to 2 gives B, C, A, so ActiveBoard becomes 0.
  Board* active = doc.Active();
  BoardPtr moving = std::move(doc.Boards[from]);
  doc.Boards.erase(doc.Boards.begin() + from);
  doc.Boards.insert(doc.Boards.begin() + to, std::move(moving));
  for (int i = 0; i < n; ++i)
    if (doc.Boards[i].get() == active) doc.ActiveBoard = i;
  doc.Modified = true;
  return true;
}

bool MoveBoard(LayoutDocument& doc, BoardMove move) {
  const int last = int(doc.Boards.size()) - 1;
  const int from = doc.ActiveBoard;
  int to = from;
  switch (move) {
    case BoardMove::ToRightEnd: to = last; break;
    // Both directions are clamped, so a move past either end gives from == to, which MoveBoardTo
    // refuses with false.
    case BoardMove::OneRight: to = std::min(from + 1, last); break;
    case BoardMove::ToLeftEnd: to = 0; break;
    case BoardMove::OneLeft: to = std::max(from - 1, 0); break;
  }
  return MoveBoardTo(doc, from, to);
}

}  // namespace lumvek
