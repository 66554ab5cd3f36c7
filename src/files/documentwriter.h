#pragma once
// Writing a document file (version 6).
#include <cstdint>
#include <string>
#include <vector>

#include "model/document.h"

namespace lumvek {

constexpr uint32_t DocumentMagicBase = 0xFFAA3300;
constexpr int CurrentDocumentVersion = 6;

// The bytes of a version-6 file holding every board of the document, or
// (onlyActiveBoard) just the active board with index 0 and empty project
// information. Nothing is cleaned here.
std::vector<uint8_t> EncodeDocument(const LayoutDocument& doc, bool onlyActiveBoard);

// The clean-up before a save: units of the active board entirely outside the
// board area are deleted, its list is cleaned, group and component numbers are
// renumbered. Autosave skips this.
void PrepareActiveBoardForSave(LayoutDocument& doc);

// Save: clean-up, write every board, clear the modified flag. On failure the
// document's modified flag stays set and FileError is thrown.
void SaveDocument(LayoutDocument& doc, const std::string& path);

// Save board to new file: only the active board; the document's file name and
// modified flag stay as they are.
void SaveBoardToFile(LayoutDocument& doc, const std::string& path);

// The autosave file name: the extension replaced by ".lvk6" and ".bak"
// appended; empty when there is no name or its extension is ".bak".
std::string AutosaveFileName(const std::string& fileName);

// Autosave: writes the document to AutosaveFileName without clean-up and
// without touching the modified flag. Returns false when there is no name to save to.
bool AutosaveDocument(const LayoutDocument& doc);

}  // namespace lumvek
