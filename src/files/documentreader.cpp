/*
 * Turns the bytes of a version 0 to 6 document into boards and then puts them into a
 * LayoutDocument. ReadDocument first checks the magic number with CheckDocumentVersion, then lets
 * DocumentParser read everything into its own Boards, Active and Project through one ByteReader.
 * While reading, each board's elements are upgraded from the old record layouts. Versions 0 to 2
 * hold one board in 16-bit records. Later versions hold a board count, the boards, the active
 * index and, from version 4, the project fields. Only after Parse returns are the boards moved
 * into the document.
 */
#include "files/documentreader.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <unordered_map>

#include "files/bytereader.h"
#include "files/codepage.h"
#include "files/documentwriter.h"
#include "files/listcleaning.h"
#include "files/recordcodec.h"
#include "files/wholefile.h"
#include "geometry/padshapes.h"
#include "model/boardcommands.h"
#include "model/components.h"
#include "model/language.h"
#include "model/rounding.h"

namespace lumvek {

namespace {

// Bounds of counts read from a file; anything larger is a damaged file.
constexpr int64_t kMaxBoards = 10000;
constexpr int64_t kMaxElements = 50'000'000;
constexpr int64_t kMaxPoints = 10'000'000;
constexpr int64_t kMaxGroups = 100'000;
constexpr int64_t kMaxStrokes = 1'000'000;

// Pads and SMD pads: spokes up, right, down and left on the top layer only.
void SetThermalDefaults(Element& e) {
  e.SetSpokeWidthPercent(100);
  e.SetSpokeMasks(DefaultSmdSpokeMask);
  // Marks the thermal fields as set, so that UpgradeVersion5to6 leaves such a pad alone.
  e.ThermalMarker = ThermalMarkerValid;
  e.SetThermal(false);
}

// Old documents knew no hatched zones.
void UpgradeZone(Element& e) {
  e.SetHatched(false);
  e.SetAutomaticHatchWidth(true);
  e.SetHatchWidth(60);
}

// Parse fails on any element this rejects: both the block fields checked by BlockIsFinite and
// every point's x and y must be finite.
bool AllFinite(const Element& e) {
  if (!BlockIsFinite(e)) return false;
  for (const auto& p : e.Points)
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
  return true;
}

// Parses one document into boards of its own.
class DocumentParser {
 public:
  DocumentParser(const std::vector<uint8_t>& bytes, const std::string& fileName)
      : in_(bytes.data(), bytes.size(), fileName) {}

  // These are the results of Parse, read by ReadDocument afterwards. Active is an index into
  // Boards.
  std::vector<BoardPtr> Boards;
  int Active = 0;
  ProjectInfo Project;
  int Version = 0;

  void Parse() {
    // The first four bytes minus the base give the version. CheckDocumentVersion has already
    // limited this to 0..6 before the parser runs.
    Version = static_cast<int>(in_.U32() - DocumentMagicBase);
    if (Version <= 2) {
      ParseVersion0to2();
    } else {
      // The per-board minimum passed to Count is the smallest version 3 board: 31 bytes of name,
      // 482 of settings and a 4-byte element count.
      const size_t count = in_.Count(in_.I32(), kMaxBoards, 31 + 482 + 4, "board count");
      // A zero count is rejected, so Boards always holds at least one board and Active can fall
      // back to 0.
      if (count == 0) in_.Fail("the document holds no board (damaged file)");
      for (size_t i = 0; i < count; ++i) Boards.push_back(ParseBoard());
      Active = in_.I32();
      if (Version == 3) {
        in_.I32();  // a zero point that is not used
        in_.I32();
      } else {
        // From version 4, title, author and company are fixed 101-byte fields.
        Project.Title = ReadShortString(in_.Take(101), ProjectFieldLimit);
        Project.Author = ReadShortString(in_.Take(101), ProjectFieldLimit);
        Project.Company = ReadShortString(in_.Take(101), ProjectFieldLimit);
        // The comment is length-prefixed and stored in code page 1252; it is converted to UTF-8.
        const size_t n = in_.Count(in_.I32(), ProjectCommentLimit, 1, "comment length");
        const uint8_t* p = in_.Take(n);
        Project.Comment = Cp1252ToUtf8(std::string_view(reinterpret_cast<const char*>(p), n));
      }
    }
    // An index outside the boards read becomes 0, for example 5 with two boards, or -1.
    if (Active < 0 || Active >= int(Boards.size())) Active = 0;
  }

