/*
 * Implements the drc command: it reads the chosen board, loads the DRC rules from the settings
 * file, runs a complete check and prints the violations as text or JSON. Every length is in world
 * units and is printed in millimetres by Millimetres, at 10000 units per millimetre. A violation's
 * position is the centre of its marker rectangle. The exit status tells whether anything was
 * found.
 */
#include "cli/drccommand.h"

#include <cstdlib>
#include <optional>
#include <sstream>

#include "cli/arguments.h"
#include "cli/boardchoice.h"
#include "cli/commands.h"
#include "cli/json.h"
#include "files/inifile.h"
#include "files/settingsfolder.h"

namespace lumvek::cli {

namespace {

// World units as millimetres with up to four decimals, exact and without the
// C library's locale ("-0.15", "2", "12.3456").
std::string Millimetres(int64_t units) {
  // The sign is written first, and the rest works on the magnitude.
  std::string s = units < 0 ? "-" : "";
  // Negating -(units + 1) and then adding 1 avoids overflowing on the most negative int64_t. For
  // example, -1500 becomes 1499 + 1 = 1500.
  const uint64_t magnitude = units < 0 ? uint64_t(-(units + 1)) + 1 : uint64_t(units);
  s += std::to_string(magnitude / 10000);
  // Adding 10000 pads the remainder to four digits before the leading 1 is dropped. For 1500,
  // "11500" becomes "1500", trailing zeros are stripped to give "15", and the result is "0.15".
  std::string fraction = std::to_string(10000 + magnitude % 10000).substr(1);
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  if (!fraction.empty()) s += "." + fraction;
  return s;
}

// The sum is formed in 64 bits so that two large int32 bounds cannot overflow, and the division
// truncates toward zero.
int64_t CentreX(const RectI& r) { return (int64_t(r.MinX) + r.MaxX) / 2; }
int64_t CentreY(const RectI& r) { return (int64_t(r.MinY) + r.MaxY) / 2; }

// The rules under the settings file's keys.
std::string RulesJson(const DrcSettings& r) {
  std::ostringstream out;
  auto flag = [&](const char* key, bool on) { out << "\"" << key << "\": " << (on ? "true" : "false") << ", "; };
  flag("Kupfer", r.CopperGap);
  flag("Bohrungen", r.DrillGap);
  flag("BohrMin", r.DrillMin);
  flag("BohrMax", r.DrillMax);
  flag("TrackMin", r.TrackMin);
  flag("RingMin", r.RingMin);
  flag("BestMin", r.SilkscreenMin);
  flag("SilkOnPad", r.SilkscreenOnPads);
  flag("HoleOnSMD", r.HolesInSmdPads);
  flag("PadOhneLS", r.PadsWithoutMask);
  flag("LSFremd", r.MaskOutsidePads);
  out << "\"WKupfer\": " << Millimetres(r.CopperGapValue) << ", \"WBohrungen\": " << Millimetres(r.DrillGapValue)
      << ", \"WBohrMin\": " << Millimetres(r.DrillMinValue) << ", \"WBohrMax\": " << Millimetres(r.DrillMaxValue)
      << ", \"WTrackMin\": " << Millimetres(r.TrackMinValue) << ", \"WRingMin\": " << Millimetres(r.RingMinValue)
      << ", \"WBestMin\": " << Millimetres(r.SilkscreenMinValue);
  return "{" + out.str() + "}";
}

}  // namespace

// Measured and required lengths are printed only when one of them is nonzero. The closing count
// uses the singular for exactly one.
std::string DrcText(const std::vector<Violation>& violations) {
  std::ostringstream out;
  for (const Violation& v : violations) {
    out << v.Text << ": layer " << v.Layer << ", at " << Millimetres(CentreX(v.Marker)) << " "
        << Millimetres(CentreY(v.Marker)) << " mm, elements";
    for (int e : v.Elements) out << " " << e;
    if (v.Measured || v.Required)
      out << ", measured " << Millimetres(v.Measured) << " mm, required " << Millimetres(v.Required) << " mm";
    out << "\n";
  }
  out << violations.size() << (violations.size() == 1 ? " violation\n" : " violations\n");
  return out.str();
}

// Unlike the text form, measured and required are always present, even when zero. The marker lists
// MinX, MinY, MaxX, MaxY in millimetres.
std::string DrcJson(int board, const DrcSettings& rules, const std::vector<Violation>& violations) {
  std::ostringstream out;
  out << "{\"board\": " << board << ", \"rules\": " << RulesJson(rules) << ", \"violations\": [";
  bool first = true;
  for (const Violation& v : violations) {
    out << (first ? "" : ", ") << "{\"kind\": \"" << ViolationKeyword(v.Kind) << "\", \"text\": " << JsonString(v.Text)
        << ", \"layer\": " << v.Layer << ", \"position\": [" << Millimetres(CentreX(v.Marker)) << ", "
        << Millimetres(CentreY(v.Marker)) << "], \"marker\": [" << Millimetres(v.Marker.MinX) << ", "
        << Millimetres(v.Marker.MinY) << ", " << Millimetres(v.Marker.MaxX) << ", " << Millimetres(v.Marker.MaxY)
        << "], \"elements\": [";
    for (size_t k = 0; k < v.Elements.size(); ++k) out << (k ? ", " : "") << v.Elements[k];
    out << "], \"measured\": " << Millimetres(v.Measured) << ", \"required\": " << Millimetres(v.Required) << "}";
    first = false;
  }
  out << "], \"count\": " << violations.size() << "}";
  return out.str();
}

int RunDrcCommand(const std::vector<std::string>& args, std::ostream& out) {
  const CliArguments a = ParseArgs(args, {"--board"}, {"--json"});
  std::optional<int> requested;
  // Arguments are checked before any file is read, so wrong usage never touches the document or
  // the settings.
  if (a.Bad || a.Positional.size() != 1 || !ParseBoardOption(a, requested)) return UsageError;
  const std::string& path = a.Positional[0];
  LayoutDocument doc;
  const Board& board = ReadChosenBoard(doc, path, requested);
  // ReadChosenBoard returns only a reference, so the board's index is recovered by comparing
  // addresses with doc.Boards. The index is used only in the JSON output.
  int index = 0;
  while (index < int(doc.Boards.size()) && doc.Boards[index].get() != &board) ++index;
  // The rules the panel would use: the saved ones, or their defaults.
  const DrcSettings rules = LoadDrcSettings(IniFile::Load(SettingsFilePath()));
  const std::vector<Violation> violations = CheckDesignRules(board, rules, CompleteCheckArea(board.Settings));
  if (a.Option("--json"))
    out << DrcJson(index, rules, violations) << "\n";
  else
    out << DrcText(violations);
  // Returns Success only when the check found no violation.
  return violations.empty() ? Success : ViolationsFound;
}

}  // namespace lumvek::cli
