#include "files/textexchangereader.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "files/codepage.h"
#include "files/fileerror.h"
#include "files/recordcodec.h"
#include "geometry/padshapes.h"
#include "geometry/strokefont.h"
#include "geometry/transform.h"
#include "model/rounding.h"

namespace lumvek {

namespace {

// GROUP statement g opens the group 100000 − g, so there are at most 99999
// before the numbers would stop being positive.
constexpr int32_t kGroupNumberBase = 100000;
constexpr int32_t kMaxGroupStatements = kGroupNumberBase - 1;
constexpr uint32_t kMaxComponents = 65535;  // Component is 16 bits
constexpr size_t kShownValueLength = 24;    // of a bad value quoted in a message

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

std::string Upper(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = Upper(c);
  return out;
}

std::string Numbered(std::string_view prefix, size_t i) { return std::string(prefix) + std::to_string(i); }

// One statement with the blanks and tabs outside strings removed and the
// position of every pair's value looked up once, so that reading a track with
// many nodes stays linear in its length.
//
// A pair is ",NAME=" found case-insensitively; the first one of a name counts.
// Commas inside strings (between vertical bars) never start a pair, so the
// text of a TEXT or NAME cannot be mistaken for one.
class Statement {
 public:
  Statement(std::string_view joined, size_t line, const std::string& fileName) : line_(line), fileName_(fileName) {
    text_.reserve(joined.size());
    bool inString = false;
    for (char c : joined) {
      if (c == '|') inString = !inString;
      if (!inString && IsBlank(c)) continue;
      text_ += c;
    }
    size_t end = text_.find(',');
    if (end == std::string::npos) end = text_.find(';');
    keyword_ = Upper(std::string_view(text_).substr(0, end));
    IndexPairs();
  }

  const std::string& Keyword() const { return keyword_; }
  bool Has(std::string_view name) const { return ValueAt(name) != std::string::npos; }

  // Pairs named prefix + 0, prefix + 1, ... up to the first missing number.
  size_t NumberedCount(std::string_view prefix) const {
    size_t n = 0;
    while (Has(Numbered(prefix, n))) ++n;
    return n;
  }

  // An integer: the first character after "=" and the digits right after it,
  // which must make a number that fits int32. Absent: nullopt.
  std::optional<int32_t> Int(std::string_view name) const {
    const size_t at = ValueAt(name);
    if (at == std::string::npos) return std::nullopt;
    size_t end = at;
    int32_t value = 0;
    const NumberCheck number = IntegerAt(at, end, value);
    if (number == NumberCheck::OutOfRange) Fail(Quoted(name, at) + " is beyond the range of a 32-bit integer");
    if (number != NumberCheck::Ok) Fail(Quoted(name, at) + " is not a number");
    return value;
  }

  int32_t RequiredInt(std::string_view name) const {
    const auto value = Int(name);
    if (!value) Fail("the pair " + std::string(name) + " is missing");
    return *value;
  }

  // True when the value starts with T or t; absent: `missing`.
  bool Bool(std::string_view name, bool missing) const {
    const size_t at = ValueAt(name);
    if (at == std::string::npos) return missing;
    return at < text_.size() && Upper(text_[at]) == 'T';
  }

  // "x/y" with y growing downwards in the file; absent: (0, 0).
  PointF Point(std::string_view name) const {
    const size_t at = ValueAt(name);
    if (at == std::string::npos) return {0, 0};
    size_t end = at;
    int32_t x = 0, y = 0;
    NumberCheck number = IntegerAt(at, end, x);
    if (number == NumberCheck::Ok)
      number = end < text_.size() && text_[end] == '/' ? IntegerAt(end + 1, end, y) : NumberCheck::Bad;
    if (number == NumberCheck::OutOfRange) Fail(Quoted(name, at) + " is beyond the range of a 32-bit integer");
    if (number != NumberCheck::Ok) Fail(Quoted(name, at) + " is not a point x/y");
    return {float(x), float(-int64_t(y))};
  }

  // The characters between the first vertical bar and the next; empty when
  // the pair is absent or its value does not start with a bar.
  std::string String(std::string_view name) const {
    const size_t at = ValueAt(name);
    if (at == std::string::npos || at >= text_.size() || text_[at] != '|') return {};
    const size_t close = text_.find('|', at + 1);
    if (close == std::string::npos) Fail("the string of " + std::string(name) + " has no closing |");
    const size_t length = std::min(close - at - 1, Str8Limit);
    return Cp1252ToUtf8(std::string_view(text_).substr(at + 1, length));
  }