 private:
  // ---- Versions 0 to 2: one board, 16-bit records ----
  void ParseVersion0to2() {
    auto board = std::make_unique<Board>();
    board->Name = FirstBoardName();
    board->Settings = NewBoardSettings(DefaultBoardWidth, DefaultBoardHeight, false);
    // Width and height come in old units; they are scaled, then rounded half to even.
    const int32_t width = in_.I32(), height = in_.I32();
    board->Settings.Width = RoundHalfEven(ScaledOldLength(width));
    board->Settings.Height = RoundHalfEven(ScaledOldLength(height));
    // The element count is 16-bit, and each element takes at least its 49-byte record.
    const size_t count = in_.Count(in_.U16(), kMaxElements, 49, "element count");
    for (size_t i = 0; i < count; ++i) board->Objects.push_back(ParseElement0to2());
    // The upgrades run in a fixed order: per-element defaults, component groups (version 1 only),
    // outlines and the layer exchange, circle angles, then list cleaning.
    for (auto& e : board->Objects) UpgradeVersion0to2(*e);
    if (Version == 1) ComponentsToGroups(board->Objects);
    UpgradeVersion0to4(board->Objects);
    CommonUpgrades(board->Objects);
    CleanObjectList(board->Objects);
    board->Settings.ZeroX = 0;
    // Puts the zero point at minus the board height, after the height was scaled.
    board->Settings.ZeroY = -board->Settings.Height;
    Boards.push_back(std::move(board));
  }

  ElementPtr ParseElement0to2() {
    const uint8_t* r = in_.Take(49);
    auto e = NewObject();
    ReadVersion0to2Block(r, *e);
    // Group lists exist only from version 2 on.
    if (Version >= 2) {
      const size_t groups = in_.Count(in_.U16(), kMaxGroups, 2, "group count");
      for (size_t g = 0; g < groups; ++g) e->Groups.push_back(in_.I16());
    }
    if (e->Kind == KindTrack || e->Kind == KindZone) {
      // Only tracks and zones carry points here, as 16-bit integers. ScaleOldUnits below scales
      // them together with the rest of the element.
      const size_t n = in_.Count(in_.U16(), kMaxPoints, 4, "point count");
      e->Points.reserve(n);
      for (size_t k = 0; k < n; ++k) {
        const float x = in_.I16();
        const float y = in_.I16();
        e->Points.push_back({x, y});
      }
    }
    // The solder mask starts on for any pad and off for everything else.
    e->SolderMask = IsAnyPad(*e) ? 1 : 0;
    ScaleOldUnits(*e);
    return e;
  }

  void UpgradeVersion0to2(Element& e) {
    switch (e.Kind) {
      case KindCircle:
        e.SetStartAngle(0);
        e.SetEndAngle(0);
        e.SetFilled(false);
        break;
      case KindZone: UpgradeZone(e); break;
      case KindPad:
        SetThermalDefaults(e);
        e.SetSpokesPerLayer(false);
        break;
      case KindSmdPad: SetThermalDefaults(e); break;
      case KindTrack: e.SetFlatEnds(false, false); break;
      default: break;
    }
    // Clearance, plating and rubber bands are reset for every kind after the kind-specific
    // defaults.
    e.Clearance = DefaultClearance;
    e.ThroughPlated = 0;
    e.Connections.clear();
  }

