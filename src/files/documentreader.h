#pragma once
// Reading document files of versions 0 to 6, with the upgrade of old versions.
//
// The whole file is read into memory first and parsed into boards of their
// own; the document is changed only when everything was read, so a damaged
// file leaves the open document as it was.
#include <cstdint>
#include <string>
#include <vector>

#include "model/document.h"

namespace lumvek {

enum class VersionStatus { Ok, Newer, NotADocument };

struct VersionCheck {
  VersionStatus Status = VersionStatus::NotADocument;
  int Version = -1;     // d = magic − 0xFFAA3300 when it is 0..11
  std::string Message;  // the message to show when Status is not Ok
};

// The version check run before every open, on the first 4 bytes.
VersionCheck CheckDocumentVersion(const std::string& fileName, const uint8_t* data, size_t size);

struct ReadOutcome {
  int Version = 0;
  bool LayerSwapWarning = false;  // versions 0–3: tell the user C1 and C2 were exchanged
  bool FitView = false;           // versions 0–2: the view should be fitted to the board
  int BoardsAdded = 0;
};

// Reads a file held in memory into doc. Without insert the document is
// replaced (file name = fileName, modified cleared); with insert its boards are
// appended, the last becomes active and the document is marked modified.
// Throws FileError (version messages included); doc is unchanged then.
ReadOutcome ReadDocument(LayoutDocument& doc, const std::vector<uint8_t>& bytes, const std::string& fileName,
                         bool insert);

// Reads the whole file (FileError "File not found" and the like) and then ReadDocument.
ReadOutcome ReadDocumentFile(LayoutDocument& doc, const std::string& path, bool insert);

std::string LayerSwapWarningMessage();

}  // namespace lumvek
