#include "files/textexchangewriter.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "files/codepage.h"
#include "geometry/padshapes.h"
#include "model/rounding.h"

namespace lumvek {

namespace {

constexpr const char* kLineEnd = "\r\n";
constexpr int kIndentWidth = 3;

// One statement being built: the keyword, then ",NAME=value" per pair, then ";".
// Text stays UTF-8 here; the whole output is converted to Windows-1252 at the end.
class Statement {
 public:
  explicit Statement(const char* keyword) : text_(keyword) {}

  void Int(const char* name, int64_t value) { Pair(name, std::to_string(value)); }
  void Bool(const char* name, bool value) { Pair(name, value ? "true" : "false"); }
  // The file's y grows downwards, so y is negated.
  void Point(const char* name, PointF p) {
    Pair(name, std::to_string(RoundHalfEven(p.x)) + "/" + std::to_string(RoundHalfEven(-double(p.y))));
  }
  // Strings are delimited by vertical bars and have no escape, so a bar inside
  // the text is replaced by "!".
  void String(const char* name, const std::string& value) {
    std::string quoted = "|" + value + "|";
    std::replace(quoted.begin() + 1, quoted.end() - 1, '|', '!');
    Pair(name, quoted);
  }

  std::string Finish() const { return text_ + ";"; }

 private:
  void Pair(const char* name, const std::string& value) {
    text_ += ',';
    text_ += name;
    text_ += '=';
    text_ += value;
  }