  // Version 1 components become groups: the elements of one old component
  // get a common new group; component numbers are cleared.
  static void ComponentsToGroups(ElementList& list) {
    // A std::map visits components in ascending number, so new group numbers follow component
    // order.
    std::map<uint16_t, std::vector<Element*>> sets;
    for (auto& e : list)
      if (e->Component != 0) sets[e->Component].push_back(e.get());
    for (auto& e : list) e->Component = 0;
    for (auto& [number, members] : sets) {
      // A component with a single element gets no group, but its number was cleared above all the
      // same.
      if (members.size() < 2) continue;
      // Asked again for each set, after the previous set's group was added, so each set gets its
      // own number.
      const int32_t group = LargestOuterGroup(list) + 1;
      for (Element* e : members) AddGroup(*e, group);
    }
  }

  // ---- Versions 3 to 6: several boards ----
  BoardPtr ParseBoard() {
    auto board = std::make_unique<Board>();
    // The board name is a fixed 31-byte field, trimmed.
    board->Name = TrimmedName(ReadShortString(in_.Take(31), BoardNameLimit));
    board->Settings = ParseSettings();
    // These are the fewest bytes one element record takes in each version, used to check the
    // element count.
    const size_t minElement = Version >= 5 ? 89 : (Version == 4 ? 83 : 78);
    const size_t count = in_.Count(in_.I32(), kMaxElements, minElement, "element count");
    ElementList& list = board->Objects;
    list.reserve(count);
    // Connection and routing records that follow name elements by list index, so every element
    // must be read before them.
    for (size_t i = 0; i < count; ++i) list.push_back(Version >= 5 ? ParseElement5to6() : ParseElement3to4());
    ParseConnections(list);
    if (Version >= 4) ParseRoutedPads(list);
    // The through-plated merge rewrites the pointers set by ParseConnections and ParseRoutedPads,
    // so it must come after both.
    if (Version <= 4) {
      for (auto& e : list) UpgradeVersion3to4(*e);
      MergeThroughPlatedPairs(list);
      UpgradeVersion0to4(list);
    } else {
      for (auto& e : list) UpgradeVersion5to6(*e);
    }
    CommonUpgrades(list);
    // Cleaning comes last, once every upgrade has changed the list.
    CleanObjectList(list);
    return board;
  }

  BoardSettings ParseSettings() {
    if (Version >= 5) {
      // Versions 5 and 6 store one settings record. Version 5 values are then scaled like the
      // older ones, and its zero point is divided by 10.
      BoardSettings s = ReadSettingsRecord(in_.Take(SettingsRecordSize));
      if (Version == 5) {
        ScaleOldSettings(s);
        s.ZeroX /= 10;
        s.ZeroY /= 10;
      }
      return SaneView(s);
    }
    // Version 3 settings take 482 bytes. Version 4 adds two 32-bit zero-point fields at offsets
    // 482 and 486.
    const uint8_t* r = in_.Take(Version == 3 ? 482 : 490);
    BoardSettings s;
    s.Width = FieldAt<int32_t>(r, 4);
    s.Height = FieldAt<int32_t>(r, 8);
    s.GroundPlane = {};
    // The ground-plane flags are indexed by layer minus one.
    s.GroundPlane[LayerC1 - 1] = r[12];
    s.GroundPlane[LayerC2 - 1] = r[13];
    s.Grid = FieldAt<double>(r, 14);
    s.Zoom = FieldAt<double>(r, 22);
    s.ScrollX = FieldAt<int32_t>(r, 30);
    s.ScrollY = FieldAt<int32_t>(r, 34);
    s.ActiveLayer = FieldAt<int32_t>(r, 38);
    s.TemplateShown = {r[46], r[47]};
    s.TemplateFile[0] = ReadShortString(r + 48, TemplateFileLimit);
    s.TemplateFile[1] = ReadShortString(r + 249, TemplateFileLimit);
    for (int t = 0; t < 2; ++t) {
      s.TemplateDpi[t] = FieldAt<int32_t>(r, 450 + 4 * t);
      s.TemplateOffsetX[t] = FieldAt<int32_t>(r, 458 + 4 * t);
      s.TemplateOffsetY[t] = FieldAt<int32_t>(r, 466 + 4 * t);
      s.TemplateColour[t] = FieldAt<int32_t>(r, 474 + 4 * t);
    }
    s.Multilayer = 0;
    if (Version == 3) {
      // Version 3 has no visibility bytes, so all seven layers start visible. ReadDocument resets
      // I1 and I2 afterwards in any case.
      s.Visible = {1, 1, 1, 1, 1, 1, 1};
      s.ZeroX = 0;
      s.ZeroY = 0;
      // The ground planes follow the exchange of C1 and C2.
      std::swap(s.GroundPlane[LayerC1 - 1], s.GroundPlane[LayerC2 - 1]);
    } else {
      // Bytes 42 to 45 give the first four layers; the last three start visible.
      s.Visible = {r[42], r[43], r[44], r[45], 1, 1, 1};
      s.ZeroX = FieldAt<int32_t>(r, 482) / 10;
      s.ZeroY = FieldAt<int32_t>(r, 486) / 10;
    }
    ScaleOldSettings(s);
    return SaneView(s);
  }

