/*
 * Assembles small documents byte by byte in the old layouts. Versions 0 to 2 hold one board of
 * fixed 49-byte records with 16-bit fields. Versions 3 and 4 hold two boards with 74- or 75-byte
 * records, a fixed settings block, pad partners, connection lists and, in version 4, stroke texts
 * and routed tracks. Version 5 builds today's elements and writes them with the version-6 element
 * and settings writers, but with hand-written indices for connections. Each layout starts from a
 * fixed element list, so the output is the same on every call.
 */
#include "tools/legacydocuments.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "files/bytewriter.h"
#include "files/documentwriter.h"
#include "files/recordcodec.h"
#include "geometry/padshapes.h"
#include "model/element.h"

namespace lumvek {

namespace {

// One element as the old formats describe it; lengths in old units (100 units
// each). Size1, Size2, Int1, Int2, Form and Flag1 to Flag3 are the record's
// kind-dependent numbers in record order: a pad's outer and drill radius, a
// circle's end and start angle, a text's rotation code and so on, as the
// reader (ReadVersion0to2Block, ReadVersion3to4Block) takes them.
struct OldElement {
  uint8_t Kind = 0;
  int32_t X = 0, Y = 0, Size1 = 0, Size2 = 0, Int1 = 0, Int2 = 0;
  uint8_t Layer = 0, Form = 0, Flag1 = 0, Flag2 = 0, Flag3 = 0, Routed = 0, Cutout = 0;
  uint16_t Component = 0;
  // Written only into version 3 and 4 records; every element keeps 400 unless changed.
  int32_t Clearance = 400;
  std::string Text;
  std::vector<int32_t> Groups;
  std::vector<std::pair<int32_t, int32_t>> Points;
  std::vector<OldElement> Strokes;   // version 4 texts
  int32_t Partner = -1;              // versions 3 and 4: the other half of a through-plated pad
  std::vector<int32_t> Connections;  // list indices
  // List indices of the two pads that a routed track joins. They are written only in version 4,
  // and only for tracks whose Routed is set.
  std::pair<int32_t, int32_t> RoutedPads{-1, -1};
};

// Fills only the fields every kind uses; sizeA, sizeB and intA go to Size1, Size2 and Int1, and
// the rest keep their defaults.
OldElement Old(uint8_t kind, int layer, int32_t x, int32_t y, int32_t sizeA = 0, int32_t sizeB = 0, int32_t intA = 0) {
  OldElement e;
  e.Kind = kind;
  e.Layer = static_cast<uint8_t>(layer);
  e.X = x;
  e.Y = y;
  e.Size1 = sizeA;
  e.Size2 = sizeB;
  e.Int1 = intA;
  return e;
}

// The width goes into Int1 and the position stays 0, 0; the geometry lives in the points alone.
OldElement OldPolyline(uint8_t kind, int layer, int32_t width, std::vector<std::pair<int32_t, int32_t>> points) {
  OldElement e = Old(kind, layer, 0, 0, 0, 0, width);
  e.Points = std::move(points);
  return e;
}

// Writes a length byte followed by at most capacity characters, so the field must hold capacity +
// 1 bytes. For example, "OLD TEXT" becomes the length byte 8 followed by its 8 characters; the
// caller's zeroed buffer supplies the rest.
void ShortString(uint8_t* field, const std::string& ascii, size_t capacity) {
  const size_t n = std::min(ascii.size(), capacity);
  field[0] = static_cast<uint8_t>(n);
  std::copy(ascii.begin(), ascii.begin() + static_cast<std::ptrdiff_t>(n), field + 1);
}

// Keeps the low 16 bits in two's complement: -5000 becomes 0xEC78. Values outside the int16 range
// wrap.
void I16(ByteWriter& out, int32_t v) { out.U16(static_cast<uint16_t>(static_cast<int16_t>(v))); }

// ---- Versions 0 to 2: one board, 49-byte records with 16-bit fields ----

std::vector<OldElement> ElementsOfVersion0to2(int version) {
  // The element order is fixed, because the version branches below refer to entries by index.
  std::vector<OldElement> list;
  OldElement pad = Old(KindPad, LayerC2, 5000, -5000, 900, 400);
  pad.Form = FormRound;
  list.push_back(pad);
  OldElement square = Old(KindPad, LayerC2, 7540, -5000, 900, 400);
  square.Form = FormSquare;
  list.push_back(square);
  list.push_back(Old(KindSmdPad, LayerC1, 12000, -5000, 1500, 800));
  list.push_back(Old(KindLegacyLine, LayerS1, 2000, -15000, 12000, -15000, 250));
  OldElement text = Old(KindLegacyText, LayerS1, 3000, -2000, 0, 0, -12);
  text.Text = "OLD TEXT";
  list.push_back(text);
  list.push_back(OldPolyline(KindTrack, LayerC1, 400, {{5000, -5000}, {8000, -8000}, {12000, -8000}}));
  list.push_back(OldPolyline(KindZone, LayerC2, 200, {{15000, -12000}, {25000, -12000}, {25000, -18000}, {15000, -18000}}));
  list.push_back(Old(KindCircle, LayerS1, 20000, -6000, 2000, 1800, 90));
  // Entries 0, 1 and 3 (both pads and the legacy line) share component 1.
  if (version == 1) {  // an old component: becomes a group
    list[0].Component = 1;
    list[1].Component = 1;
    list[3].Component = 1;
  }
  // The track and the zone sit in groups 1 and 2, and the circle only in group 2.
  if (version == 2) {  // nested groups
    list[5].Groups = {1, 2};
    list[6].Groups = {1, 2};
    list[7].Groups = {2};
  }
  return list;
}

std::vector<uint8_t> Version0to2(int version) {
  ByteWriter out;
  // The header is the magic plus the version, then width and height as 32-bit numbers, then a
  // 16-bit element count.
  out.U32(DocumentMagicBase + static_cast<uint32_t>(version));
  out.I32(30000);  // width: 300 mm in old units
  out.I32(20000);  // height
  const auto list = ElementsOfVersion0to2(version);
  out.U16(static_cast<uint16_t>(list.size()));
  for (const auto& e : list) {
    // Record layout: kind at 0; X, Y, Size1, Size2 and Int1 as 16-bit pairs at 1 to 10; layer at
    // 12; form at 13; text at 14 to 29; component at 34; Int2 at 37. All other bytes stay zero.
    uint8_t r[49] = {};
    r[0] = e.Kind;
    // Stores each value little-endian, so -5000 gives 0x78 at the offset and 0xEC after it.
    auto put16 = [&](size_t at, int32_t v) {
      const auto u = static_cast<uint16_t>(static_cast<int16_t>(v));
      r[at] = static_cast<uint8_t>(u & 0xFF);
      r[at + 1] = static_cast<uint8_t>(u >> 8);
    };
    put16(1, e.X);
    put16(3, e.Y);
    put16(5, e.Size1);
    put16(7, e.Size2);
    put16(9, e.Int1);
    r[12] = e.Layer;
    r[13] = e.Form;
    ShortString(r + 14, e.Text, 15);
    put16(34, e.Component);
    put16(37, e.Int2);
    out.Raw(r, sizeof r);
    // Only version 2 follows each record with a group list.
    if (version >= 2) {
      out.U16(static_cast<uint16_t>(e.Groups.size()));
      for (int32_t g : e.Groups) I16(out, g);
    }
    // Only tracks and zones carry points, each coordinate as a 16-bit value.
    if (e.Kind == KindTrack || e.Kind == KindZone) {
      out.U16(static_cast<uint16_t>(e.Points.size()));
      for (auto [x, y] : e.Points) {
        I16(out, x);
        I16(out, y);
      }
    }
  }
  return std::move(out.Bytes());
}

// ---- Versions 3 and 4: several boards, 74- or 75-byte records ----

// Pads 0 and 1 are the two halves of one through-plated pad; pad 2 is
// connected to both halves, so the merged pad carries both connections.
std::vector<OldElement> ElementsOfVersion3to4(int version) {
  std::vector<OldElement> list;
  OldElement top = Old(KindPad, LayerC1, 5000, -5000, 900, 400);
  top.Form = FormOctagon;
  top.Partner = 1;
  top.Connections = {2};
  // The copy also takes over Connections {2}, so both halves list pad 2; Partner makes the two
  // halves name each other by index.
  OldElement bottom = top;
  bottom.Layer = LayerC2;
  bottom.Partner = 0;
  OldElement single = Old(KindPad, LayerC2, 10000, -5000, 800, 400);
  single.Form = FormRectV;
  single.Connections = {0, 1};
  list.push_back(top);
  list.push_back(bottom);
  list.push_back(single);
  OldElement smd = Old(KindSmdPad, LayerC1, 15000, -5000, 1500, 800);
  list.push_back(smd);
  list.push_back(OldPolyline(KindTrack, LayerC1, 400, {{5000, -5000}, {10000, -9000}, {15000, -5000}}));
  OldElement zone = OldPolyline(KindZone, LayerC2, 200, {{2000, -12000}, {12000, -12000}, {7000, -18000}});
  // Only version 4 can store the cut-out, because in the version-3 record byte 56 holds Flag1.
  zone.Cutout = version == 4 ? 1 : 0;
  list.push_back(zone);
  OldElement arc = Old(KindCircle, LayerS1, 20000, -12000, 2500, 2200, 180);
  arc.Int2 = 0;
  list.push_back(arc);
  list.push_back(Old(KindLegacyLine, LayerS1, 1000, -1000, 29000, -1000, 200));
  // The groups go to the track (4), the zone (5) and the arc (6).
  list[4].Groups = {1, 2};
  list[5].Groups = {1, 2};
  list[6].Groups = {2};
  if (version == 3) {
    OldElement text = Old(KindLegacyText, LayerS1, 3000, -19000, 0, 0, -10);
    text.Text = "V3 TEXT";
    list.push_back(text);
  } else {
    // A stroke text turned by 90° (rotation code 1), and a routed track from
    // the through-plated pad to the SMD pad.
    OldElement text = Old(KindText, LayerS1, 22000, -18000, 1500, 1, 1);
    text.Int2 = 1;
    text.Flag2 = 1;
    text.Text = "V4";
    // Two vertical strokes, 1500 apart and 1500 long, both starting at the text's Y.
    for (int k = 0; k < 2; ++k)
      text.Strokes.push_back(OldPolyline(KindTrack, LayerS1, 150, {{22000 + 1500 * k, -18000}, {22000 + 1500 * k, -16500}}));
    list.push_back(text);
    OldElement routed = OldPolyline(KindTrack, LayerC2, 300, {{5000, -5000}, {15000, -5000}});
    routed.Routed = 1;
    routed.RoutedPads = {0, 3};
    list.push_back(routed);
    // Version 4 also stores the connection lists of SMD pads, so SMD pad 3 and pad 2 are linked
    // both ways.
    list[3].Connections = {2};
    list[2].Connections.push_back(3);
  }
  return list;
}

void WriteRecord3to4(ByteWriter& out, const OldElement& e, int version) {
  // The buffer is sized for version 4; a version-3 record uses only its first 74 bytes.
  uint8_t r[75] = {};
  // Writes the four bytes little-endian, lowest byte first.
  auto put32 = [&](size_t at, int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    for (int k = 0; k < 4; ++k) r[at + k] = static_cast<uint8_t>(u >> (8 * k));
  };
  r[0] = e.Kind;
  put32(1, e.X);
  put32(5, e.Y);
  put32(9, e.Size1);
  put32(13, e.Size2);
  put32(17, e.Int1);
  r[22] = e.Layer;
  r[23] = e.Form;
  if (version == 3) {
    // In version 3 the text sits inside the record at 24 to 39, followed by Int2 at 47, Flag1 at
    // 56 and the clearance at 57 to 60.
    ShortString(r + 24, e.Text, 15);
    put32(47, e.Int2);
    r[56] = e.Flag1;
    put32(57, e.Clearance);
    out.Raw(r, 74);
  } else {
    // Version 4 has no text in the record; it is written after the record with WriteStr8, and the
    // later fields move forward.
    put32(31, e.Int2);
    r[40] = e.Flag1;
    put32(41, e.Clearance);
    r[53] = e.Routed;
    r[54] = e.Flag2;
    r[55] = e.Flag3;
    r[56] = e.Cutout;
    out.Raw(r, 75);
  }
}

void WriteIntPoints(ByteWriter& out, const OldElement& e) {
  // A 32-bit count followed by 32-bit x and y for each point.
  out.I32(static_cast<int32_t>(e.Points.size()));
  for (auto [x, y] : e.Points) {
    out.I32(x);
    out.I32(y);
  }
}

void WriteSettings3to4(ByteWriter& out, int version, int32_t width, int32_t height, bool groundPlaneC1) {
  // Block layout: width and height at 4 and 8; the two ground-plane switches at 12 and 13, exactly
  // one of them set; the 28-byte view at 14 to 41; the visibility bytes at 42 to 45 (version 4
  // only); the template flag at 46; the template file at 48 to 248; the 32-byte tail at 450 to
  // 481. Version 4 adds 8 more bytes, giving 482 or 490 bytes in all.
  uint8_t r[490] = {};
  ByteWriter numbers;
  numbers.I32(width);
  numbers.I32(height);
  std::copy(numbers.Bytes().begin(), numbers.Bytes().end(), r + 4);
  r[12] = groundPlaneC1 ? 1 : 0;
  r[13] = groundPlaneC1 ? 0 : 1;
  ByteWriter view;
  view.F64(127);   // grid, old units
  view.F64(0.1);   // zoom, pixels per old unit
  view.I32(0);     // scroll x
  view.I32(0);     // scroll y
  view.I32(LayerC1);
  std::copy(view.Bytes().begin(), view.Bytes().end(), r + 14);
  if (version == 4) {
    r[42] = 1;  // visibility of C1, S1, C2, S2
    r[43] = 1;
    r[44] = 0;
    r[45] = 1;
  }
  r[46] = 1;  // template 1 shown
  ShortString(r + 48, "scan.bmp", 200);
  ByteWriter tail;
  for (int32_t v : {300, 300, 0, 0, 0, 0, 0x00FF00, 0x0000FF}) tail.I32(v);  // dpi, offsets, colours
  if (version == 4) {
    tail.I32(0);        // zero point, stored ×10
    tail.I32(-20000000);
  }
  std::copy(tail.Bytes().begin(), tail.Bytes().end(), r + 450);
  out.Raw(r, version == 3 ? 482 : 490);
}

void WriteBoard3to4(ByteWriter& out, int version, const std::string& name, bool groundPlaneC1) {
  uint8_t field[31] = {};
  // The field is 31 bytes with a capacity of 30, so "Old board" is stored as 10 characters
  // including the trailing space.
  ShortString(field, name + " ", 30);  // stored as the tab caption
  out.Raw(field, sizeof field);
  WriteSettings3to4(out, version, 30000, 20000, groundPlaneC1);
  const auto list = ElementsOfVersion3to4(version);
  out.I32(static_cast<int32_t>(list.size()));
  // For each element the order is: record, text (version 4), groups, points (tracks and zones),
  // strokes (version 4 texts), partner (pads).
  for (const auto& e : list) {
    WriteRecord3to4(out, e, version);
    if (version == 4) WriteStr8(out, e.Text);
    out.I32(static_cast<int32_t>(e.Groups.size()));
    for (int32_t g : e.Groups) out.I32(g);
    if (e.Kind == KindTrack || e.Kind == KindZone) WriteIntPoints(out, e);
    if (version == 4 && e.Kind == KindText) {
      out.I32(static_cast<int32_t>(e.Strokes.size()));
      for (const auto& s : e.Strokes) {
        WriteRecord3to4(out, s, version);
        WriteIntPoints(out, s);
      }
    }
    if (e.Kind == KindPad) out.I32(e.Partner);
  }
  // The connection lists follow in element order with no element index, so each list belongs to
  // the stored element at the same position. Version 3 stores lists only for pads.
  for (const auto& e : list) {
    const bool stored = version == 3 ? e.Kind == KindPad : (e.Kind == KindPad || e.Kind == KindSmdPad);
    if (!stored) continue;
    out.I32(static_cast<int32_t>(e.Connections.size()));
    for (int32_t c : e.Connections) out.I32(c);
  }
  // One pair of pad indices follows for each routed track, in element order, after all the
  // connection lists.
  if (version == 4)
    for (const auto& e : list)
      if (e.Kind == KindTrack && e.Routed) {
        out.I32(e.RoutedPads.first);
        out.I32(e.RoutedPads.second);
      }
}

// Title, author and an empty third field are written as 100-character short strings; the comment
// follows with a 32-bit length and its raw bytes, CRLF included.
void WriteProjectInfo(ByteWriter& out, const std::string& title) {
  WriteShortString(out, title, 100);
  WriteShortString(out, "Seed author", 100);
  WriteShortString(out, "", 100);
  const std::string comment = "Line one\r\nLine two";
  out.I32(static_cast<int32_t>(comment.size()));
  out.Raw(comment.data(), comment.size());
}

// Both boards come from the same element list; they differ only in name and in which ground-plane
// switch is set. The second board is made active.
std::vector<uint8_t> Version3to4(int version) {
  ByteWriter out;
  out.U32(DocumentMagicBase + static_cast<uint32_t>(version));
  out.I32(2);
  WriteBoard3to4(out, version, "Old board", false);
  WriteBoard3to4(out, version, "Second", true);
  out.I32(1);  // active board
  if (version == 3) {
    out.I32(0);  // a zero point that readers skip
    out.I32(0);
  } else {
    WriteProjectInfo(out, "Version 4 seed");
  }
  return std::move(out.Bytes());
}

// ---- Version 5: the version-6 layout in old units, without component data ----

void WriteFloatPoints(ByteWriter& out, const std::vector<PointF>& points) {
  out.I32(static_cast<int32_t>(points.size()));
  for (const auto& p : points) {
    out.F32(p.x);
    out.F32(p.y);
  }
}

std::vector<uint8_t> Version5() {
  ElementList list;
  auto pad = NewPad({5000, -5000}, 900, 400, FormOctagonV, LayerC1);
  pad->ThroughPlated = 1;
  pad->SetSpokesPerLayer(true);  // dropped by the upgrade
  pad->Clearance = 400;
  auto smd = NewSmdPad({12000, -5000}, 1500, 800, LayerC1);
  smd->ThermalMarker = 0;  // thermal fields not valid yet: defaults on reading
  smd->Clearance = 400;
  auto track = NewTrack(300, LayerC1);
  track->SetFlatEnds(true, true);  // cleared by the upgrade
  track->Points = {{5000, -5000}, {12000, -5000}};
  auto zone = NewZone(200, LayerC2);
  zone->MaskCutout = 1;  // ignored in version 5
  zone->Points = {{2000, -10000}, {10000, -10000}, {10000, -16000}, {2000, -16000}};
  auto ring = NewCircle({20000, -10000}, 2000, 1700, LayerS1);
  ring->SetEndAngle(270);  // degrees: scaled to 1/1000 on reading
  ring->SetStartAngle(90);
  auto text = NewText({15000, -18000}, "V5", 1500, 1, 1, false, false, 90000, LayerS1);
  text->SetRole(TextRoleId);  // no ID texts in version 5
  text->Component = 3;   // ignored
  for (int k = 0; k < 2; ++k) {
    auto stroke = NewTrack(150, LayerS1);
    stroke->Points = {{15000.0f + 1500 * k, -18000}, {15000.0f + 1500 * k, -16500}};
    text->Strokes.push_back(std::move(stroke));
  }
  // The links are set before ownership moves into the list; moving the owning pointers leaves the
  // elements where they are. The file's connections are written by hand below as indices.
  pad->Connections = {smd.get()};
  smd->Connections = {pad.get()};
  track->Routed = 1;
  track->Groups = {1};
  zone->Groups = {1};
  // This order gives the indices pad 0, SMD pad 1, track 2, zone 3, ring 4, text 5, which the
  // hand-written connections rely on.
  for (auto* e : {&pad, &smd, &track, &zone, &ring, &text}) list.push_back(std::move(*e));

  ByteWriter out;
  out.U32(DocumentMagicBase + 5);
  out.I32(1);
  WriteShortString(out, "Version 5", 30);
  BoardSettings settings = NewBoardSettings(30000, 20000, false);  // old units
  settings.Grid = 127;
  settings.Zoom = 0.1;
  settings.ZeroY = -20000000;  // the lower left corner, stored ×10
  // GroundPlane is indexed by layer minus one.
  settings.GroundPlane[LayerC2 - 1] = 1;
  WriteSettingsRecord(out, settings);
  out.I32(static_cast<int32_t>(list.size()));
  // Each element is written as block, text, name, groups, float points where its kind has them,
  // and, for texts, each stroke's block and points.
  for (const auto& e : list) {
    WriteElementBlock(out, *e, false);
    WriteStr8(out, e->Text);
    WriteStr8(out, e->Name);
    out.I32(static_cast<int32_t>(e->Groups.size()));
    for (int32_t g : e->Groups) out.I32(g);
    if (HasPoints(e->Kind)) WriteFloatPoints(out, e->Points);
    if (e->Kind == KindText) {
      out.I32(static_cast<int32_t>(e->Strokes.size()));
      for (const auto& s : e->Strokes) {
        WriteElementBlock(out, *s, false);
        WriteFloatPoints(out, s->Points);
      }
    }
  }
  // Connections of the pad (0) and the SMD pad (1), then the routed track's pads.
  out.I32(1);
  // The preceding 1 is the pad's count, and this 1 is the index of the SMD pad. Then the SMD pad
  // has count 1 with index 0, and the last two values are the routed track's pads 0 and 1.
  out.I32(1);
  out.I32(1);
  out.I32(0);
  out.I32(0);
  out.I32(1);
  out.I32(0);  // active board
  WriteProjectInfo(out, "Version 5 seed");
  return std::move(out.Bytes());
}

}  // namespace

// Any version outside 0 to 5, including negative ones, throws std::invalid_argument.
std::vector<uint8_t> LegacyDocument(int version) {
  if (version >= 0 && version <= 2) return Version0to2(version);
  if (version == 3 || version == 4) return Version3to4(version);
  if (version == 5) return Version5();
  throw std::invalid_argument("no legacy layout for version " + std::to_string(version));
}

}  // namespace lumvek