  [[noreturn]] void Fail(const std::string& why) const {
    throw FileError(fileName_, "line " + std::to_string(line_) + ", " + keyword_ + ": " + why);
  }

 private:
  void IndexPairs() {
    bool inString = false;
    for (size_t i = 0; i < text_.size(); ++i) {
      const char c = text_[i];
      if (c == '|') inString = !inString;
      if (inString || c != ',') continue;
      size_t j = i + 1;
      while (j < text_.size() && text_[j] != '=' && text_[j] != ',' && text_[j] != ';' && text_[j] != '|') ++j;
      if (j < text_.size() && text_[j] == '=' && j > i + 1)
        values_.try_emplace(Upper(std::string_view(text_).substr(i + 1, j - i - 1)), j + 1);
    }
  }

  // Where the value of the pair starts (just after "="), npos when absent.
  size_t ValueAt(std::string_view name) const {
    const auto found = values_.find(std::string(name));
    return found == values_.end() ? std::string::npos : found->second;
  }

  enum class NumberCheck { Ok, Bad, OutOfRange };

  // The integer at `at`: its first character and the digits right after it;
  // `end` is set to just after them.
  NumberCheck IntegerAt(size_t at, size_t& end, int32_t& value) const {
    end = std::min(at + 1, text_.size());
    while (end < text_.size() && IsDigit(text_[end])) ++end;
    const char* first = text_.data() + at;
    const char* last = text_.data() + end;
    if (last - first > 1 && *first == '+') ++first;  // "+5" is 5, as a user would expect
    const auto [ptr, ec] = std::from_chars(first, last, value);
    if (ec == std::errc::result_out_of_range) return NumberCheck::OutOfRange;
    return ec == std::errc() && ptr == last ? NumberCheck::Ok : NumberCheck::Bad;
  }

  // NAME="value" as the value stands (its start, when it is long), for a message.
  std::string Quoted(std::string_view name, size_t at) const {
    size_t end = at;
    while (end < text_.size() && end - at < kShownValueLength && text_[end] != ',' && text_[end] != ';') ++end;
    std::string shown = Cp1252ToUtf8(std::string_view(text_).substr(at, end - at));
    if (end < text_.size() && text_[end] != ',' && text_[end] != ';') shown += "...";
    return std::string(name) + "=\"" + shown + "\"";
  }

  std::string text_;
  std::string keyword_;
  std::unordered_map<std::string, size_t> values_;
  size_t line_;
  const std::string& fileName_;
};

// The component data kept from BEGIN_COMPONENT until END_COMPONENT hands it
// to the component's ID text.
struct ComponentData {
  std::string Comment;
  bool UsePickPlace = false;
  std::string Package;
  int32_t Rotation = 0;  // whole degrees
};

class TextExchangeReader {
 public:
  TextExchangeReader(const TextReadDefaults& defaults, const std::string& fileName, const TextReadLimits& limits)
      : defaults_(defaults), fileName_(fileName), limits_(limits) {}

  // Physical lines (ended by CR LF, LF or CR) are joined without a separator
  // until the joined text ends with ";" (trailing blanks aside) or the file
  // ends; each such text is one statement, numbered by its first non-blank line.
  ElementList Read(std::string_view bytes) {
    std::string pending;
    bool started = false;   // pending holds more than blanks
    char lastNonBlank = 0;  // the last character of pending that is not a blank
    size_t line = 0, first = 0;
    size_t pos = 0;
    while (pos < bytes.size()) {
      size_t end = bytes.find_first_of("\r\n", pos);
      if (end == std::string_view::npos) end = bytes.size();
      const std::string_view text = bytes.substr(pos, end - pos);
      pos = end;
      if (pos < bytes.size()) pos += bytes[pos] == '\r' && pos + 1 < bytes.size() && bytes[pos + 1] == '\n' ? 2 : 1;
      ++line;
      size_t filled = text.size();
      while (filled > 0 && IsBlank(text[filled - 1])) --filled;
      if (filled == 0 && !started) continue;  // blank lines between statements
      if (!started) first = line;
      if (pending.size() + text.size() > limits_.StatementLength)
        throw FileError(fileName_, "line " + std::to_string(first) + ": the statement is longer than " +
                                       std::to_string(limits_.StatementLength) + " bytes");
      pending += text;
      if (filled > 0) {
        lastNonBlank = text[filled - 1];
        started = true;
      }
      if (lastNonBlank == ';') {
        HandleStatement(pending, first);
        pending.clear();
        started = false;
        lastNonBlank = 0;
      }
    }
    if (started) HandleStatement(pending, first);
    ResolveConnections();
    return std::move(list_);
  }