  // Scales grid and zoom by 100 in opposite directions: a stored grid of 0.5 becomes 50, and a
  // stored zoom of 200 becomes 2.
  static void ScaleOldSettings(BoardSettings& s) {
    s.Width = RoundHalfEven(ScaledOldLength(s.Width));
    s.Height = RoundHalfEven(ScaledOldLength(s.Height));
    s.Grid *= 100.0;
    s.Zoom /= 100.0;
  }

  // Grid and zoom the view can work with, whatever a damaged file says.
  static BoardSettings SaneView(BoardSettings s) {
    // A NaN, zero, negative or too large value takes the default of a fresh BoardSettings. For
    // example, a grid of 0 or a zoom of 5000 falls back.
    if (!std::isfinite(s.Grid) || s.Grid <= 0 || s.Grid > 1e8) s.Grid = BoardSettings{}.Grid;
    if (!std::isfinite(s.Zoom) || s.Zoom <= 0 || s.Zoom > 1e3) s.Zoom = BoardSettings{}.Zoom;
    return s;
  }

  ElementPtr ParseElement5to6() {
    auto e = NewObject();
    ReadElementBlock(in_.Take(ElementBlockSize), *e);
    if (Version == 5) {
      // Version 5 records have these two fields cleared.
      e->Component = 0;
      e->MaskCutout = 0;
    }
    e->Text = ReadStr8(in_);
    e->Name = ReadStr8(in_);
    ReadGroups32(*e);
    // A selection is never restored from a file.
    e->Selected = 0;
    if (HasPoints(e->Kind)) {
      int64_t n = in_.I32();
      if (Version == 6 && e->Kind == KindZone && e->MaskCutout && (e->Layer == LayerC1 || e->Layer == LayerC2)) --n;
      ReadFloatPoints(*e, n);
    }
    if (e->Kind == KindText) {
      // Each stroke takes at least one block plus its 4-byte point count.
      const size_t strokes = in_.Count(in_.I32(), kMaxStrokes, ElementBlockSize + 4, "stroke count");
      e->Strokes.reserve(strokes);
      for (size_t s = 0; s < strokes; ++s) {
        auto stroke = NewObject();
        ReadElementBlock(in_.Take(ElementBlockSize), *stroke);
        stroke->Selected = 0;
        ReadFloatPoints(*stroke, in_.I32());
        e->Strokes.push_back(std::move(stroke));
      }
      // The file keeps whole degrees, while the element keeps thousandths: 90 becomes 90000,
      // clamped to the 32-bit range.
      e->SetTextRotation(ClampToInt32(int64_t(e->TextRotation()) * 1000));  // whole degrees in the file
    }
    // Only version 6 ID texts carry pick-and-place data, after their strokes.
    if (Version == 6 && IsIdText(*e)) {
      e->PickPlaceOffsetX = in_.F32();
      e->PickPlaceOffsetY = in_.F32();
      e->PickPlaceCentre = in_.U8();
      e->PickPlaceRotation = in_.F64();
      // A non-finite rotation becomes 0 instead of failing the read.
      if (!std::isfinite(e->PickPlaceRotation)) e->PickPlaceRotation = 0;
      e->Package = ReadStr8(in_);
      e->Comment = ReadStr8(in_);
      e->UsePickPlace = in_.U8();
    }
    if (Version == 5) ScaleOldUnits(*e);
    // Points of version 5 are scaled without a check and can become infinite;
    // such an element could not be saved and read again.
    if (!AllFinite(*e))
      in_.Fail("element " + std::to_string(elementNumber_) + " holds an invalid number (damaged file)");
    // This counts elements across all boards of the document, and only for the error message
    // above.
    ++elementNumber_;
    return e;
  }

