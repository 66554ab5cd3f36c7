#include "import/excellonreader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_set>

#include "files/fileerror.h"
#include "geometry/padshapes.h"
#include "import/excellontext.h"
#include "import/sitegrid.h"
#include "model/language.h"
#include "model/rounding.h"

namespace lumvek {

namespace {

constexpr int32_t kDefaultToolDiameter = 8000;  // 0.8 mm until the file defines the tool
constexpr int64_t kPadReach = 300;              // a pad centre this near a hole (in x and in y) is drilled
constexpr int64_t kTrackReach = 100;            // the same for the middle of a short track
constexpr double kTrackTolerance = 100;         // a track this near its oblong pad's proportions
constexpr int32_t kReplacementClearance = DefaultClearance;
// Rounded positions are clamped here, so that adding a reach never overflows.
constexpr int64_t kFarPosition = int64_t(1) << 50;

int64_t Rounded(double v) { return std::clamp(RoundHalfEven64(v), -kFarPosition, kFarPosition); }

// A hole to place: position in units, drill radius, line in the file.
struct DrillHit {
  double X = 0;
  double Y = 0;
  int32_t Radius = 0;
  size_t Line = 0;
};

enum class Warning { ToolUnreadable, ToolOutOfRange, ToolTooLarge, Route, Slot, OutOfBounds, BeforeTool, Count };

Triple WarningText(Warning warning) {
  switch (warning) {
    case Warning::ToolUnreadable:
      return {"Werkzeugzeile nicht lesbar, ignoriert", "tool line not readable, ignored",
              "ligne d´outil illisible, ignorée"};
    case Warning::ToolOutOfRange:
      return {"Werkzeugnummer außerhalb 1..999, ignoriert", "tool number outside 1..999, ignored",
              "numéro d´outil hors de 1..999, ignoré"};
    case Warning::ToolTooLarge:
      return {"Werkzeugdurchmesser über 1 m, ignoriert", "tool diameter over 1 m, ignored",
              "diamètre d´outil supérieur à 1 m, ignoré"};
    case Warning::Route:
      return {"Fräsweg (M15) nicht importiert", "route (M15) not imported", "fraisage (M15) non importé"};
    case Warning::Slot:
      return {"Langloch (G85) nicht importiert", "slot (G85) not imported", "trou oblong (G85) non importé"};
    case Warning::OutOfBounds:
      return {"Bohrung außerhalb ±500 mm verworfen", "hole outside ±500 mm dropped", "perçage hors de ±500 mm ignoré"};
    case Warning::BeforeTool:
    case Warning::Count: break;
  }
  return {"Koordinate vor der ersten Werkzeugwahl, Lesen beendet",
          "coordinate before any tool selection, reading ended",
          "coordonnée avant tout choix d´outil, lecture terminée"};
}

// One message per kind of warning: the first line it concerns and how often it occurred.
class WarningLog {
 public:
  void Note(Warning warning, size_t line) {
    Entry& e = entries_[size_t(warning)];
    if (e.Count++ == 0) e.FirstLine = line;
  }

  std::vector<std::string> Messages(const std::string& fileName) const {
    std::vector<std::string> messages;
    for (size_t i = 0; i < entries_.size(); ++i) {
      const Entry& e = entries_[i];
      if (e.Count == 0) continue;
      std::string text = "\"" + fileName + "\", " + Tr({"Zeile ", "line ", "ligne "}) + std::to_string(e.FirstLine) +
                         ": " + Tr(WarningText(Warning(i)));
      if (e.Count > 1) text += " (" + std::to_string(e.Count) + Tr({" insgesamt)", " in all)", " en tout)"});
      messages.push_back(std::move(text));
    }
    return messages;
  }

