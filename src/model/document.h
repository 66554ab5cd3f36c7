#pragma once
// LayoutDocument: the boards of one document in tab order, the active board,
// the project information, the file name and the modified flag.
#include <memory>
#include <string>
#include <vector>

#include "model/board.h"

namespace lumvek {

constexpr size_t ProjectFieldLimit = 100;     // title, author, company
constexpr size_t ProjectCommentLimit = 1900;  // comment

struct ProjectInfo {
  std::string Title;
  std::string Author;
  std::string Company;
  std::string Comment;  // lines separated by CR LF
  bool operator==(const ProjectInfo&) const = default;
};

// The project information with every field cut to its limit.
ProjectInfo LimitedProjectInfo(ProjectInfo info);

using BoardPtr = std::unique_ptr<Board>;

struct LayoutDocument {
  std::vector<BoardPtr> Boards;  // at least one while a document is open
  int ActiveBoard = -1;          // -1 while no board is active
  ProjectInfo Project;
  std::string FileName;          // empty for a new document
  bool Modified = false;

  Board* Active() { return ActiveBoard >= 0 && ActiveBoard < int(Boards.size()) ? Boards[ActiveBoard].get() : nullptr; }
  const Board* Active() const {
    return ActiveBoard >= 0 && ActiveBoard < int(Boards.size()) ? Boards[ActiveBoard].get() : nullptr;
  }
};

}  // namespace lumvek
