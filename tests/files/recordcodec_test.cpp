// The element block against the file format: each field, set alone, lands at
// its byte offset and nowhere else, and is read back from there. The offsets
// here are the format's, written out independently of the codec's table.
#include "files/recordcodec.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace lumvek {
namespace {

// Returns the value's bytes in the machine's own order, which is how the block stores numbers.
template <typename T>
std::vector<uint8_t> Bytes(T value) {
  std::vector<uint8_t> bytes(sizeof value);
  std::memcpy(bytes.data(), &value, sizeof value);
  return bytes;
}

// One field of the 77-byte element block: its name for the trace, its offset, the bytes expected
// there, a setter applied to an empty element and a check made after reading.
struct FieldCase {
  const char* Field;
  size_t Offset;
  std::vector<uint8_t> Stored;
  std::function<void(Element&)> Set;
  std::function<bool(const Element&)> ReadBack;
};

// Each case uses a nonzero value, so a field written at a wrong offset or with a wrong width
// changes the bytes compared.
std::vector<FieldCase> FieldCases() {
  return {
      {"Kind", 0, {0x42}, [](Element& e) { e.Kind = 0x42; }, [](const Element& e) { return e.Kind == 0x42; }},
      {"X", 1, Bytes(1.5f), [](Element& e) { e.X = 1.5f; }, [](const Element& e) { return e.X == 1.5f; }},
      {"Y", 5, Bytes(-2.5f), [](Element& e) { e.Y = -2.5f; }, [](const Element& e) { return e.Y == -2.5f; }},
      {"SizeA (outer radius)", 9, Bytes(3.25f), [](Element& e) { e.SetOuterRadius(3.25f); },
       [](const Element& e) { return e.OuterRadius() == 3.25f; }},
      {"SizeB (drill radius)", 13, Bytes(4.75f), [](Element& e) { e.SetDrillRadius(4.75f); },
       [](const Element& e) { return e.DrillRadius() == 4.75f; }},
      {"IntA (line width)", 17, Bytes(int32_t(0x01020304)), [](Element& e) { e.SetLineWidth(0x01020304); },
       [](const Element& e) { return e.LineWidth() == 0x01020304; }},
      {"Selected", 21, {1}, [](Element& e) { e.Selected = 1; }, [](const Element& e) { return e.Selected == 1; }},
      {"Layer", 22, {7}, [](Element& e) { e.Layer = 7; }, [](const Element& e) { return e.Layer == 7; }},
      {"Form (pad shape)", 23, {9}, [](Element& e) { e.SetShape(9); }, [](const Element& e) { return e.Shape() == 9; }},
      {"Component", 28, Bytes(uint16_t(0x1234)), [](Element& e) { e.Component = 0x1234; },
       [](const Element& e) { return e.Component == 0x1234; }},
      {"Mark", 30, {5}, [](Element& e) { e.Mark = 5; }, [](const Element& e) { return e.Mark == 5; }},
      {"IntB (spoke masks)", 31, Bytes(int32_t(0x0A0B0C0D)), [](Element& e) { e.SetSpokeMasks(0x0A0B0C0D); },
       [](const Element& e) { return e.SpokeMasks() == 0x0A0B0C0D; }},
      {"Reserved39", 39, {6}, [](Element& e) { e.Reserved39 = 6; }, [](const Element& e) { return e.Reserved39 == 6; }},
      {"FlagA (spokes per layer)",
       40,
       {1},
       [](Element& e) { e.SetSpokesPerLayer(true); },
       [](const Element& e) { return e.SpokesPerLayer(); }},
      {"Clearance", 41, Bytes(int32_t(0x11223344)), [](Element& e) { e.Clearance = 0x11223344; },
       [](const Element& e) { return e.Clearance == 0x11223344; }},
      {"Routed", 49, {1}, [](Element& e) { e.Routed = 1; }, [](const Element& e) { return e.Routed == 1; }},
      {"FlagB (thermal)",
       50,
       {1},
       [](Element& e) { e.SetThermal(true); },
       [](const Element& e) { return e.Thermal(); }},
      {"FlagC (automatic hatch width)",
       51,
       {1},
       [](Element& e) { e.SetAutomaticHatchWidth(true); },
       [](const Element& e) { return e.AutomaticHatchWidth(); }},
      {"Cutout", 52, {1}, [](Element& e) { e.Cutout = 1; }, [](const Element& e) { return e.Cutout == 1; }},
      {"IntC (hatch width)", 53, Bytes(int32_t(0x55667788)), [](Element& e) { e.SetHatchWidth(0x55667788); },
       [](const Element& e) { return e.HatchWidth() == 0x55667788; }},
      {"ThroughPlated",
       57,
       {1},
       [](Element& e) { e.ThroughPlated = 1; },
       [](const Element& e) { return e.ThroughPlated == 1; }},
      {"SolderMask", 58, {1}, [](Element& e) { e.SolderMask = 1; }, [](const Element& e) { return e.SolderMask == 1; }},
      {"ThermalMarker", 62, Bytes(uint32_t(123456789)), [](Element& e) { e.ThermalMarker = 123456789; },
       [](const Element& e) { return e.ThermalMarker == 123456789u; }},
      {"MaskCutout", 74, {1}, [](Element& e) { e.MaskCutout = 1; }, [](const Element& e) { return e.MaskCutout == 1; }},
  };
}

TEST(RecordCodec, EachFieldOfTheElementBlockAtItsOffset) {
  for (const FieldCase& c : FieldCases()) {
    SCOPED_TRACE(c.Field);
    // The expected block is zero everywhere except at this field's bytes, so a default Element
    // must write all zeros.
    std::vector<uint8_t> expected(77, 0);
    std::copy(c.Stored.begin(), c.Stored.end(), expected.begin() + c.Offset);

    Element written;
    c.Set(written);
    ByteWriter out;
    // Whether the flag is true or false matters only for a text's rotation, as the last test
    // shows.
    WriteElementBlock(out, written, false);
    EXPECT_EQ(out.Bytes(), expected);

    Element read;
    // Reads from the expected bytes, checks the field, then writes again. Equality shows that the
    // read set nothing beyond this field and kept its value.
    ReadElementBlock(expected.data(), read);
    EXPECT_TRUE(c.ReadBack(read));
    ByteWriter again;
    WriteElementBlock(again, read, false);
    EXPECT_EQ(again.Bytes(), expected) << "nothing else was read";
  }
}

// Every field at once, each with its own value: the block is the sum of the
// single cases (no two fields share a byte).
TEST(RecordCodec, AllFieldsTogether) {
  std::vector<uint8_t> expected(77, 0);
  Element e;
  // Fills the expected bytes and the element together from the same cases.
  for (const FieldCase& c : FieldCases()) {
    std::copy(c.Stored.begin(), c.Stored.end(), expected.begin() + c.Offset);
    c.Set(e);
  }
  ByteWriter out;
  WriteElementBlock(out, e, false);
  EXPECT_EQ(out.Bytes(), expected);
}

// A text's rotation is 1/1000 degree in memory and whole degrees (rounded half
// to even) in document files; undo and macros keep the memory value.
TEST(RecordCodec, TextRotationInWholeDegreesInDocuments) {
  const struct {
    int32_t Memory;
    bool Degrees;
    int32_t Stored;
  } cases[] = {{30000, true, 30}, {22500, true, 22}, {23500, true, 24}, {359999, true, 360}, {30000, false, 30000}};
  for (const auto& c : cases) {
    Element text;
    text.Kind = KindText;
    text.SetTextRotation(c.Memory);
    ByteWriter out;
    WriteElementBlock(out, text, c.Degrees);
    int32_t stored = 0;
    // The rotation lands at offset 53, the same bytes that hold the hatch width in the field
    // table.
    std::memcpy(&stored, out.Bytes().data() + 53, 4);
    EXPECT_EQ(stored, c.Stored) << c.Memory << " " << c.Degrees;
  }
}

}  // namespace
}  // namespace lumvek
