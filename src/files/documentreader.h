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

enum class TVersionStatus { Ok, Newer, NotADocument };

struct TVersionCheck {
  TVersionStatus Status = TVersionStatus::NotADocument;
  int Version = -1;     // d = magic − 0xFFAA3300 when it is 0..11
  std::string Message;  // the message to show when Status is not Ok
};

// The version check run before every open, on the first 4 bytes.
TVersionCheck CheckDocumentVersion(const std::string& fileName, const uint8_t* data, size_t size);

struct TReadOutcome {
  int Version = 0;
  bool LayerSwapWarning = false;  // versions 0–3: tell the user C1 and C2 were exchanged
  bool FitView = false;           // versions 0–2: the view should be fitted to the board
  int BoardsAdded = 0;
};

// Reads a file held in memory into doc. Without insert the document is
// replaced (file name = fileName, modified cleared); with insert its boards are
// appended, the last becomes active and the document is marked modified.
// Throws TFileError (version messages included); doc is unchanged then.
TReadOutcome ReadDocument(TLayoutDocument& doc, const std::vector<uint8_t>& bytes, const std::string& fileName,
                          bool insert);

// Reads the whole file (TFileError "File not found" and the like) and then ReadDocument.
TReadOutcome ReadDocumentFile(TLayoutDocument& doc, const std::string& path, bool insert);

// The whole file as bytes; TFileError when it is missing or unreadable.
std::vector<uint8_t> ReadWholeFile(const std::string& path);

std::string FileNotFoundMessage();  // "File not found"
std::string LayerSwapWarningMessage();

}  // namespace lumvek
