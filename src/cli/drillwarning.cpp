/*
 * Prints the SilkscreenDrillsMessage on standard error when SilkscreenDrillCount is positive,
 * turning CR breaks into spaces so it stays one line.
 */
#include "cli/drillwarning.h"

#include <iostream>

#include "output/drilllist.h"

namespace lumvek::cli {

void WarnAboutSilkscreenDrills(const Board& board) {
  const int count = SilkscreenDrillCount(board);
  if (count <= 0) return;
  std::string message = SilkscreenDrillsMessage(count);
  for (char& c : message)
    if (c == '\r') c = ' ';  // a message-box line break
  std::cerr << "lumvek-cli: " << message << "\n";
}

}  // namespace lumvek::cli