 private:
  void HandleStatement(std::string_view joined, size_t line) {
    const Statement s(joined, line, fileName_);
    const std::string& k = s.Keyword();
    if (k == "TRACK") Add(Track(s), s);
    else if (k == "ZONE") Add(Zone(s), s);
    else if (k == "CIRCLE") Add(Circle(s), s);
    else if (k == "PAD") Add(Pad(s), s);
    else if (k == "SMDPAD") Add(SmdPad(s), s);
    else if (k == "TEXT") Add(Text(s, 0), s);
    else if (k == "ID_TEXT") Add(Text(s, 1), s);
    else if (k == "VALUE_TEXT") Add(Text(s, 2), s);
    else if (k == "GROUP") OpenGroup(s);
    else if (k == "END_GROUP") CloseGroup();
    else if (k == "BEGIN_COMPONENT") BeginComponent(s);
    else if (k == "END_COMPONENT") EndComponent();
    // any other keyword makes nothing
  }

  // ---- Pairs shared by several kinds ----

  static void ReadLayer(Element& e, const Statement& s) {
    const auto layer = s.Int("LAYER");
    if (!layer) return;
    if (*layer < LayerC1 || *layer > LayerO) s.Fail("LAYER=" + std::to_string(*layer) + " is not a layer (1 to 7)");
    e.Layer = uint8_t(*layer);
  }

  static void ReadClearance(Element& e, const Statement& s) {
    if (const auto clearance = s.Int("CLEAR")) e.Clearance = *clearance;
  }

  static void ReadCutoutAndSolderMask(Element& e, const Statement& s) {
    e.Cutout = s.Bool("CUTOUT", false);
    e.SolderMask = s.Bool("SOLDERMASK", false);
  }

  void ReadNodes(Element& e, const Statement& s) const {
    const size_t count = s.NumberedCount("P");
    if (count > limits_.Points - points_)
      s.Fail("the file makes more than " + std::to_string(limits_.Points) + " points");
    e.Points.reserve(count);
    for (size_t i = 0; i < count; ++i) AddPoint(e, s.Point(Numbered("P", i)));
  }

  // Thermal pairs of pads and SMD pads; without them the spoke defaults stay.
  static void ReadThermal(Element& e, const Statement& s) {
    e.SetThermal(s.Bool("THERMAL", false));
    if (const auto masks = s.Int("THERMAL_TRACKS")) e.SetSpokeMasks(*masks);
    if (const auto width = s.Int("THERMAL_TRACKS_WIDTH")) e.SetSpokeWidthPercent(*width);
  }

  // Pads and SMD pads turn clockwise about their position by ROTATION / 100 degrees.
  static void ReadPadRotation(Element& e, PointF position, const Statement& s) {
    if (const auto rotation = s.Int("ROTATION"); rotation && *rotation != 0) Rotate(e, position, *rotation / 100.0);
  }

  // CONi pairs are resolved after the whole file, by PAD_ID; a pad without
  // PAD_ID gets no connections. When PAD_IDs repeat, the first pad counts.
  void ReadPadConnections(Element& e, const Statement& s) {
    const auto id = s.Int("PAD_ID");
    if (!id) return;
    padsById_.try_emplace(*id, &e);
    const size_t count = s.NumberedCount("CON");
    for (size_t i = 0; i < count; ++i) links_.emplace_back(*id, *s.Int(Numbered("CON", i)));
  }

  // ---- One function per element statement ----

  ElementPtr Track(const Statement& s) const {
    auto e = NewTrack(defaults_.TrackWidth, defaults_.ActiveLayer);
    e->Clearance = DefaultClearance;
    ReadLayer(*e, s);
    ReadClearance(*e, s);
    ReadCutoutAndSolderMask(*e, s);
    if (const auto width = s.Int("WIDTH")) e->SetLineWidth(*width);
    e->SetFlatEnds(s.Bool("FLATSTART", false), s.Bool("FLATEND", false));
    ReadNodes(*e, s);
    e->Name = s.String("NAME");
    return e;
  }

