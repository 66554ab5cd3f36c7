#pragma once
// The one exception type of the readers and writers of files: it carries the
// file name and a readable reason. Commands catch it at their boundary.
#include <stdexcept>
#include <string>

namespace lumvek {

class FileError : public std::runtime_error {
 public:
  FileError(std::string fileName, std::string reason)
      : std::runtime_error("\"" + fileName + "\": " + reason),
        FileName(std::move(fileName)),
        Reason(std::move(reason)) {}
  std::string FileName;
  std::string Reason;
};

}  // namespace lumvek