 private:
  struct Entry {
    size_t FirstLine = 0;
    size_t Count = 0;
  };
  std::array<Entry, size_t(Warning::Count)> entries_{};
};

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// The drill hits of the file in file order. Throws FileError for a coordinate
// that is not a number; nothing has been changed then.
std::vector<DrillHit> ReadHits(const std::vector<ExcellonLine>& lines, const ExcellonSettings& settings,
                               const std::string& fileName, const ExcellonReadLimits& limits, WarningLog& log) {
  std::array<int32_t, kLastExcellonTool + 1> diameters;
  diameters.fill(kDefaultToolDiameter);
  for (const auto& line : lines) {
    if (line.Text.front() != 'T' || !Contains(line.Text, "C")) continue;
    const auto tool = ReadToolDefinition(line, settings.Inch);
    if (!tool)
      log.Note(Warning::ToolUnreadable, line.Number);
    else if (tool->Number < kFirstExcellonTool || tool->Number > kLastExcellonTool)
      log.Note(Warning::ToolOutOfRange, line.Number);
    else if (tool->Diameter > limits.ToolDiameter)
      log.Note(Warning::ToolTooLarge, line.Number);
    else
      diameters[size_t(tool->Number)] = tool->Diameter;
  }

  const double factor = UnitsPerFileUnit(settings);
  auto coordinate = [&](const ExcellonLine& line, size_t start) {
    const auto value = ReadExcellonCoordinate(line.Text, start, settings);
    if (!value)
      throw FileError(fileName, "line " + std::to_string(line.Number) + ": the coordinate is not a number (\"" +
                                    std::string(line.Text.substr(0, 40)) + "\")");
    return *value * factor;
  };

  std::vector<DrillHit> hits;
  double x = 0, y = 0;
  int32_t radius = -1;
  bool routing = false;  // between M15 (tool down) and M16/M17 (tool up)
  for (const auto& line : lines) {
    const std::string_view text = line.Text;
    if (Contains(text, "G85")) {
      log.Note(Warning::Slot, line.Number);
      continue;
    }
    if (Contains(text, "M15")) {
      routing = true;
      log.Note(Warning::Route, line.Number);
      continue;
    }
    if (Contains(text, "M16") || Contains(text, "M17")) {
      routing = false;
      continue;
    }
    if (text.front() == 'T') {
      if (text.size() < 2) continue;
      // A definition line selects its tool too; its faults were noted above.
      const bool definition = Contains(text, "C");
      const auto number = ReadToolNumber(text, 1);
      if (!number) {
        if (!definition) log.Note(Warning::ToolUnreadable, line.Number);
      } else if (*number > kLastExcellonTool) {
        if (!definition) log.Note(Warning::ToolOutOfRange, line.Number);
      } else if (*number >= kFirstExcellonTool) {
        radius = RoundHalfEven(diameters[size_t(*number)] / 2.0);
      }
      continue;
    }
    const size_t yAt = text.find('Y');
    if (text.front() == 'X') {
      if (routing) continue;
      x = coordinate(line, 1);
      if (yAt != std::string_view::npos) y = coordinate(line, yAt + 1);
    } else if (text.front() == 'Y' && !Contains(text, "X")) {
      if (routing) continue;
      y = coordinate(line, 1);
    } else {
      continue;
    }
    if (radius <= 0) {
      log.Note(Warning::BeforeTool, line.Number);
      break;
    }
    hits.push_back({x, y, radius, line.Number});
  }
  return hits;
}

// Places holes into the list. Pads and track middles are found through grids;
// pads removed by a via merge and tracks turned into pads leave the grids at
// once and the list at the end, so list places stay valid while holes are placed.
class HolePlacer {
 public:
  HolePlacer(ElementList& list, const ExcellonSettings& settings, const ExcellonReadLimits& limits)
      : list_(list), createVias_(settings.CreateVias), limits_(limits) {
    for (size_t i = 0; i < list.size(); ++i) {
      Element& e = *list[i];
      if (!std::isfinite(e.X) || !std::isfinite(e.Y)) continue;
      if (e.Kind == KindPad) pads_.Add({&e, Rounded(e.X), Rounded(e.Y), i});
      if (e.Kind == KindTrack) IndexTrack(e, i);
    }
  }

  void Place(const DrillHit& hit, WarningLog& log) {
    if (!(std::abs(hit.X) < limits_.SearchExtent && std::abs(hit.Y) < limits_.SearchExtent)) {
      log.Note(Warning::OutOfBounds, hit.Line);
      return;
    }
    const int64_t x = Rounded(hit.X), y = Rounded(hit.Y);
    const auto pads = pads_.Near(x, y, kPadReach);
    if (!pads.empty()) {
      for (size_t handle : pads) Drill(*pads_.At(handle).Item, hit.Radius);
      if (createVias_) Merge(pads);
      return;
    }
    const auto tracks = tracks_.Near(x, y, kTrackReach);
    if (!tracks.empty()) {
      std::vector<size_t> replacements;
      for (size_t handle : tracks) replacements.push_back(ReplaceTrack(handle, hit));
      if (createVias_) Merge(replacements);
      return;
    }
    if (std::abs(hit.X) < limits_.BareHoleExtent && std::abs(hit.Y) < limits_.BareHoleExtent) {
      const float r = float(hit.Radius);
      auto hole = NewPad(Position(hit), r, r, FormRound, LayerC2);
      hole->Clearance = 0;
      pads_.Add({hole.get(), x, y, list_.size()});
      list_.push_back(std::move(hole));
    } else {
      log.Note(Warning::OutOfBounds, hit.Line);
    }
  }

