#pragma once
// Board: one board of a document (one tab of the main window): a name, the
// settings record that the editor restores when the board becomes active, and
// the element list in drawing order.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/element.h"

namespace lumvek {

constexpr size_t BoardNameLimit = 30;
constexpr size_t TemplateFileLimit = 200;
constexpr int32_t DefaultBoardWidth = 1600000;   // 160 mm
constexpr int32_t DefaultBoardHeight = 1000000;  // 100 mm

// The settings record (499 bytes in files, see files/recordcodec.h).
struct BoardSettings {
  int32_t Width = DefaultBoardWidth;
  int32_t Height = DefaultBoardHeight;
  std::array<uint8_t, LayerCount> GroundPlane{};  // per layer 1..7; only copper layers switch
  double Grid = 12700;                            // units (1.27 mm)
  double Zoom = 0.001;                            // screen pixels per unit
  int32_t ScrollX = 0;
  int32_t ScrollY = 0;
  int32_t ActiveLayer = LayerC2;
  std::array<uint8_t, LayerCount> Visible{1, 1, 1, 1, 0, 0, 1};
  std::array<uint8_t, 2> TemplateShown{};
  std::array<std::string, 2> TemplateFile;        // UTF-8, at most 200 characters
  std::array<int32_t, 2> TemplateDpi{600, 600};
  std::array<int32_t, 2> TemplateOffsetX{};       // 1/10 mm
  std::array<int32_t, 2> TemplateOffsetY{};
  std::array<int32_t, 2> TemplateColour{0x00FF00, 0x00FF00};
  int32_t ZeroX = 0;                              // zero point of displayed coordinates
  int32_t ZeroY = -DefaultBoardHeight;
  uint8_t Multilayer = 0;                         // inner layers I1 and I2 exist

  bool operator==(const BoardSettings&) const = default;
};

// One undo or redo step: a deep copy of the board's element list with the
// zero point and the board size (nothing else of the board is undone).
struct UndoStep {
  ElementList Snapshot;
  int32_t ZeroX = 0;
  int32_t ZeroY = 0;
  int32_t Width = 0;
  int32_t Height = 0;
};
// One entry of the zoom history; the lists live with their board so they move with it.
struct ZoomEntry {
  double Zoom = 0;
  int32_t ScrollX = 0;
  int32_t ScrollY = 0;
};

struct Board {
  std::string Name;  // at most 30 characters; the tab caption is Name + " "
  BoardSettings Settings;
  ElementList Objects;
  std::vector<UndoStep> UndoSteps;
  std::vector<UndoStep> RedoSteps;
  std::vector<ZoomEntry> ZoomHistory;

  bool IsMultilayer() const { return Settings.Multilayer != 0; }
};

// Settings of a new board: default record with the given size; the zero point
// is the lower left corner, or the upper left with the top/left origin option.
BoardSettings NewBoardSettings(int32_t width, int32_t height, bool originTopLeft);

// Cuts a UTF-8 name to at most `limit` characters (not bytes).
std::string CutToCharacters(const std::string& utf8, size_t limit);

// The tab caption and the name read back from it.
inline std::string TabCaption(const Board& board) { return board.Name + " "; }
std::string TrimmedName(const std::string& caption);

}  // namespace lumvek