  ElementPtr ParseElement3to4() {
    // Version 4 element records are one byte longer.
    const size_t size = Version == 3 ? 74 : 75;
    const uint8_t* r = in_.Take(size);
    auto e = NewObject();
    ReadVersion3to4Block(r, Version, *e);
    if (Version == 4) e->Text = ReadStr8(in_);
    e->SolderMask = IsAnyPad(*e) ? 1 : 0;
    ReadGroups32(*e);
    // Points are 32-bit integers, turned into floats.
    if (e->Kind == KindTrack || e->Kind == KindZone) ReadIntPoints(*e, in_.I32());
    if (Version == 4 && e->Kind == KindText) {
      // Each stroke is a 75-byte record followed by a 4-byte point count.
      const size_t strokes = in_.Count(in_.I32(), kMaxStrokes, 75 + 4, "stroke count");
      for (size_t s = 0; s < strokes; ++s) {
        const uint8_t* sr = in_.Take(75);
        auto stroke = NewObject();
        // Only kind, position, line width, layer and clearance are taken from a stroke record.
        stroke->Kind = sr[0];
        stroke->X = static_cast<float>(FieldAt<int32_t>(sr, 1));
        stroke->Y = static_cast<float>(FieldAt<int32_t>(sr, 5));
        stroke->SetLineWidth(FieldAt<int32_t>(sr, 17));
        stroke->Layer = sr[22];
        stroke->SetFlatEnds(false, false);
        stroke->Clearance = FieldAt<int32_t>(sr, 41);
        ReadIntPoints(*stroke, in_.I32());
        e->Strokes.push_back(std::move(stroke));
      }
    }
    // A pad names its partner on the other side by list index; MergeThroughPlatedPairs resolves it
    // after all elements are read.
    if (e->Kind == KindPad) e->PartnerIndex = in_.I32();
    ScaleOldUnits(*e);
    return e;
  }

  void ReadGroups32(Element& e) {
    const size_t n = in_.Count(in_.I32(), kMaxGroups, 4, "group count");
    e.Groups.resize(n);
    for (size_t g = 0; g < n; ++g) e.Groups[g] = in_.I32();
  }

  void ReadFloatPoints(Element& e, int64_t count) {
    // Each point is two 4-byte floats, x then y.
    const size_t n = in_.Count(count, kMaxPoints, 8, "point count");
    e.Points.resize(n);
    for (size_t k = 0; k < n; ++k) {
      e.Points[k].x = in_.F32();
      e.Points[k].y = in_.F32();
    }
  }

  void ReadIntPoints(Element& e, int64_t count) {
    const size_t n = in_.Count(count, kMaxPoints, 8, "point count");
    e.Points.resize(n);
    for (size_t k = 0; k < n; ++k) {
      e.Points[k].x = static_cast<float>(in_.I32());
      e.Points[k].y = static_cast<float>(in_.I32());
    }
  }