  // A zone's hatch width is the current track width unless HATCH_WIDTH says otherwise.
  ElementPtr Zone(const Statement& s) const {
    auto e = NewZone(defaults_.TrackWidth, defaults_.ActiveLayer);
    e->Clearance = defaults_.Clearance;
    ReadLayer(*e, s);
    ReadClearance(*e, s);
    ReadCutoutAndSolderMask(*e, s);
    if (const auto width = s.Int("WIDTH")) e->SetLineWidth(*width);
    e->MaskCutout = s.Bool("SOLDERMASK_CUTOUT", false);
    e->SetHatched(s.Bool("HATCH", false));
    e->SetAutomaticHatchWidth(s.Bool("HATCH_AUTO", true));
    if (const auto hatch = s.Int("HATCH_WIDTH")) e->SetHatchWidth(*hatch);
    ReadNodes(*e, s);
    e->Name = s.String("NAME");
    return e;
  }

  // A ring is given by its middle radius and its width.
  static ElementPtr Circle(const Statement& s) {
    const double radius = s.Int("RADIUS").value_or(0), width = s.Int("WIDTH").value_or(0);
    auto e = NewCircle(s.Point("CENTER"), float(RoundHalfEven(radius + width / 2)),
                       float(RoundHalfEven(radius - width / 2)), LayerC1);
    e->Clearance = DefaultClearance;
    ReadLayer(*e, s);
    ReadClearance(*e, s);
    ReadCutoutAndSolderMask(*e, s);
    e->SetStartAngle(s.Int("START").value_or(0));
    e->SetEndAngle(s.Int("STOP").value_or(0));
    e->SetFilled(s.Bool("FILL", false));
    e->Name = s.String("NAME");
    return e;
  }

  // SIZE and DRILL are diameters; the pad keeps radii.
  ElementPtr Pad(const Statement& s) {
    const int32_t size = s.RequiredInt("SIZE"), drill = s.RequiredInt("DRILL");
    const int32_t form = s.Int("FORM").value_or(FormRound);
    if (form < FormRound || form > FormRectV) s.Fail("FORM=" + std::to_string(form) + " is not a pad form (1 to 9)");
    const PointF position = s.Point("POS");
    auto e = NewPad(position, float(size / 2.0), float(drill / 2.0), form, LayerC1);
    e->Clearance = DefaultClearance;
    ReadLayer(*e, s);
    ReadClearance(*e, s);
    e->SolderMask = s.Bool("SOLDERMASK", true);
    e->ThroughPlated = s.Bool("VIA", false);
    ReadThermal(*e, s);
    e->SetSpokesPerLayer(s.Bool("THERMAL_TRACKS_INDIVIDUAL", false));
    ReadPadRotation(*e, position, s);
    ReadPadConnections(*e, s);
    e->Name = s.String("NAME");
    return e;
  }

  ElementPtr SmdPad(const Statement& s) {
    const int32_t width = s.RequiredInt("SIZE_X"), height = s.RequiredInt("SIZE_Y");
    const PointF centre = s.Point("POS");
    auto e = NewSmdPad(centre, float(width), float(height), LayerC1);
    e->Clearance = DefaultClearance;
    ReadLayer(*e, s);
    ReadClearance(*e, s);
    e->SolderMask = s.Bool("SOLDERMASK", true);
    ReadThermal(*e, s);
    ReadPadRotation(*e, centre, s);
    ReadPadConnections(*e, s);
    e->Name = s.String("NAME");
    return e;
  }

  // role: 0 plain text, 1 ID text, 2 value text. VISIBLE only means something
  // for ID and value texts; a plain text is always shown.
  static ElementPtr Text(const Statement& s, int role) {
    const int32_t height = s.RequiredInt("HEIGHT");
    auto e = NewText(s.Point("POS"), s.String("TEXT"), float(height), float(s.Int("THICKNESS").value_or(WeightNormal)),
                     s.Int("STYLE").value_or(StyleNormal), s.Bool("MIRROR_HORZ", false), s.Bool("MIRROR_VERT", false),
                     s.Int("ROTATION").value_or(0), LayerC1);
    e->SetRole(TextRole(role));
    if (role != 0) e->SetTextVisible(s.Bool("VISIBLE", true));
    e->Clearance = DefaultClearance;
    ReadLayer(*e, s);
    ReadClearance(*e, s);
    ReadCutoutAndSolderMask(*e, s);
    e->Name = s.String("NAME");
    BuildTextStrokes(*e);
    return e;
  }

