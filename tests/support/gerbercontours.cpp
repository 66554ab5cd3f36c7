/*
 * Checks Gerber text for region contours that do not return to their start point. OpenContours
 * splits the text into data blocks ending in '*', skipping %…% parameter blocks and line breaks,
 * and hands each block with its starting line to a RegionChecker. The checker keeps the current
 * point, whether a region is open and where the current contour began. Finish then reports a
 * region still open at the end. The file and folder functions only read text and prefix messages.
 */
#include "support/gerbercontours.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace lumvek::testing {

namespace {

struct Point {
  int64_t X = 0, Y = 0;
  bool operator==(const Point&) const = default;
};

std::string Describe(Point p) { return "X" + std::to_string(p.X) + "Y" + std::to_string(p.Y); }

// The number after the letter in a data block ("X-123" → −123), if present.
bool Field(const std::string& block, char letter, int64_t& value) {
  // Skips any occurrence of the letter that is not followed by digits (an optional sign is
  // allowed). For 'X', the block G01X-5 gives −5, and a bare X is passed over for the next one.
  for (size_t at = block.find(letter); at != std::string::npos; at = block.find(letter, at + 1)) {
    size_t end = at + 1;
    if (end < block.size() && (block[end] == '-' || block[end] == '+')) ++end;
    const size_t digits = end;
    while (end < block.size() && std::isdigit(static_cast<unsigned char>(block[end]))) ++end;
    if (end == digits) continue;
    value = std::stoll(block.substr(at + 1, end - at - 1));
    return true;
  }
  return false;
}

class RegionChecker {
 public:
  // G36 opens a region and starts a contour at the current point. G37 first checks the last
  // contour, then leaves the region.
  void Block(const std::string& block, int line) {
    int64_t g = -1;
    if (Field(block, 'G', g)) {
      if (g == 36) {
        inRegion_ = true;
        StartContour(line);
      } else if (g == 37) {
        if (!inRegion_) Report(line, "G37 without G36");
        EndContour();
        inRegion_ = false;
      }
      if (g == 4 || g == 54 || g == 55) return;  // comment or aperture selection: no coordinates
    }
    const bool x = block.find('X') != std::string::npos, y = block.find('Y') != std::string::npos;
    int64_t d = -1;
    // Only D01–D03 count as operations, so an aperture select such as D10 is ignored here. A block
    // with coordinates but no D code repeats the last operation.
    const bool operation = Field(block, 'D', d) && d >= 1 && d <= 3;
    if (!operation && !x && !y) return;
    if (operation) lastOperation_ = int(d);
    // A missing X or Y keeps the current coordinate, so X100D01 from (0, 50) goes to (100, 50).
    Point next = current_;
    Field(block, 'X', next.X);
    Field(block, 'Y', next.Y);
    // Outside a region only the current point is followed, so the region's first contour knows
    // where it starts.
    if (!inRegion_) {
      current_ = next;
      return;
    }
    // Inside a region, D01 draws to the point. D02 checks the current contour for closure and
    // starts a new one at the target. D03 is reported as an error.
    switch (lastOperation_) {
      case 1:
        current_ = next;
        segments_ = true;
        break;
      case 2:
        EndContour();
        current_ = next;
        StartContour(line);
        break;
      case 3: Report(line, "a flash (D03) inside a region"); break;
      default: Report(line, "coordinates without an operation inside a region"); break;
    }
  }

  void Finish(int line) {
    if (inRegion_) {
      Report(line, "region not ended by G37");
      EndContour();
    }
  }

  const std::string& Messages() const { return messages_; }

 private:
  // A contour begins at the current point (at G36: the previous point, which
  // the region's first D02 normally replaces).
  void StartContour(int line) {
    start_ = current_;
    startLine_ = line;
    segments_ = false;
  }

  // A contour without any draw is never reported, such as the one begun at G36 before its first
  // D02.
  void EndContour() {
    if (segments_ && !(current_ == start_))
      Report(startLine_,
             "contour is not closed: it starts at " + Describe(start_) + " and ends at " + Describe(current_));
    segments_ = false;
  }

  void Report(int line, const std::string& what) { messages_ += "line " + std::to_string(line) + ": " + what + "\n"; }

  bool inRegion_ = false;
  bool segments_ = false;  // the current contour has at least one draw
  int lastOperation_ = 0;  // deprecated modal D code: a block with only coordinates repeats it
  Point current_, start_;
  int startLine_ = 0;
  std::string messages_;
};

std::string Slurp(const std::string& path, bool& ok) {
  std::ifstream in(path, std::ios::binary);
  // ok tells only whether the file could be opened.
  ok = bool(in);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

std::string OpenContours(const std::string& gerber) {
  RegionChecker checker;
  int line = 1;
  bool extended = false;  // inside %…%: parameters, not data blocks
  std::string block;
  int blockLine = 1;
  // The line count goes up at '\n' before the block test, so a block's line is the line of its
  // first character.
  for (char c : gerber) {
    if (c == '\n') ++line;
    // Each '%' toggles extended mode and drops any partial block, so a parameter command never
    // runs into a data block.
    if (c == '%') {
      extended = !extended;
      block.clear();
      continue;
    }
    if (extended || c == '\r' || c == '\n') continue;
    if (block.empty()) blockLine = line;
    if (c != '*') {
      block += c;
      continue;
    }
    checker.Block(block, blockLine);
    block.clear();
  }
  checker.Finish(line);
  return checker.Messages();
}

std::string OpenContoursInFile(const std::string& path) {
  bool ok = false;
  const std::string text = Slurp(path, ok);
  if (!ok) return path + ": cannot be read\n";
  return OpenContours(text);
}

std::string OpenContoursInFolder(const std::string& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  // With an error_code, a folder that cannot be listed gives no entries, and is then reported as
  // holding no Gerber file.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    if (entry.path().extension() == ".gbr") files.push_back(entry.path());
  if (files.empty()) return folder + ": no Gerber file (*.gbr)\n";
  // Sorting by path makes the order of messages independent of the directory listing order.
  std::sort(files.begin(), files.end());
  std::string messages;
  for (const auto& file : files) {
    std::istringstream lines(OpenContoursInFile(file.string()));
    for (std::string line; std::getline(lines, line);) messages += file.filename().string() + ": " + line + "\n";
  }
  return messages;
}

}  // namespace lumvek::testing