  // Removes the merged pads and frees the replaced tracks, with every reference to them.
  void Finish() {
    if (!merged_.empty()) RemoveObjects(list_, [&](const Element& e) { return merged_.count(&e) > 0; });
    if (!replaced_.empty()) {
      std::vector<const Element*> gone;
      for (const auto& track : replaced_) gone.push_back(track.get());
      DropReferences(list_, gone);
      replaced_.clear();
    }
  }

 private:
  static PointF Position(const DrillHit& hit) { return {float(hit.X), float(hit.Y)}; }

  // A two-point track about as long as it is wide is where an oblong pad was
  // drawn: its middle is the pad's centre.
  void IndexTrack(Element& track, size_t place) {
    if (track.Points.size() != 2) return;
    const PointF a = track.Points[0], b = track.Points[1];
    const double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
    if (!(std::abs(std::hypot(dx, dy) - track.LineWidth()) < kTrackTolerance)) return;
    if (std::abs(dx) < kTrackTolerance)
      tracks_.Add({&track, Rounded(a.x), Rounded((double(a.y) + b.y) / 2), place, FormOvalV});
    else if (std::abs(dy) < kTrackTolerance)
      tracks_.Add({&track, Rounded((double(a.x) + b.x) / 2), Rounded(a.y), place, FormOvalH});
  }

  static void Drill(Element& pad, int32_t radius) {
    pad.SetDrillRadius(float(radius));
    if (pad.OuterRadius() < float(radius)) {
      pad.SetOuterRadius(float(radius));
      RebuildPad(pad, 0, pad.PadMargin);
    }
  }

  // The track becomes an oblong pad in its place in the list; returns the pad's handle.
  size_t ReplaceTrack(size_t handle, const DrillHit& hit) {
    const Site site = tracks_.At(handle);
    tracks_.Remove(handle);
    auto pad =
        NewPad(Position(hit), float(site.Item->LineWidth() / 2.0), float(hit.Radius), site.Shape, site.Item->Layer);
    pad->Clearance = kReplacementClearance;
    Element* made = pad.get();
    replaced_.push_back(std::move(list_[site.Order]));
    list_[site.Order] = std::move(pad);
    return pads_.Add({made, Rounded(hit.X), Rounded(hit.Y), site.Order});
  }

  // Pads drilled by one hole with copper on both outer layers become one
  // through-plated pad: the first copper pad in list order stays, the other
  // copper pads go. Pads on other layers are left as they are.
  void Merge(const std::vector<size_t>& handles) {
    bool top = false, bottom = false;
    for (size_t handle : handles) {
      top = top || pads_.At(handle).Item->Layer == LayerC1;
      bottom = bottom || pads_.At(handle).Item->Layer == LayerC2;
    }
    if (!top || !bottom) return;
    bool first = true;
    for (size_t handle : handles) {
      Element* pad = pads_.At(handle).Item;
      if (!IsCopperLayer(pad->Layer)) continue;
      if (first) {
        pad->ThroughPlated = 1;
        first = false;
      } else {
        pads_.Remove(handle);
        merged_.insert(pad);
      }
    }
  }

  ElementList& list_;
  bool createVias_;
  ExcellonReadLimits limits_;
  SiteGrid pads_;
  SiteGrid tracks_;
  std::unordered_set<const Element*> merged_;
  ElementList replaced_;
};

}  // namespace

std::vector<std::string> ReadExcellon(std::string_view bytes, const std::string& fileName,
                                      const ExcellonSettings& settings, ElementList& target,
                                      const ExcellonReadLimits& limits) {
  if (bytes.size() >= limits.Bytes)
    throw FileError(fileName, "the drill file has " + std::to_string(bytes.size()) + " bytes; files of " +
                                  std::to_string(limits.Bytes) + " bytes or more are not read");
  WarningLog log;
  const auto hits = ReadHits(CleanExcellonLines(bytes), settings, fileName, limits, log);
  HolePlacer placer(target, settings, limits);
  for (const auto& hit : hits) placer.Place(hit, log);
  placer.Finish();
  return log.Messages(fileName);
}

}  // namespace lumvek