  // Rubber-band partners as list indices. Version 3 stores them for pads only.
  void ParseConnections(ElementList& list) {
    std::vector<std::pair<size_t, size_t>> entries;  // (element, partner) as read
    for (size_t i = 0; i < list.size(); ++i) {
      Element& e = *list[i];
      // Version 3 stores a connection count only for pads of KindPad; later versions store one for
      // every kind of pad. Other elements have no entry here.
      const bool stored = Version == 3 ? e.Kind == KindPad : IsAnyPad(e);
      if (!stored) continue;
      // The cap allows more entries than the list holds, since each entry is still checked on its
      // own.
      const size_t n = in_.Count(in_.I32(), int64_t(list.size()) + 1000, 4, "connection count");
      for (size_t k = 0; k < n; ++k) {
        const int32_t j = in_.I32();
        // Indices below 0 are skipped; so are those that cannot be partners.
        if (j < 0 || size_t(j) >= list.size() || size_t(j) == i || !IsAnyPad(*list[j])) continue;
        Element* partner = list[j].get();
        // A partner listed twice is read but added once.
        if (std::find(e.Connections.begin(), e.Connections.end(), partner) == e.Connections.end()) {
          e.Connections.push_back(partner);
          entries.emplace_back(i, size_t(j));
        }
      }
    }
    // A band is kept at both ends; a file that lists it at one end only gets
    // the other entry appended, so that removing the band later leaves nothing
    // behind.
    std::sort(entries.begin(), entries.end());
    // Example: pad 2 lists pad 5, but pad 5 lists nothing. The pair (2,5) has no (5,2), so pad 5
    // gets pad 2 appended. binary_search relies on the sort above.
    for (const auto& [i, j] : entries)
      if (!std::binary_search(entries.begin(), entries.end(), std::make_pair(j, i)))
        list[j]->Connections.push_back(list[i].get());
  }

  void ParseRoutedPads(ElementList& list) {
    // An index that is out of range or names no pad gives a null end rather than a failure.
    auto pad = [&](int32_t j) -> Element* {
      if (j < 0 || size_t(j) >= list.size() || !IsAnyPad(*list[j])) return nullptr;
      return list[j].get();
    };
    for (auto& e : list) {
      // Only routed tracks carry the two 32-bit pad indices, read in list order.
      if (e->Kind != KindTrack || !e->Routed) continue;
      const int32_t from = in_.I32(), to = in_.I32();
      e->RoutedFrom = pad(from);
      e->RoutedTo = pad(to);
    }
  }

  // ---- Upgrades ----
  void UpgradeVersion3to4(Element& e) {
    switch (e.Kind) {
      case KindZone: UpgradeZone(e); break;
      case KindPad:
        SetThermalDefaults(e);
        e.SetSpokesPerLayer(false);
        break;
      case KindSmdPad: SetThermalDefaults(e); break;
      case KindTrack: e.SetFlatEnds(false, false); break;
      case KindText:
        // The rotation was converted with the record (ReadVersion3to4Block).
        if (Version == 4) {
          e.SetRole(TextRolePlain);
          e.SetTextVisible(true);
          for (auto& s : e.Strokes) s->SetFlatEnds(false, false);
        }
        break;
      default: break;
    }
  }

  void UpgradeVersion5to6(Element& e) {
    if (Version == 5) {
      if (e.Kind == KindText) {
        e.SetRole(TextRolePlain);
        e.SetTextVisible(true);
      } else if (e.Kind == KindPad) {
        e.SetSpokesPerLayer(false);
      } else if (e.Kind == KindTrack) {
        e.SetFlatEnds(false, false);
      }
    }
    // In either version, a pad whose thermal marker is not valid gets the defaults; pads already
    // marked keep their settings.
    if (IsAnyPad(e) && e.ThermalMarker != ThermalMarkerValid) SetThermalDefaults(e);
  }

