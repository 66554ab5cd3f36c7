/*
 * Encodes and decodes fixed byte records: the element block, the element records of versions 0 to
 * 4, the settings record and two 8-bit string forms. Reader and writer of the element block both
 * walk ElementBlockLayout, so a field's offset and width are stated once. The old-version readers
 * fill raw values, and ScaleOldUnits then turns their lengths into units, with UsableOldValue
 * turning unusable numbers into 0. Strings are kept as UTF-8 in memory and converted to
 * Windows-1252 at the byte boundary, with truncation counted in encoded bytes.
 */
#include "files/recordcodec.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "files/codepage.h"
#include "model/rounding.h"

namespace lumvek {

// The fields of the element block at their byte offsets: the one table that
// both the reader and the writer follow. The slots 24..27, 35..38 and 45..48
// held list pointers in memory and mean nothing in files; 59..61 and 66..73
// and 75..76 are padding. Written as zeros, skipped on reading.
struct ElementBlockLayout {
  // E is a const Element when writing and a mutable one when reading. Each field's declared type
  // sets how many bytes sit at its offset, so changing a member's type changes the file layout.
  template <typename E, typename Visit>
  static void ForEachField(E& e, Visit&& visit) {
    namespace at = ElementBlockOffset;
    visit(at::Kind, e.Kind);
    visit(at::X, e.X);
    visit(at::Y, e.Y);
    visit(at::SizeA, e.block_.SizeA);
    visit(at::SizeB, e.block_.SizeB);
    visit(at::IntA, e.block_.IntA);
    visit(at::Selected, e.Selected);
    visit(at::Layer, e.Layer);
    visit(at::Form, e.block_.Form);
    visit(at::Component, e.Component);
    visit(at::Mark, e.Mark);
    visit(at::IntB, e.block_.IntB);
    visit(at::Reserved39, e.Reserved39);
    visit(at::FlagA, e.block_.FlagA);
    visit(at::Clearance, e.Clearance);
    visit(at::Routed, e.Routed);
    visit(at::FlagB, e.block_.FlagB);
    visit(at::FlagC, e.block_.FlagC);
    visit(at::Cutout, e.Cutout);
    visit(at::IntC, e.block_.IntC);
    visit(at::ThroughPlated, e.ThroughPlated);
    visit(at::SolderMask, e.SolderMask);
    visit(at::ThermalMarker, e.ThermalMarker);
    visit(at::MaskCutout, e.MaskCutout);
  }
};

void WriteElementBlock(ByteWriter& out, const Element& e, bool textRotationInDegrees) {
  const size_t start = out.Size();
  // Zeroing first sizes the block and writes zeros into every slot the table skips; PutAt then
  // only overwrites bytes that already exist.
  out.Zeros(ElementBlockSize);
  // For texts in document files, the IntC written here in 1/1000 degrees is overwritten next with
  // whole degrees. For example 45500 becomes 45.5, rounded half-even to 46, while 44500 gives 44.
  ElementBlockLayout::ForEachField(
      e, [&](size_t offset, const auto& field) { out.PutAt<std::decay_t<decltype(field)>>(start + offset, field); });
  // A text's rotation field holds whole degrees in document files.
  if (textRotationInDegrees && e.Kind == KindText)
    out.PutAt<int32_t>(start + ElementBlockOffset::IntC, RoundHalfEven(e.TextRotation() / 1000.0));
}

// The block must hold ElementBlockSize bytes. Every field is taken as stored, and a text's
// rotation gets no conversion from degrees here.
void ReadElementBlock(const uint8_t* block, Element& e) {
  ElementBlockLayout::ForEachField(
      e, [&](size_t offset, auto& field) { field = FieldAt<std::decay_t<decltype(field)>>(block, offset); });
}

// Bytes 10 and 11 are skipped. Component is read signed and cast, so a stored -1 becomes 65535.
void ReadVersion0to2Block(const uint8_t* r, Element& e) {
  e.Kind = r[0];
  e.X = FieldAt<int16_t>(r, 1);
  e.Y = FieldAt<int16_t>(r, 3);
  e.block_.SizeA = FieldAt<int16_t>(r, 5);
  e.block_.SizeB = FieldAt<int16_t>(r, 7);
  e.block_.IntA = FieldAt<int16_t>(r, 9);
  e.Layer = r[12];
  e.block_.Form = r[13];
  // A string[15] occupies bytes 14 to 29, which is why Component starts at 34.
  if (e.Kind == KindLegacyText) e.Text = ReadShortString(r + 14, 15);
  e.Component = static_cast<uint16_t>(FieldAt<int16_t>(r, 34));
  e.Mark = r[36];
  e.block_.IntB = FieldAt<int16_t>(r, 37);
  e.Reserved39 = r[43];
}

void ReadVersion3to4Block(const uint8_t* r, int version, Element& e) {
  e.Kind = r[0];
  e.X = static_cast<float>(FieldAt<int32_t>(r, 1));
  e.Y = static_cast<float>(FieldAt<int32_t>(r, 5));
  e.block_.SizeA = static_cast<float>(FieldAt<int32_t>(r, 9));
  e.block_.SizeB = static_cast<float>(FieldAt<int32_t>(r, 13));
  e.block_.IntA = FieldAt<int32_t>(r, 17);
  e.Layer = r[22];
  e.block_.Form = r[23];
  // Version 3 still carries the 16-byte name at 24, so its later fields sit 16 bytes further on:
  // Mark at 46 instead of 30, Clearance at 57 instead of 41.
  if (version == 3) {
    if (e.Kind == KindLegacyText) e.Text = ReadShortString(r + 24, 15);
    e.Mark = r[46];
    e.block_.IntB = FieldAt<int32_t>(r, 47);
    e.Reserved39 = r[55];
    e.block_.FlagA = r[56];
    e.Clearance = FieldAt<int32_t>(r, 57);
  } else {
    e.Mark = r[30];
    e.block_.IntB = FieldAt<int32_t>(r, 31);
    e.Reserved39 = r[39];
    e.block_.FlagA = r[40];
    e.Clearance = FieldAt<int32_t>(r, 41);
    e.Routed = r[53];
    if (e.Kind == KindText) {
      e.block_.FlagB = r[54];
      e.block_.FlagC = r[55];
      // A text's rotation was a code of quarter turns where spoke masks are now.
      const int code = e.block_.IntB;
      // Code 2 becomes 180000 (180 degrees in 1/1000 degrees). Codes outside 0 to 3 give 0, and
      // IntB is cleared because that slot now holds spoke masks.
      e.block_.IntC = (code >= 0 && code <= 3) ? code * 90 * 1000 : 0;
      e.block_.IntB = 0;
    }
    e.Cutout = r[56];
  }
}

double UsableOldValue(double v) {
  // NaN, infinities and magnitudes above 1e7 all become 0.
  if (!std::isfinite(v) || v < -10000000.0 || v > 10000000.0) return 0;
  return v;
}

// A value of 250 becomes 25000.
float ScaledOldLength(double v) { return static_cast<float>(UsableOldValue(v) * 100.0); }

void ScaleOldUnits(Element& e) {
  e.X = ScaledOldLength(e.X);
  e.Y = ScaledOldLength(e.Y);
  e.block_.SizeA = ScaledOldLength(e.block_.SizeA);
  // A text's SizeB is its stroke weight, not a length: checked, not scaled.
  e.block_.SizeB =
      e.Kind == KindText ? static_cast<float>(UsableOldValue(e.block_.SizeB)) : ScaledOldLength(e.block_.SizeB);
  // Clearance is an integer: it is checked and scaled as a double, then rounded half-even.
  e.Clearance = RoundHalfEven(ScaledOldLength(e.Clearance));
  // IntA is a length except for circles (an angle) and texts (the style).
  if (e.Kind != KindCircle && e.Kind != KindText && std::abs(int64_t(e.block_.IntA)) < 10000000) e.block_.IntA *= 100;
  // Points are scaled without the range check.
  for (auto& p : e.Points) p = {p.x * 100.0f, p.y * 100.0f};
  // Strokes are elements themselves and get the same treatment, including the text weight rule.
  for (auto& s : e.Strokes) ScaleOldUnits(*s);
}

bool BlockIsFinite(const Element& e) {
  // Only the four float fields are tested; integer fields cannot hold non-finite values.
  return std::isfinite(e.X) && std::isfinite(e.Y) && std::isfinite(e.block_.SizeA) && std::isfinite(e.block_.SizeB);
}

void WriteSettingsRecord(ByteWriter& out, const BoardSettings& s) {
  const size_t at = out.Size();
  out.Zeros(SettingsRecordSize);
  out.PutAt<int32_t>(at + 4, s.Width);
  out.PutAt<int32_t>(at + 8, s.Height);
  for (int i = 0; i < LayerCount; ++i) out.PutAt<uint8_t>(at + 12 + i, s.GroundPlane[i]);
  out.PutAt<double>(at + 19, s.Grid);
  out.PutAt<double>(at + 27, s.Zoom);
  out.PutAt<int32_t>(at + 35, s.ScrollX);
  out.PutAt<int32_t>(at + 39, s.ScrollY);
  out.PutAt<int32_t>(at + 43, s.ActiveLayer);
  for (int i = 0; i < LayerCount; ++i) out.PutAt<uint8_t>(at + 47 + i, s.Visible[i]);
  out.PutAt<uint8_t>(at + 54, s.TemplateShown[0]);
  out.PutAt<uint8_t>(at + 55, s.TemplateShown[1]);
  for (int t = 0; t < 2; ++t) {
    // Truncation happens after conversion, so the limit counts Windows-1252 bytes. The two
    // template fields are 201 bytes apart: a length byte followed by the characters.
    const std::string bytes = Utf8ToCp1252(s.TemplateFile[t]).substr(0, TemplateFileLimit);
    const size_t field = at + 56 + t * 201;
    out.PutAt<uint8_t>(field, static_cast<uint8_t>(bytes.size()));
    // The characters go directly into the zeroed record, so any unused bytes of the field stay
    // zero.
    std::copy(bytes.begin(), bytes.end(), out.Bytes().begin() + field + 1);
  }
  for (int t = 0; t < 2; ++t) {
    out.PutAt<int32_t>(at + 458 + 4 * t, s.TemplateDpi[t]);
    out.PutAt<int32_t>(at + 466 + 4 * t, s.TemplateOffsetX[t]);
    out.PutAt<int32_t>(at + 474 + 4 * t, s.TemplateOffsetY[t]);
    out.PutAt<int32_t>(at + 482 + 4 * t, s.TemplateColour[t]);
  }
  out.PutAt<int32_t>(at + 490, s.ZeroX);
  out.PutAt<int32_t>(at + 494, s.ZeroY);
  out.PutAt<uint8_t>(at + 498, s.Multilayer);
}

// The record must hold SettingsRecordSize bytes. Offsets mirror WriteSettingsRecord, and the
// second template name at 257 is 56 + 201.
BoardSettings ReadSettingsRecord(const uint8_t* r) {
  BoardSettings s;
  s.Width = FieldAt<int32_t>(r, 4);
  s.Height = FieldAt<int32_t>(r, 8);
  for (int i = 0; i < LayerCount; ++i) s.GroundPlane[i] = FieldAt<uint8_t>(r, 12 + i);
  s.Grid = FieldAt<double>(r, 19);
  s.Zoom = FieldAt<double>(r, 27);
  s.ScrollX = FieldAt<int32_t>(r, 35);
  s.ScrollY = FieldAt<int32_t>(r, 39);
  s.ActiveLayer = FieldAt<int32_t>(r, 43);
  for (int i = 0; i < LayerCount; ++i) s.Visible[i] = FieldAt<uint8_t>(r, 47 + i);
  s.TemplateShown[0] = FieldAt<uint8_t>(r, 54);
  s.TemplateShown[1] = FieldAt<uint8_t>(r, 55);
  s.TemplateFile[0] = ReadShortString(r + 56, TemplateFileLimit);
  s.TemplateFile[1] = ReadShortString(r + 257, TemplateFileLimit);
  for (int t = 0; t < 2; ++t) {
    s.TemplateDpi[t] = FieldAt<int32_t>(r, 458 + 4 * t);
    s.TemplateOffsetX[t] = FieldAt<int32_t>(r, 466 + 4 * t);
    s.TemplateOffsetY[t] = FieldAt<int32_t>(r, 474 + 4 * t);
    s.TemplateColour[t] = FieldAt<int32_t>(r, 482 + 4 * t);
  }
  s.ZeroX = FieldAt<int32_t>(r, 490);
  s.ZeroY = FieldAt<int32_t>(r, 494);
  s.Multilayer = FieldAt<uint8_t>(r, 498);
  return s;
}

void WriteStr8(ByteWriter& out, const std::string& utf8) {
  std::string bytes = Utf8ToCp1252(utf8);
  // Longer text is cut at 255 encoded bytes, so the length written never exceeds what ReadStr8
  // accepts.
  if (bytes.size() > Str8Limit) bytes.resize(Str8Limit);
  out.I32(static_cast<int32_t>(bytes.size()));
  out.Raw(bytes.data(), bytes.size());
}

std::string ReadStr8(ByteReader& in) {
  const int32_t n = in.I32();
  // A zero or negative length consumes no bytes after the length itself.
  if (n <= 0) return {};
  if (static_cast<size_t>(n) > Str8Limit)
    in.Fail("string length " + std::to_string(n) + " exceeds 255 (damaged file)");
  const uint8_t* p = in.Take(static_cast<size_t>(n));
  return Cp1252ToUtf8(std::string_view(reinterpret_cast<const char*>(p), static_cast<size_t>(n)));
}

void WriteShortString(ByteWriter& out, const std::string& utf8, size_t capacity) {
  std::string bytes = Utf8ToCp1252(utf8);
  if (bytes.size() > capacity) bytes.resize(capacity);
  out.U8(static_cast<uint8_t>(bytes.size()));
  out.Raw(bytes.data(), bytes.size());
  // The padding keeps the field at capacity + 1 bytes whatever the string's length.
  out.Zeros(capacity - bytes.size());
}

std::string ReadShortString(const uint8_t* field, size_t capacity) {
  // A length byte larger than the capacity is clipped, so reading never goes past field +
  // capacity.
  const size_t n = std::min<size_t>(field[0], capacity);
  return Cp1252ToUtf8(std::string_view(reinterpret_cast<const char*>(field + 1), n));
}

}  // namespace lumvek
