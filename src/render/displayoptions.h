#pragma once
// The display switches of the board view and the target a frame is painted for.
#include <cstdint>
#include <vector>

namespace lumvek {

struct RuleMarker;

enum class PaintTarget : uint8_t {
  Screen,        // scrolled; the only target with the origin marker and the isolation overlay
  MacroPreview,  // no ground planes
  BitmapExport,
  Overview,  // no ground planes
};

enum DrillColourChoice : uint8_t { DrillBackground = 0, DrillWhite = 1, DrillBlack = 2 };

struct DisplayOptions {
  bool Transparent = false;   // layers combined additively (dark) or subtractively (light background)
  bool DarkenPlanes = true;   // ground-plane fill 40 % darker than its layer
  bool AllPlanes = true;      // the planes of every visible layer, not only the active one
  uint8_t DrillColour = DrillBackground;
  bool MaskView = false;      // solder-mask openings in the outline colour, on top
  bool AllBlack = false;      // bitmap export: every element in black
  PaintTarget Target = PaintTarget::Screen;
  int DraggedHandle = -1;     // node of the single selected element being dragged (see NodeAt); −1 none
  // An element left out of the frame, handles included (index in the board's
  // list; −1 none): a drag that reshapes it draws its new shape over the frame.
  int LeftOut = -1;
  // The blinking highlight of test mode: selected elements in a 20 % blend of
  // the selection colour over the background instead of the colour itself.
  bool DimmedSelection = false;
  // Markers of design-rule violations hatched over the screen frame (the
  // check panel's selected lines, while it is shown); null: none.
  const std::vector<RuleMarker>* RuleMarkers = nullptr;
  int Threads = 0;            // bands painted at once; 0: as many as the machine has cores (at most 8)
};

}  // namespace lumvek