  std::string text_;
};

// ---- Pairs shared by several kinds ----

void LayerAndClearance(Statement& s, const Element& e) {
  s.Int("LAYER", e.Layer);
  if (e.Clearance != DefaultClearance) s.Int("CLEAR", e.Clearance);
}

// Tracks, zones, circles and texts: cut-out of the ground plane, drawn on the solder mask.
void CutoutAndSolderMask(Statement& s, const Element& e) {
  if (e.Cutout) s.Bool("CUTOUT", true);
  if (e.SolderMask) s.Bool("SOLDERMASK", true);
}

void NodePoints(Statement& s, const Element& e) {
  for (size_t i = 0; i < e.Points.size(); ++i) s.Point(("P" + std::to_string(i)).c_str(), e.Points[i]);
}

void Name(Statement& s, const Element& e) {
  if (!e.Name.empty()) s.String("NAME", e.Name);
}

// Pads and SMD pads count clockwise in 1/100 degree; 36000 is the same as 0.
int32_t Hundredths(double degrees) {
  int32_t r = RoundHalfEven(degrees * 100.0) % 36000;
  return r < 0 ? r + 36000 : r;
}

using IndexMap = std::unordered_map<const Element*, int>;

// Partners are referred to by their index in the board's list; the reader
// links two pads only when both indices belong to pads of the same file.
void PadConnections(Statement& s, const Element& e, const IndexMap& index) {
  if (e.Connections.empty()) return;
  s.Int("PAD_ID", index.at(&e));
  int i = 0;
  for (const Element* partner : e.Connections) {
    const auto found = index.find(partner);
    if (found == index.end()) continue;  // not in this list: nothing to refer to
    s.Int(("CON" + std::to_string(i++)).c_str(), found->second);
  }
}

// ---- One statement per kind ----

std::string TrackStatement(const Element& e) {
  Statement s("TRACK");
  LayerAndClearance(s, e);
  CutoutAndSolderMask(s, e);
  s.Int("WIDTH", e.LineWidth());
  if (IsFlatStart(e)) s.Bool("FLATSTART", true);
  if (IsFlatEnd(e)) s.Bool("FLATEND", true);
  NodePoints(s, e);
  Name(s, e);
  return s.Finish();
}

std::string ZoneStatement(const Element& e) {
  Statement s("ZONE");
  LayerAndClearance(s, e);
  CutoutAndSolderMask(s, e);
  s.Int("WIDTH", e.LineWidth());
  if (e.MaskCutout) s.Bool("SOLDERMASK_CUTOUT", true);
  if (e.Hatched()) s.Bool("HATCH", true);
  if (!e.AutomaticHatchWidth()) s.Bool("HATCH_AUTO", false);
  if (e.Hatched() && !e.AutomaticHatchWidth()) s.Int("HATCH_WIDTH", e.HatchWidth());
  NodePoints(s, e);
  Name(s, e);
  return s.Finish();
}

// A ring is written by its middle radius and its width rather than by its two radii.
std::string CircleStatement(const Element& e) {
  Statement s("CIRCLE");
  LayerAndClearance(s, e);
  CutoutAndSolderMask(s, e);
  s.Point("CENTER", {e.X, e.Y});
  s.Int("RADIUS", RoundHalfEven((double(e.OuterRadius()) + e.InnerRadius()) / 2));
  s.Int("WIDTH", RoundHalfEven(double(e.OuterRadius()) - e.InnerRadius()));
  if (e.StartAngle() != 0) s.Int("START", e.StartAngle());
  if (e.EndAngle() != 0) s.Int("STOP", e.EndAngle());
  if (e.Filled()) s.Bool("FILL", true);
  Name(s, e);
  return s.Finish();
}

std::string PadStatement(const Element& e, const IndexMap& index) {
  Statement s("PAD");
  LayerAndClearance(s, e);
  if (!e.SolderMask) s.Bool("SOLDERMASK", false);
  s.Point("POS", {e.X, e.Y});
  s.Int("FORM", e.Shape());
  s.Int("SIZE", RoundHalfEven(2.0 * e.OuterRadius()));
  s.Int("DRILL", RoundHalfEven(2.0 * e.DrillRadius()));
  if (e.ThroughPlated) s.Bool("VIA", true);
  if (const int32_t rotation = Hundredths(PadAngle(e)); rotation != 0) s.Int("ROTATION", rotation);
  if (e.Thermal()) {
    s.Bool("THERMAL", true);
    s.Bool("THERMAL_TRACKS_INDIVIDUAL", e.SpokesPerLayer());
    s.Int("THERMAL_TRACKS", e.SpokeMasks());
    s.Int("THERMAL_TRACKS_WIDTH", e.SpokeWidthPercent());
  }
  PadConnections(s, e, index);
  Name(s, e);
  return s.Finish();
}

// The position of an SMD pad is the centre of its corners; X and Y are not kept up to date.
std::string SmdPadStatement(const Element& e, const IndexMap& index) {
  Statement s("SMDPAD");
  LayerAndClearance(s, e);
  if (!e.SolderMask) s.Bool("SOLDERMASK", false);
  s.Point("POS", SmdCentre(e));
  s.Int("SIZE_X", RoundHalfEven(e.SmdSizeX()));
  s.Int("SIZE_Y", RoundHalfEven(e.SmdSizeY()));
  if (const int32_t rotation = Hundredths(SmdAngle(e)); rotation != 0) s.Int("ROTATION", rotation);
  if (e.Thermal()) {
    s.Bool("THERMAL", true);
    s.Int("THERMAL_TRACKS", e.SpokeMasks());
    s.Int("THERMAL_TRACKS_WIDTH", e.SpokeWidthPercent());
  }
  PadConnections(s, e, index);
  Name(s, e);
  return s.Finish();
}

// The keyword carries the text's role; a text with both role bits is written
// as a value text. VISIBLE only means something for ID and value texts.
std::string TextStatement(const Element& e) {
  const bool value = IsValueText(e), id = IsIdText(e);
  Statement s(value ? "VALUE_TEXT" : id ? "ID_TEXT" : "TEXT");
  if ((value || id) && !e.TextVisible()) s.Bool("VISIBLE", false);
  LayerAndClearance(s, e);
  CutoutAndSolderMask(s, e);
  s.Point("POS", {e.X, e.Y});
  s.Int("HEIGHT", RoundHalfEven(e.TextHeight()));
  if (const int32_t weight = RoundHalfEven(e.TextWeight()); weight != 1) s.Int("THICKNESS", weight);
  if (e.TextStyle() != 1) s.Int("STYLE", e.TextStyle());
  if (e.MirroredHorizontally()) s.Bool("MIRROR_HORZ", true);
  if (e.MirroredVertically()) s.Bool("MIRROR_VERT", true);
  if (e.TextRotation() != 0) s.Int("ROTATION", e.TextRotation());
  s.String("TEXT", e.Text);
  Name(s, e);
  return s.Finish();
}

// The component data travels with the component's opening statement.
std::string BeginComponentStatement(const Element& head) {
  Statement s("BEGIN_COMPONENT");
  if (!head.Comment.empty()) s.String("COMMENT", head.Comment);
  if (head.UsePickPlace) {
    s.Bool("USE_PICKPLACE", true);
    if (!head.Package.empty()) s.String("PACKAGE", head.Package);
    if (const int32_t rotation = RoundHalfEven(head.PickPlaceRotation); rotation != 0) s.Int("ROTATION", rotation);
  }
  return s.Finish();
}

// ---- The walk over groups and components ----

// Writes every marked element once: first the loose ones, then each outermost
// group with its nested groups and components, then the remaining components.
// Writing an element clears its mark, which is what keeps an element that is
// reachable along several ways from appearing twice.
class TextExchangeWriter {
 public:
  TextExchangeWriter(ElementList& list, bool onlySelected) : list_(list), onlySelected_(onlySelected) {}

