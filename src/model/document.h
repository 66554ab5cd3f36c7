#pragma once
// TLayoutDocument: the boards of one document in tab order, the active board,
// the project information, the file name and the modified flag.
#include <memory>
#include <string>
#include <vector>

#include "model/board.h"

namespace lumvek {

constexpr size_t ProjectFieldLimit = 100;     // title, author, company
constexpr size_t ProjectCommentLimit = 1900;  // comment

struct TProjectInfo {
  std::string Title;
  std::string Author;
  std::string Company;
  std::string Comment;  // lines separated by CR LF
  bool operator==(const TProjectInfo&) const = default;
};

// The project information with every field cut to its limit.
TProjectInfo LimitedProjectInfo(TProjectInfo info);

using BoardPtr = std::unique_ptr<TBoard>;

struct TLayoutDocument {
  std::vector<BoardPtr> Boards;  // at least one while a document is open
  int ActiveBoard = -1;          // -1 while no board is active
  TProjectInfo Project;
  std::string FileName;          // empty for a new document
  bool Modified = false;

  TBoard* Active() {
    return ActiveBoard >= 0 && ActiveBoard < int(Boards.size()) ? Boards[ActiveBoard].get() : nullptr;
  }
  const TBoard* Active() const {
    return ActiveBoard >= 0 && ActiveBoard < int(Boards.size()) ? Boards[ActiveBoard].get() : nullptr;
  }
};

}  // namespace lumvek
