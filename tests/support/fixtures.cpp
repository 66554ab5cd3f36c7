/*
 * Builds a fixture document in code, turns boards and documents into text dumps for comparison,
 * rewrites pad ids in text exports so that two exports compare by line, and hands out paths in a
 * temporary folder for each process. The fixture links elements through raw pointers taken before
 * the unique pointers move into each board's list. DescribeBoard then turns those pointers back
 * into list indices. TempPath creates its folder on first use, and a static object removes it at
 * program exit.
 */
#include "support/fixtures.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <sstream>
#include <unistd.h>

#include "files/bytewriter.h"
#include "files/recordcodec.h"
#include "geometry/padshapes.h"
#include "model/components.h"
#include "model/rounding.h"

namespace lumvek::testing {

// Replaces any strokes with one vertical bar per byte of Text. Each bar is one text height tall
// and stands one height to the right of the previous one. A height of zero or less falls back to
// 10000, and an empty text still gets one bar. The bar width is the height divided by 9, rounded
// half to even: a height of 20000 gives 2222.
void AddPlaceholderStrokes(Element& text) {
  text.Strokes.clear();
  const float h = text.TextHeight() > 0 ? text.TextHeight() : 10000;
  const size_t n = text.Text.empty() ? 1 : text.Text.size();
  for (size_t i = 0; i < n; ++i) {
    auto stroke = NewTrack(RoundHalfEven(h / 9), text.Layer);
    stroke->Clearance = DefaultClearance;
    const float x = text.X + float(i) * h;
    AddPoint(*stroke, {x, text.Y});
    AddPoint(*stroke, {x, text.Y + h});
    text.Strokes.push_back(std::move(stroke));
  }
}

LayoutDocument MakeFixtureDocument() {
  LayoutDocument doc;
  auto top = std::make_unique<Board>();
  top->Name = "Main board";
  top->Settings = NewBoardSettings(1000000, 800000, false);
  // GroundPlane is indexed by layer number minus one.
  top->Settings.GroundPlane[LayerC2 - 1] = 1;
  ElementList& l = top->Objects;

  auto pad1 = NewPad({100000, -100000}, 8000, 4000, FormRound, LayerC1);
  pad1->ThroughPlated = 1;
  pad1->Clearance = DefaultClearance;
  auto pad2 = NewPad({200000, -100000}, 9000, 4000, FormOctagonH, LayerC2);
  pad2->Clearance = 5000;
  pad2->SetThermal(true);
  pad2->SetSpokesPerLayer(true);
  pad2->SetSpokeMasks(0x11223344);
  auto smd = NewSmdPad({300000, -200000}, 15000, 8000, LayerC1);
  smd->Clearance = DefaultClearance;
  smd->Name = "Pin|1";
  // The raw pointers are taken before the unique pointers move into the list below. They stay
  // valid because moving a unique_ptr does not move the element it owns.
  Element *p1 = pad1.get(), *p2 = pad2.get(), *s1 = smd.get();
  // pad1 lists both of the other pads, and each of them lists only pad1.
  p1->Connections = {p2, s1};
  p2->Connections = {p1};
  s1->Connections = {p1};

  auto routed = NewTrack(2500, LayerC2);
  routed->Clearance = DefaultClearance;
  // The track runs from pad1 to pad2: its first and last points are the centres of those two pads.
  routed->Routed = 1;
  routed->RoutedFrom = p1;
  routed->RoutedTo = p2;
  AddPoint(*routed, {100000, -100000});
  AddPoint(*routed, {150000, -120000});
  AddPoint(*routed, {200000, -100000});

  auto zone = NewZone(3000, LayerC1);
  zone->Clearance = 6000;
  zone->SetHatched(true);
  zone->SetAutomaticHatchWidth(false);
  zone->SetHatchWidth(1500);
  for (PointF p : {PointF{400000, -400000}, PointF{500000, -400000}, PointF{450000, -500000}}) AddPoint(*zone, p);
  auto maskZone = NewZone(2000, LayerC2);
  maskZone->MaskCutout = 1;
  for (PointF p : {PointF{600000, -400000}, PointF{700000, -400000}, PointF{700000, -500000}, PointF{650000, -550000},
                   PointF{600000, -500000}})
    AddPoint(*maskZone, p);

  auto arc = NewCircle({500000, -300000}, 30000, 25000, LayerS1);
  arc->SetStartAngle(45000);
  arc->SetEndAngle(270000);
  arc->Clearance = DefaultClearance;
  auto disc = NewCircle({550000, -300000}, 20000, 0, LayerC1);
  disc->SetFilled(true);
  disc->Cutout = 1;

  // Text.size() counts bytes, so AddPlaceholderStrokes gives this label one bar per UTF-8 byte.
  // With UTF-8 source that is 17 bars for 12 characters.
  auto label = NewText({50000, -700000}, "Lumvek ÄÖÜ €", 20000, 1, 1, false, false, 45000, LayerS1);
  label->Clearance = DefaultClearance;
  AddPlaceholderStrokes(*label);

  // A component: two pads, an outline track, ID and value texts.
  auto cp1 = NewPad({700000, -200000}, 8000, 4000, FormSquare, LayerC2);
  auto cp2 = NewPad({750000, -200000}, 8000, 4000, FormRectV, LayerC2);
  auto body = NewTrack(1500, LayerS1);
  AddPoint(*body, {690000, -180000});
  AddPoint(*body, {760000, -180000});
  auto id = NewText({690000, -160000}, "R1", 13000, 1, 1, false, false, 0, LayerS1);
  // Only this text carries package, comment and pick-and-place values; DescribeBoard prints those
  // fields only where IsIdText holds.
  id->SetRole(TextRoleId);
  id->Package = "0207/10";
  id->Comment = "Carbon film";
  id->UsePickPlace = 1;
  id->PickPlaceRotation = 90;
  id->PickPlaceOffsetX = 1000;
  id->PickPlaceCentre = 2;
  AddPlaceholderStrokes(*id);
  auto value = NewText({690000, -140000}, "4k7", 13000, 1, 1, false, false, 0, LayerS1);
  value->SetRole(TextRoleValue);
  AddPlaceholderStrokes(*value);
  // All five parts get the same Component value 1, and the two pads are also connected to each
  // other.
  for (Element* e : {cp1.get(), cp2.get(), body.get(), id.get(), value.get()}) e->Component = 1;
  cp1->Connections = {cp2.get()};
  cp2->Connections = {cp1.get()};

  // Nested groups: an inner group of two tracks inside an outer group with a circle.
  auto g1 = NewTrack(1000, LayerS2);
  AddPoint(*g1, {100000, -500000});
  AddPoint(*g1, {150000, -500000});
  auto g2 = NewTrack(1000, LayerS2);
  g2->SetFlatEnds(true, true);
  AddPoint(*g2, {100000, -520000});
  AddPoint(*g2, {150000, -520000});
  auto g3 = NewCircle({200000, -510000}, 10000, 9000, LayerS2);
  // g1 and g2 list group 1 before group 2, and g3 lists only group 2, matching the inner group
  // inside the outer group.
  g1->Groups = {1, 2};
  g2->Groups = {1, 2};
  g3->Groups = {2};

  // A zero-width track on the outline layer whose last point repeats the first, which closes the
  // 1000000 × 800000 board rectangle.
  auto outline = NewTrack(0, LayerO);
  for (PointF p : {PointF{0, 0}, PointF{1000000, 0}, PointF{1000000, -800000}, PointF{0, -800000}, PointF{0, 0}})
    AddPoint(*outline, p);

  // The order of this list fixes the list indices the dump prints for connections and routed ends,
  // from pad1 = 0, pad2 = 1 and smd = 2 to outline = 17.
  for (auto* list : {&pad1, &pad2, &smd, &routed, &zone, &maskZone, &arc, &disc, &label, &cp1, &cp2, &body, &id,
                     &value, &g1, &g2, &g3, &outline})
    l.push_back(std::move(*list));

  auto inner = std::make_unique<Board>();
  inner->Name = "Four layers";
  inner->Settings = NewBoardSettings(500000, 500000, true);
  inner->Settings.Multilayer = 1;
  inner->Settings.Visible = {1, 1, 1, 1, 1, 1, 1};
  inner->Settings.GroundPlane[LayerI1 - 1] = 1;
  inner->Settings.TemplateFile[0] = "/home/user/scan top.jpg";
  inner->Settings.Grid = 25400;
  inner->Settings.Zoom = 0.0025;
  auto via = NewPad({100000, -100000}, 6000, 3000, FormOctagon, LayerC1);
  via->ThroughPlated = 1;
  auto innerTrack = NewTrack(2000, LayerI1);
  AddPoint(*innerTrack, {100000, -100000});
  AddPoint(*innerTrack, {300000, -300000});
  auto innerPad = NewSmdPad({300000, -300000}, 10000, 10000, LayerI2);
  // The via and the inner SMD pad list each other, so the second board also has a connection to
  // dump.
  via->Connections = {innerPad.get()};
  innerPad->Connections = {via.get()};
  inner->Objects.push_back(std::move(via));
  inner->Objects.push_back(std::move(innerTrack));
  inner->Objects.push_back(std::move(innerPad));

  doc.Boards.push_back(std::move(top));
  doc.Boards.push_back(std::move(inner));
  doc.ActiveBoard = 1;
  // The comment holds a CRLF line break, which DescribeDocument prints as it stands.
  doc.Project = {"Test project", "A. Tester", "Workshop", "First line\r\nSecond line"};
  return doc;
}

// Each element appears as the bytes WriteElementBlock writes for it, followed by its strings,
// groups, points and strokes as text. Pointers in Connections and RoutedFrom/RoutedTo become list
// indices through IndexOf, so two boards with the same content give the same text although their
// addresses differ.
std::string DescribeBoard(const Board& board) {
  std::ostringstream o;
  // Two lowercase hex digits per byte; buf holds those two digits and the terminator.
  auto hex = [](const std::vector<uint8_t>& bytes) {
    std::string s;
    char buf[4];
    for (uint8_t b : bytes) {
      std::snprintf(buf, sizeof buf, "%02x", b);
      s += buf;
    }
    return s;
  };
  ByteWriter settings;
  WriteSettingsRecord(settings, board.Settings);
  o << "board \"" << board.Name << "\" settings " << hex(settings.Bytes()) << "\n";
  auto indexOf = [&](const Element* p) { return IndexOf(board.Objects, p); };
  for (size_t i = 0; i < board.Objects.size(); ++i) {
    const Element& e = *board.Objects[i];
    ByteWriter block;
    WriteElementBlock(block, e, false);
    o << i << ": " << hex(block.Bytes()) << " text=\"" << e.Text << "\" name=\"" << e.Name << "\" groups=";
    for (int32_t g : e.Groups) o << g << ",";
    o << " points=";
    for (const auto& p : e.Points) o << p.x << "/" << p.y << ",";
    o << " strokes=" << e.Strokes.size();
    // Each stroke is dumped as its own element block and points, so a change in a text's strokes
    // also shows.
    for (const auto& s : e.Strokes) {
      ByteWriter sb;
      WriteElementBlock(sb, *s, false);
      o << " [" << hex(sb.Bytes()) << ":";
      for (const auto& p : s->Points) o << p.x << "/" << p.y << ",";
      o << "]";
    }
    if (IsIdText(e))
      o << " pp=" << e.PickPlaceOffsetX << "," << e.PickPlaceOffsetY << "," << int(e.PickPlaceCentre) << ","
        << e.PickPlaceRotation << ",\"" << e.Package << "\",\"" << e.Comment << "\"," << int(e.UsePickPlace);
    o << " connections=";
    for (const Element* c : e.Connections) o << indexOf(c) << ",";
    if (e.Routed) o << " routed=" << indexOf(e.RoutedFrom) << "->" << indexOf(e.RoutedTo);
    o << "\n";
  }
  return o.str();
}

std::string DescribeDocument(const LayoutDocument& doc) {
  std::ostringstream o;
  o << "active " << doc.ActiveBoard << " title \"" << doc.Project.Title << "\" author \"" << doc.Project.Author
    << "\" company \"" << doc.Project.Company << "\" comment \"" << doc.Project.Comment << "\"\n";
  for (const auto& b : doc.Boards) o << DescribeBoard(*b);
  return o.str();
}

namespace {
// Every match of pattern in s replaced by what `replace` makes of it.
std::string ReplaceAll(const std::string& s, const std::regex& pattern,
                       const std::function<std::string(const std::smatch&)>& replace) {
  std::string out;
  auto from = s.cbegin();
  for (std::sregex_iterator m(s.begin(), s.end(), pattern), end; m != end; ++m) {
    // Copies the unmatched text between the previous match and this one, then the replacement. The
    // tail after the last match is appended on return.
    out.append(from, (*m)[0].first);
    out += replace(*m);
    from = (*m)[0].second;
  }
  return out.append(from, s.cend());
}
}  // namespace

std::string WithPadIdsAsLineNumbers(const std::string& text) {
  const std::regex padId(",PAD_ID=(-?[0-9]+)"), connection(",CON([0-9]+)=(-?[0-9]+)");
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // Maps each PAD_ID value to the index of the line that holds it. emplace keeps the first line
  // when an id appears twice.
  std::map<std::string, size_t> lineOf;
  for (size_t i = 0; i < lines.size(); ++i)
    if (std::smatch m; std::regex_search(lines[i], m, padId)) lineOf.emplace(m[1].str(), i);
  auto named = [&](const std::string& id) {
    const auto found = lineOf.find(id);
    return found == lineOf.end() ? "?" + id : "#" + std::to_string(found->second);
  };
  std::string out;
  for (const std::string& line : lines) {
    const std::string ids = ReplaceAll(line, padId, [&](const std::smatch& m) { return ",PAD_ID=" + named(m[1]); });
    out += ReplaceAll(ids, connection, [&](const std::smatch& m) { return ",CON" + m[1].str() + "=" + named(m[2]); });
    // Every output line ends in a newline, even when the input's last line had none.
    out += "\n";
  }
  return out;
}

namespace {

// The temporary folder of this test program, removed when the program ends
// unless LUMVEK_KEEP_TEST_FILES is set (to look at what a test wrote).
class TestFolder {
 public:
  // The folder name includes the process id, so test programs running at the same time use
  // separate folders.
  TestFolder() : path_(std::filesystem::temp_directory_path() / ("lumvek-tests-" + std::to_string(::getpid()))) {}
  ~TestFolder() {
    if (std::getenv("LUMVEK_KEEP_TEST_FILES") != nullptr) return;
    std::error_code ignored;
    // remove_all with an error_code does not throw, so a failure to remove the folder at exit is
    // ignored.
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace

std::string TempPath(const std::string& name) {
  // A function-local static, built on the first call and destroyed at program exit.
  // create_directories runs on every call, so a folder removed in the meantime is created again.
  // The same name always yields the same path.
  static const TestFolder folder;
  std::filesystem::create_directories(folder.Path());
  return (folder.Path() / name).string();
}

}  // namespace lumvek::testing