  // ---- Structure ----

  void OpenGroup(const Statement& s) {
    if (groupsRead_ == kMaxGroupStatements)
      s.Fail("the file has more than " + std::to_string(kMaxGroupStatements) + " groups");
    if (openGroups_.size() >= limits_.GroupDepth)
      s.Fail("groups are nested deeper than " + std::to_string(limits_.GroupDepth));
    ++groupsRead_;
    openGroups_.push_back(kGroupNumberBase - groupsRead_);
  }

  // An END_GROUP without an open group closes nothing.
  void CloseGroup() {
    if (!openGroups_.empty()) openGroups_.pop_back();
  }

  // A BEGIN_COMPONENT inside an open component first closes that one, so that
  // each component keeps its own data.
  void BeginComponent(const Statement& s) {
    EndComponent();
    if (componentsRead_ == kMaxComponents)
      s.Fail("the file has more than " + std::to_string(kMaxComponents) + " components");
    ++componentsRead_;
    componentOpen_ = true;
    kept_ = {s.String("COMMENT"), s.Bool("USE_PICKPLACE", false), s.String("PACKAGE"), s.Int("ROTATION").value_or(0)};
  }

  // The kept data goes to the component's first ID text; without one it is dropped.
  void EndComponent() {
    if (!componentOpen_) return;
    if (head_) {
      head_->Comment = kept_.Comment;
      head_->UsePickPlace = kept_.UsePickPlace;
      head_->Package = kept_.Package;
      head_->PickPlaceRotation = kept_.Rotation;
    }
    componentOpen_ = false;
    head_ = nullptr;
  }

  // Every new element belongs to the open groups (innermost first) and the open component.
  void Add(ElementPtr e, const Statement& s) {
    size_t points = e->Points.size();
    for (const auto& stroke : e->Strokes) points += stroke->Points.size();
    Charge(elements_, 1 + e->Strokes.size(), limits_.Elements, "elements", s);
    Charge(points_, points, limits_.Points, "points", s);
    Charge(groupEntries_, openGroups_.size(), limits_.GroupEntries, "group entries", s);
    e->Groups.assign(openGroups_.rbegin(), openGroups_.rend());
    if (componentOpen_) {
      e->Component = uint16_t(componentsRead_);
      if (IsIdText(*e) && !head_) head_ = e.get();
    }
    list_.push_back(std::move(e));
  }

  static void Charge(size_t& used, size_t amount, size_t limit, const char* what, const Statement& s) {
    if (amount > limit - used) s.Fail("the file makes more than " + std::to_string(limit) + " " + what);
    used += amount;
  }

  // Each (PAD_ID, CONi) pair whose numbers name two different pads read from
  // the file connects them both ways, each partner entered once.
  void ResolveConnections() {
    std::set<std::pair<const Element*, const Element*>> linked;
    auto connect = [&](Element* from, Element* to) {
      if (linked.emplace(from, to).second) from->Connections.push_back(to);
    };
    for (const auto& [id, partnerId] : links_) {
      const auto a = padsById_.find(id), b = padsById_.find(partnerId);
      if (a == padsById_.end() || b == padsById_.end() || a->second == b->second) continue;
      connect(a->second, b->second);
      connect(b->second, a->second);
    }
  }

  const TextReadDefaults& defaults_;
  const std::string& fileName_;
  const TextReadLimits& limits_;
  ElementList list_;

  std::vector<int32_t> openGroups_;  // outermost first
  int32_t groupsRead_ = 0;
  uint32_t componentsRead_ = 0;
  bool componentOpen_ = false;
  ComponentData kept_;
  Element* head_ = nullptr;  // the open component's first ID text

  std::unordered_map<int32_t, Element*> padsById_;
  std::vector<std::pair<int32_t, int32_t>> links_;  // (PAD_ID, CONi)

  size_t elements_ = 0, points_ = 0, groupEntries_ = 0;
};

}  // namespace

ElementList ReadTextExchange(std::string_view cp1252Bytes, const TextReadDefaults& defaults,
                             const std::string& fileName, const TextReadLimits& limits) {
  return TextExchangeReader(defaults, fileName, limits).Read(cp1252Bytes);
}

}  // namespace lumvek