  // Versions 3 and 4 stored a through-plated pad as two pads, one per side,
  // that name each other; they become one through-plated pad.
  static void MergeThroughPlatedPairs(ElementList& list) {
    // marked flags the partners to be removed. survivorOf maps each removed pad to the pad kept in
    // its place.
    std::vector<char> marked(list.size(), 0);
    std::unordered_map<Element*, Element*> survivorOf;
    for (size_t i = 0; i < list.size(); ++i) {
      Element& pad = *list[i];
      if (pad.Kind != KindPad || marked[i]) continue;
      const int32_t p = pad.PartnerIndex;
      // An index that is out of range, names the pad itself or names an already marked pad is
      // skipped, so each pair merges only once.
      if (p < 0 || size_t(p) >= list.size() || size_t(p) == i || marked[p]) continue;
      Element& partner = *list[p];
      // Both pads must name each other: pad 3 naming pad 7 merges only if pad 7 names pad 3.
      if (partner.Kind != KindPad || partner.PartnerIndex != int32_t(i)) continue;
      // The pad with the lower index is reached first, so it is the one that survives and becomes
      // through-plated.
      pad.ThroughPlated = 1;
      marked[p] = 1;
      survivorOf[&partner] = &pad;
    }
    if (survivorOf.empty()) return;
    auto survivor = [&](Element* e) {
      auto it = survivorOf.find(e);
      return it == survivorOf.end() ? e : it->second;
    };
    // The survivor takes over the removed pad's rubber bands; the next loop drops duplicates and
    // links to itself.
    for (auto& [gone, keeper] : survivorOf)
      for (Element* c : gone->Connections) keeper->Connections.push_back(c);
    for (auto& e : list) {
      // Removed pads are skipped, since they are about to be deleted.
      if (survivorOf.count(e.get())) continue;
      std::vector<Element*> connections;
      for (Element* c : e->Connections) {
        // A link to a removed pad is redirected to its survivor. A link that now points at the
        // element itself is dropped.
        Element* s = survivor(c);
        if (s != e.get() && std::find(connections.begin(), connections.end(), s) == connections.end())
          connections.push_back(s);
      }
      e->Connections = std::move(connections);
      e->RoutedFrom = e->RoutedFrom ? survivor(e->RoutedFrom) : nullptr;
      e->RoutedTo = e->RoutedTo ? survivor(e->RoutedTo) : nullptr;
    }
    size_t index = 0;
    // The predicate advances index on each call, so marked lines up only if RemoveObjects tests
    // each element once, first to last.
    RemoveObjects(list, [&](const Element&) { return marked[index++] != 0; });
  }

  // Versions 0 to 4: SMD corners and pad outlines from centre, size and form;
  // legacy lines become tracks. Versions 0 to 3: C1 and C2 are exchanged.
  void UpgradeVersion0to4(ElementList& list) {
    for (auto& slot : list) {
      Element& e = *slot;
      if (e.Kind == KindSmdPad) {
        // The outline points are rebuilt from centre and size, replacing any points that were
        // read.
        e.Points = SmdCorners({e.X, e.Y}, e.SmdSizeX(), e.SmdSizeY());
      } else if (e.Kind == KindPad) {
        e.Points = PadShapePoints({e.X, e.Y}, e.OuterRadius(), e.Shape(), 0);
      } else if (e.Kind == KindLegacyLine) {
        // A legacy line becomes a two-point track with the same width, layer, clearance, component
        // and groups.
        auto track = NewTrack(e.LineWidth(), e.Layer);
        track->Clearance = e.Clearance;
        track->Component = e.Component;
        track->Groups = e.Groups;
        AddPoint(*track, {e.X, e.Y});
        AddPoint(*track, e.LegacyLineEnd());
        slot = std::move(track);  // nothing refers to a line, so replacing it in place is safe
      }
    }
    // Versions 0 to 3 exchange C1 and C2; ReadOutcome.LayerSwapWarning tells the user.
    if (Version <= 3)
      for (auto& e : list) {
        if (e->Layer == LayerC1)
          e->Layer = LayerC2;
        else if (e->Layer == LayerC2)
          e->Layer = LayerC1;
      }
  }

  static void CommonUpgrades(ElementList& list) {
    for (auto& e : list)
      if (e->Kind == KindCircle && e->StartAngle() < 1000 && e->EndAngle() < 1000) {
        e->SetStartAngle(ClampToInt32(int64_t(e->StartAngle()) * 1000));
        e->SetEndAngle(ClampToInt32(int64_t(e->EndAngle()) * 1000));
      }
  }

