#include "output/excellonfile.h"

#include <charconv>
#include <cmath>
#include <unordered_map>

#include "files/wholefile.h"
#include "geometry/queries.h"
#include "model/rounding.h"
#include "output/camboard.h"

namespace lumvek {

namespace {

std::string ToolNumber(size_t n) {
  std::string s = std::to_string(n);
  return "T" + (s.size() < 2 ? "0" + s : s);
}

}  // namespace

std::string FormatDrillCoordinate(int32_t v, const ExcellonOptions& options) {
  std::string t;
  int digits = 6, decimals = 3;
  switch (options.Format) {
    case DrillFormat::Inch24:
      t = std::to_string(RoundHalfEven(v / 254000.0 * 1000)) + "0";
      decimals = 4;
      break;
    case DrillFormat::Metric33: t = std::to_string(RoundHalfEven(v / 100.0)) + "0"; break;
    case DrillFormat::Metric32:
      t = std::to_string(RoundHalfEven(v / 100.0));
      digits = 5;
      decimals = 2;
      break;
  }
  const bool negative = !t.empty() && t[0] == '-';
  if (negative) t.erase(0, 1);
  if (!options.DeleteLeadingZeros) {
    // Exactly `digits` digits: what does not fit is cut off at the left, as
    // the fixed format cannot hold it anyway.
    t = std::string(digits, '0') + t;
    t = t.substr(t.size() - digits);
  } else if (options.DecimalPoint && t.size() < size_t(decimals)) {
    // A short value keeps all its decimals behind the point (5 → ".05").
    t = std::string(decimals - t.size(), '0') + t;
  }
  if (options.DecimalPoint) t.insert(t.size() - decimals, ".");
  return negative ? "-" + t : t;
}

std::string DrillDiameterText(int32_t key, bool inch) {
  const double value = inch ? RoundHalfEven(key / 254000.0 * 10000) / 10000.0 : RoundHalfEven(key / 10.0) / 1000.0;
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 4);
  std::string s(buffer, result.ptr);
  if (s.find('.') == std::string::npos) s += ".0";
  return s;
}

ExcellonFile::ExcellonFile(const Board& board, const ExcellonOptions& options) : board_(board), options_(options) {}

void ExcellonFile::Line(const std::string& line) {
  text_ += line;
  text_ += "\r\n";
}

void ExcellonFile::Generate() {
  text_.clear();
  DrillListOptions list;
  list.SimpleDrillings = options_.SimpleDrillings;
  list.ThroughPads = options_.ThroughHoles;
  tools_ = BuildDrillList(board_, list);
  Comments();
  Header();
  ToolTable();
  Start();
  Holes();
  End();
  tools_.clear();
}

void ExcellonFile::Comments() {
  if (options_.SuppressComments) return;
  Line("; Drill file");
  switch (options_.Format) {
    case DrillFormat::Metric32: Line("; Format: 3.2 (000.00)"); break;
    case DrillFormat::Metric33: Line("; Format: 3.3 (000.000)"); break;
    case DrillFormat::Inch24: Line("; Format: 2.4 (00.0000)"); break;
  }
}

void ExcellonFile::Header() {
  Line("M48");
  // The digits alone do not tell a reader where the point is: it takes the
  // zero mode and the digit format from the units line, and the digit count
  // also from the FILE_FORMAT comment (without it gerbv reads 3.2 files whose
  // leading zeros are deleted 100 times too small). In Excellon "LZ" means the
  // leading zeros are kept and "TZ" that the trailing ones are; ours always
  // keeps the trailing zeros. gerbv takes no digit format after INCH (2.4 is
  // its inch format anyway) and forgets the zero mode of a METRIC line when a
  // FILE_FORMAT comment follows it, so the comment comes first; after M71 or
  // M72, which carry no format, it comes second, as gerbv drops the unit of an
  // M71 that follows the comment. "Suppress comments" leaves it out as well: a
  // machine that rejects comment lines rejects this one too.
  const std::string zeros = options_.DeleteLeadingZeros ? "TZ" : "LZ";
  const std::string fileFormat = Inch() ? "2:4" : options_.Format == DrillFormat::Metric32 ? "3:2" : "3:3";
  const bool comment = !options_.SuppressComments;
  if (options_.M71) {
    Line(Inch() ? "M72" : "M71");
    if (comment) Line(";FILE_FORMAT=" + fileFormat);
    return;
  }
  if (comment) Line(";FILE_FORMAT=" + fileFormat);
  if (Inch())
    Line("INCH," + zeros);
  else
    Line("METRIC," + zeros + (options_.Format == DrillFormat::Metric32 ? ",000.00" : ",000.000"));
}

void ExcellonFile::ToolTable() {
  for (size_t n = 0; n < tools_.size(); ++n) Line(ToolNumber(n + 1) + "C" + DrillDiameterText(tools_[n].Key, Inch()));
}

void ExcellonFile::Start() {
  Line("%");
  Line("G05");
  if (!options_.SuppressG90) Line("G90");
}

void ExcellonFile::Holes() {
  // The drill list belongs to the board; the coordinates come from the
  // board as moved for the user origin.
  const CamBoard cam(board_, options_.UseOrigin);
  const Board& moved = cam.OutputBoard();
  std::unordered_map<const Element*, const Element*> movedPad;
  if (&moved != &board_)
    for (size_t i = 0; i < board_.Objects.size(); ++i) movedPad[board_.Objects[i].get()] = moved.Objects[i].get();
  double left = 0, right = 0;
  if (options_.Side == DrillSide::BottomHpgl) {
    RectI extent;
    for (const auto& e : moved.Objects) extent.Unite(BoundingBox(*e));
    if (!extent.IsEmpty()) {
      left = extent.MinX;
      right = extent.MaxX;
    }
  }
  const double axis = options_.UseOrigin ? 0 : board_.Settings.Width;
  const double height = board_.Settings.Height;
  for (size_t n = 0; n < tools_.size(); ++n) {
    Line(ToolNumber(n + 1));
    for (const Element* pad : tools_[n].Pads) {
      if (auto it = movedPad.find(pad); it != movedPad.end()) pad = it->second;
      double x = pad->X;
      if (options_.Side == DrillSide::Bottom) x = axis - x;
      if (options_.Side == DrillSide::BottomHpgl) x = right - x + left;
      Line("X" + FormatDrillCoordinate(RoundHalfEven(x), options_) + "Y" +
           FormatDrillCoordinate(RoundHalfEven(height + pad->Y), options_));
    }
  }
}

void ExcellonFile::End() { Line("M30"); }

void ExcellonFile::Save(const std::string& path) const {
  WriteFileAtomically(path, std::vector<uint8_t>(text_.begin(), text_.end()));
}

void WriteExcellonFile(const Board& board, const ExcellonOptions& options, const std::string& path) {
  ExcellonFile file(board, options);
  file.Generate();
  file.Save(path);
}

}  // namespace lumvek
