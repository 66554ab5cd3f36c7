/*
 * Cuts each project field to its limit, counting UTF-8 characters through CutToCharacters.
 */
#include "model/document.h"

namespace lumvek {

ProjectInfo LimitedProjectInfo(ProjectInfo info) {
  info.Title = CutToCharacters(info.Title, ProjectFieldLimit);
  info.Author = CutToCharacters(info.Author, ProjectFieldLimit);
  info.Company = CutToCharacters(info.Company, ProjectFieldLimit);
  info.Comment = CutToCharacters(info.Comment, ProjectCommentLimit);
  return info;
}

}  // namespace lumvek