  ByteReader in_;
  size_t elementNumber_ = 0;
};

}  // namespace

std::string LayerSwapWarningMessage() {
  return Tr({"Dieses Layout wurde mit einer älteren Version erstellt.\r\rDie Elemente der Kupferlagen K1 und K2 "
             "werden\rwegen der neuen Lagenstruktur vertauscht.",
             "This layout was created with an older version.\r\rThe elements of the copper layers C1 and C2 will "
             "be exchanged\rbecause of the new layer structure.",
             "Ce tracé a été crée avec une ancienne version.\r\rLes éléments des couches cuivres C1 et C2 seront "
             "interchangés\ren raison de la nouvelle structure des couches."});
}

VersionCheck CheckDocumentVersion(const std::string& fileName, const uint8_t* data, size_t size) {
  VersionCheck check;
  const auto notADocument = [&] {
    check.Status = VersionStatus::NotADocument;
    check.Message = "\"" + fileName + "\"" +
                    Tr({" ist keine Lumvek-Datei.", " is not a Lumvek file.", " n´est pas un fichier Lumvek."});
    return check;
  };
  // Fewer than four bytes cannot hold the magic number.
  if (size < 4) return notADocument();
  const uint32_t magic = FieldAt<uint32_t>(data, 0);
  // Checking against the base first keeps the subtraction below from wrapping around.
  if (magic < DocumentMagicBase) return notADocument();
  const uint32_t d = magic - DocumentMagicBase;
  // A d of 0 to 6 is readable, 7 to 11 counts as a newer version, and anything larger counts as
  // not a document.
  if (d <= 6) {
    check.Status = VersionStatus::Ok;
    check.Version = int(d);
    return check;
  }
  if (d <= 11) {
    check.Status = VersionStatus::Newer;
    check.Version = int(d);
    check.Message = "\"" + fileName + "\"" +
                    Tr({" wurde mit einer neueren Version von Lumvek erstellt (Version ",
                        " was created with a newer version of Lumvek (Version ",
                        " a été crée avec une version plus récente de Lumvek (Version "}) +
                    std::to_string(d) + ").\r\r" +
                    Tr({"Ihre Version von Lumvek kann diese Datei nicht öffnen.",
                        "Your version of Lumvek cannot open this file.",
                        "Votre version de Lumvek n’est pas capable d’ouvrir ce fichier."});
    return check;
  }
  return notADocument();
}

ReadOutcome ReadDocument(LayoutDocument& doc, const std::vector<uint8_t>& bytes, const std::string& fileName,
                         bool insert) {
  const VersionCheck check = CheckDocumentVersion(fileName, bytes.data(), bytes.size());
  // Newer files and non-documents throw before any parsing, with the message built above.
  if (check.Status != VersionStatus::Ok) throw FileError(fileName, check.Message);

  DocumentParser parser(bytes, fileName);
  // A failure while parsing leaves this function before doc is touched.
  parser.Parse();

  for (auto& board : parser.Boards) {
    NormaliseAfterReading(board->Objects);
    // The inner layers are shown exactly when the board is multilayer, whatever the file stored.
    const uint8_t inner = board->Settings.Multilayer ? 1 : 0;
    board->Settings.Visible[LayerI1 - 1] = inner;
    board->Settings.Visible[LayerI2 - 1] = inner;
  }

  ReadOutcome outcome;
  outcome.Version = parser.Version;
  outcome.LayerSwapWarning = parser.Version <= 3;
  outcome.FitView = parser.Version <= 2;
  outcome.BoardsAdded = int(parser.Boards.size());

  // Everything was read: only now is the document changed.
  if (insert) {
    for (auto& board : parser.Boards) doc.Boards.push_back(std::move(board));
    // With insert, the last inserted board becomes active, while the file name and project stay as
    // they were.
    doc.ActiveBoard = int(doc.Boards.size()) - 1;
    doc.Modified = true;
  } else {
    doc.Boards = std::move(parser.Boards);
    doc.ActiveBoard = parser.Active;
    doc.Project = parser.Project;
    doc.FileName = fileName;
    doc.Modified = false;
  }
  // Only the active board is renumbered, once the boards are in the document.
  if (Board* active = doc.Active()) RenumberGroupsAndComponents(active->Objects);
  return outcome;
}

ReadOutcome ReadDocumentFile(LayoutDocument& doc, const std::string& path, bool insert) {
  return ReadDocument(doc, ReadWholeFile(path), path, insert);
}

}  // namespace lumvek