  std::string Generate() {
    IndexElements();
    MarkForExport();
    for (auto& e : list_)
      if (e->Mark && e->Groups.empty() && e->Component == 0) WriteElement(*e);
    for (auto& e : list_)
      if (e->Mark && !e->Groups.empty()) WriteGroup(e->Groups.back());
    for (auto& e : list_)
      if (e->Mark && e->Component != 0) WriteComponent(e->Component);
    for (auto& e : list_) e->Mark = 0;
    return Utf8ToCp1252(out_);
  }

 private:
  void IndexElements() {
    for (size_t i = 0; i < list_.size(); ++i) {
      Element* e = list_[i].get();
      index_[e] = int(i);
      if (e->Component == 0) continue;
      members_[e->Component].push_back(e);
      if (IsIdText(*e)) heads_.try_emplace(e->Component, e);
    }
  }

  // Elements of a component without an ID text are never marked: the
  // component is not exported, and no group block is opened for it alone.
  void MarkForExport() {
    for (auto& e : list_) {
      const bool wanted = !onlySelected_ || e->Selected;
      const bool headless = e->Component != 0 && !heads_.contains(e->Component);
      e->Mark = wanted && !headless ? 1 : 0;
    }
  }

  void Line(const std::string& statement) {
    out_.append(size_t(indent_ * kIndentWidth), ' ');
    out_ += statement;
    out_ += kLineEnd;
  }

  void WriteElement(Element& e) {
    e.Mark = 0;
    switch (e.Kind) {
      case KindTrack: Line(TrackStatement(e)); break;
      case KindZone: Line(ZoneStatement(e)); break;
      case KindCircle: Line(CircleStatement(e)); break;
      case KindPad: Line(PadStatement(e, index_)); break;
      case KindSmdPad: Line(SmdPadStatement(e, index_)); break;
      case KindText: Line(TextStatement(e)); break;
      default: out_ += kLineEnd; break;  // legacy kinds have no statement
    }
  }

  // An element whose group list contains the group but not as its innermost
  // entry belongs to a nested group, which is opened first. A damaged list
  // could name a group again inside itself; such an element is written
  // directly instead of opening the group a second time.
  void WriteGroup(int32_t group) {
    openGroups_.push_back(group);
    Line("GROUP;");
    ++indent_;
    for (auto& e : list_) {
      if (!e->Mark) continue;
      const auto& groups = e->Groups;
      const auto at = std::find(groups.begin(), groups.end(), group);
      if (at == groups.end()) continue;
      if (at != groups.begin() && !IsOpen(*(at - 1)))
        WriteGroup(*(at - 1));
      else if (e->Component != 0)
        WriteComponent(e->Component);
      else
        WriteElement(*e);
    }
    --indent_;
    Line("END_GROUP;");
    openGroups_.pop_back();
  }

  bool IsOpen(int32_t group) const {
    return std::find(openGroups_.begin(), openGroups_.end(), group) != openGroups_.end();
  }

  void WriteComponent(uint16_t component) {
    const auto head = heads_.find(component);
    if (head == heads_.end()) return;
    Line(BeginComponentStatement(*head->second));
    ++indent_;
    for (Element* e : members_[component])
      if (e->Mark) WriteElement(*e);
    --indent_;
    Line("END_COMPONENT;");
  }

  ElementList& list_;
  bool onlySelected_;
  IndexMap index_;
  std::unordered_map<uint16_t, std::vector<Element*>> members_;  // in list order
  std::unordered_map<uint16_t, Element*> heads_;                 // the first ID text
  std::vector<int32_t> openGroups_;
  int indent_ = 0;
  std::string out_;
};

}  // namespace

std::string WriteTextExchange(ElementList& list, bool onlySelected) {
  return TextExchangeWriter(list, onlySelected).Generate();
}

}  // namespace lumvek
