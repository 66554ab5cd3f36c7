#include "bench/bigboard.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/rounding.h"
#include "tools/boardbuilder.h"

namespace lumvek {

namespace {

constexpr double kBoardWidthMm = 300;
constexpr double kBoardHeightMm = 200;
constexpr double kMarginMm = 6;
constexpr int kCopperLayers[] = {LayerC1, LayerC2, LayerI1, LayerI2};

// Random numbers that are the same with every standard library: mt19937's
// output sequence is fixed by the standard, the mappings below are ours.
class Random {
 public:
  explicit Random(uint32_t seed) : engine_(seed) {}
  // 0 <= result < n (multiply-shift; the tiny bias does not matter here).
  uint32_t Below(uint32_t n) { return static_cast<uint32_t>((uint64_t(engine_()) * n) >> 32); }
  double Unit() { return engine_() / 4294967296.0; }  // [0, 1)
  double Range(double low, double high) { return low + (high - low) * Unit(); }
  bool Percent(uint32_t p) { return Below(100) < p; }
  template <typename T, size_t N>
  const T& Pick(const T (&items)[N]) { return items[Below(N)]; }

 private:
  std::mt19937 engine_;
};

struct PlacedComponent {
  std::vector<Element*> Pads;
  bool Bottom = false;
};

class BigBoardMaker {
 public:
  BigBoardMaker(Board& board, int componentCount, uint32_t seed) : b_(board), random_(seed), count_(componentCount) {
    cols_ = std::max(1, RoundHalfEven(std::ceil(std::sqrt(componentCount * kBoardWidthMm / kBoardHeightMm))));
    rows_ = (componentCount + cols_ - 1) / cols_;
    cellW_ = (kBoardWidthMm - 2 * kMarginMm) / cols_;
    cellH_ = (kBoardHeightMm - 2 * kMarginMm) / rows_;
    // Footprints are drawn for a 4 mm cell and scaled to the real one.
    scale_ = std::min(cellW_, cellH_) / 4.0;
  }

  void Make() {
    b_.BoardOutline(IntMm(0.2));
    MountingHoles();
    PowerZones();
    components_.reserve(count_);
    for (int i = 0; i < count_; ++i) components_.push_back(PlaceComponent(i));
    for (int i = 0; i < count_; ++i) Wire(i);
    for (int i = 0; i < count_; i += 40) Decoration(i);
  }

 private:
  // Cell centre in mm (y negative: the board spans -height..0).
  std::pair<double, double> CellCentre(int i) const {
    const int col = i % cols_, row = i / cols_;
    return {kMarginMm + cellW_ * (col + 0.5), -(kMarginMm + cellH_ * (row + 0.5))};
  }
  double S(double mm) const { return mm * scale_; }

  void MountingHoles() {
    for (const PointF corner : {AtMm(3, -3), AtMm(297, -3), AtMm(297, -197), AtMm(3, -197)})
      b_.Pad(corner, Mm(1.6), Mm(1.6), FormRound, LayerC2);
  }

  // Power islands on I2, a few of them hatched, with ground-plane cut-outs on I1.
  void PowerZones() {
    for (int k = 0; k < 6; ++k) {
      const double x0 = 5 + 48.0 * k, x1 = x0 + 44;
      Element& zone = b_.Zone(LayerI2, IntMm(0.2), {AtMm(x0, -5), AtMm(x1, -5), AtMm(x1, -195), AtMm(x0, -195)});
      if (k % 3 == 2) {
        zone.SetHatched(true);
        zone.SetAutomaticHatchWidth(false);
        zone.SetHatchWidth(IntMm(0.3));
      }
      b_.Zone(LayerI1, IntMm(0.1), {AtMm(x0 + 10, -90), AtMm(x1 - 10, -90), AtMm(x0 + 22, -110)}).Cutout = 1;
    }
  }

  PlacedComponent PlaceComponent(int i) {
    auto [cx, cy] = CellCentre(i);
    const uint16_t number = static_cast<uint16_t>(i + 1);
    const uint32_t type = random_.Below(100);
    PlacedComponent placed;
    std::vector<Element*> parts;
    std::string prefix, value;
    ComponentData data;
    if (type < 40) {
      // Two-terminal SMD part, on the bottom side now and then, turned by 0 or 90°.
      placed.Bottom = random_.Percent(20);
      const int copper = placed.Bottom ? LayerC2 : LayerC1;
      const double angle = random_.Percent(30) ? 90 : 0;
      const double dx = angle == 0 ? S(0.8) : 0, dy = angle == 0 ? 0 : S(0.8);
      for (int side : {-1, 1})
        placed.Pads.push_back(&b_.Smd(AtMm(cx + side * dx, cy + side * dy), Mm(S(0.9)), Mm(S(0.8)), copper, angle));
      static const char* const kPrefixes[] = {"R", "C", "L", "D"};
      static const char* const kValues[] = {"10k", "100n", "4k7", "1u", "22p", "0R", "1N4148"};
      prefix = random_.Pick(kPrefixes);
      value = random_.Pick(kValues);
      data = {"0603", "", true, angle, 0, {}};
    } else if (type < 65) {
      // Eight-pin SMD package with its body and a pin-1 dot on the silkscreen.
      for (int pin = 0; pin < 8; ++pin) {
        const bool left = pin < 4;
        const double y = cy + S(1.0) - S(0.65) * (left ? pin : 7 - pin);
        placed.Pads.push_back(&b_.Smd(AtMm(cx + (left ? -S(1.4) : S(1.4)), y), Mm(S(0.9)), Mm(S(0.35)), LayerC1));
      }
      parts.push_back(&b_.Track(LayerS1, IntMm(S(0.12)),
                                {AtMm(cx - S(0.8), cy + S(1.4)), AtMm(cx + S(0.8), cy + S(1.4)),
                                 AtMm(cx + S(0.8), cy - S(1.4)), AtMm(cx - S(0.8), cy - S(1.4)),
                                 AtMm(cx - S(0.8), cy + S(1.4))}));
      parts.push_back(&b_.Circle(AtMm(cx - S(0.5), cy + S(1.1)), Mm(S(0.15)), 0, LayerS1, 0, 0, true));
      prefix = "U";
      value = random_.Percent(50) ? "LM358" : "74HC14";
      data = {"SOIC-8", "", true, 0, 1, {}};
    } else if (type < 85) {
      // Three-lead through-hole part with an arc for its body.
      for (int pin = -1; pin <= 1; ++pin)
        placed.Pads.push_back(&b_.Pad(AtMm(cx + pin * S(1.27), cy), Mm(S(0.5)), Mm(S(0.25)),
                                      pin == -1 ? FormSquare : FormOvalV, LayerC2, true));
      parts.push_back(&b_.Circle(AtMm(cx, cy), Mm(S(1.9)), Mm(S(1.75)), LayerS1, 0, 180000));
      prefix = "Q";
      value = random_.Percent(50) ? "BC547" : "BC557";
      data = {"TO-92", "", false, 0, 2, {}};
    } else {
      // Four-pin header using every pad form in turn.
      const int form = FormRound + (i % 9);
      const double angle = random_.Percent(25) ? 45 : 0;
      for (int pin = 0; pin < 4; ++pin)
        placed.Pads.push_back(&b_.Pad(AtMm(cx - S(1.5) + S(1.0) * pin, cy), Mm(S(0.4)), Mm(S(0.2)), form, LayerC2,
                                      true, angle));
      parts.push_back(&b_.Track(LayerS1, IntMm(S(0.12)), {AtMm(cx - S(2), cy + S(0.7)), AtMm(cx + S(2), cy + S(0.7))}));
      prefix = "J";
      value = "Header";
      data = {"PinHeader_1x04", "2.54 mm", false, 0, 0, {}};
    }
    for (Element* pad : placed.Pads) {
      pad->SetThermal(random_.Percent(10));  // thermal connection
      parts.push_back(pad);
    }
    const int textLayer = placed.Bottom ? LayerS2 : LayerS1;
    const std::string id = prefix + std::to_string(number);
    b_.Component(number, parts, id, value, AtMm(cx - S(1.8), cy + S(1.6)), AtMm(cx - S(1.8), cy - S(1.9)), textLayer,
                 data, Mm(S(0.5)));
    return placed;
  }

  // Joins pads of a component to pads of its right and lower neighbours:
  // routed tracks, plain tracks with a via when they change layer, or rubber bands.
  void Wire(int i) {
    const int col = i % cols_;
    for (int neighbour : {col + 1 < cols_ ? i + 1 : -1, i + cols_}) {
      if (neighbour < 0 || neighbour >= count_) continue;
      Element& from = *components_[i].Pads[random_.Below(uint32_t(components_[i].Pads.size()))];
      Element& to = *components_[neighbour].Pads[random_.Below(uint32_t(components_[neighbour].Pads.size()))];
      const PointF a = PadCentre(from), c = PadCentre(to);
      const PointF corner{c.x, a.y};
      const uint32_t how = random_.Below(100);
      const int32_t width = IntMm(S(random_.Range(0.15, 0.3)));
      if (how < 35) {
        const int layer = random_.Pick(kCopperLayers);
        Element& track = b_.Track(layer, width, {a, corner, c});
        BoardBuilder::MarkRouted(track, from, to);
        BoardBuilder::Connect(from, to);
      } else if (how < 70) {
        // Out on the layer of the first pad, through a via, on to the other pad.
        // (One random draw per statement keeps the sequence independent of
        // the compiler's order of evaluating arguments.)
        const uint8_t ends = random_.Percent(10) ? 2 : 0;
        const int otherLayer = random_.Pick(kCopperLayers);
        Element& via = b_.Via(corner, Mm(S(0.3)), Mm(S(0.15)));
        b_.Track(from.Kind == KindSmdPad ? int(from.Layer) : int(LayerC1), width, {a, corner}, ends);
        b_.Track(to.Kind == KindSmdPad ? int(to.Layer) : otherLayer, width, {corner, c});
        BoardBuilder::Connect(from, via);
        BoardBuilder::Connect(via, to);
      } else {
        BoardBuilder::Connect(from, to);
      }
    }
  }

  static PointF PadCentre(const Element& pad) {
    if (pad.Kind != KindSmdPad || pad.Points.size() != 4) return {pad.X, pad.Y};
    return {(pad.Points[0].x + pad.Points[2].x) / 2, (pad.Points[0].y + pad.Points[2].y) / 2};
  }

  // Every 40 components: a fiducial, a labelled logo in nested groups, a
  // solder-mask cut-out and a free text, placed between the cells.
  void Decoration(int i) {
    auto [cx, cy] = CellCentre(i);
    const double x = cx + cellW_ / 2, y = cy - cellH_ / 2;
    ++groups_;
    const int32_t inner = groups_;
    ++groups_;
    const int32_t outer = groups_;
    Element& disc = b_.Circle(AtMm(x, y), Mm(S(0.5)), 0, LayerC1, 0, 0, true);
    Element& ring = b_.Circle(AtMm(x, y), Mm(S(1.0)), Mm(S(0.9)), LayerS1);
    disc.Groups = {inner, outer};
    ring.Groups = {inner, outer};
    Element& label = b_.Text(AtMm(x + S(1.2), y - S(0.3)), "F" + std::to_string(i / 40 + 1), Mm(S(0.6)), LayerS1,
                             random_.Percent(20) ? 90000 : 0);
    label.Groups = {outer};
    Element& mask = b_.Zone(LayerC1, IntMm(0.05),
                            {AtMm(x - S(0.7), y + S(0.7)), AtMm(x + S(0.7), y + S(0.7)), AtMm(x + S(0.7), y - S(0.7)),
                             AtMm(x - S(0.7), y - S(0.7))});
    mask.MaskCutout = 1;
    mask.Groups = {outer};
    if (i % 400 == 0)
      b_.Text(AtMm(x + S(0.5), y + S(1.5)), "LUMVEK BIG BOARD " + std::to_string(i), Mm(S(0.8)), LayerS2, 0, true);
  }

  BoardBuilder b_;
  Random random_;
  int count_;
  int cols_ = 1, rows_ = 1;
  double cellW_ = 0, cellH_ = 0, scale_ = 1;
  int32_t groups_ = 0;
  std::vector<PlacedComponent> components_;
};

}  // namespace

LayoutDocument MakeBigBoard(int componentCount, uint32_t seed) {
  if (componentCount < 1 || componentCount > MaxBigBoardComponents)
    throw std::invalid_argument("component count must lie in 1.." + std::to_string(MaxBigBoardComponents));
  LayoutDocument doc;
  auto board = std::make_unique<Board>();
  board->Name = "Big board";
  board->Settings = NewBoardSettings(IntMm(kBoardWidthMm), IntMm(kBoardHeightMm), false);
  board->Settings.Multilayer = 1;
  board->Settings.Visible = {1, 1, 1, 1, 1, 1, 1};
  board->Settings.GroundPlane[LayerI1 - 1] = 1;
  BigBoardMaker(*board, componentCount, seed).Make();
  doc.Boards.push_back(std::move(board));
  doc.ActiveBoard = 0;
  doc.Project = {"Big board", "lumvek-make-bigboard", "Lumvek",
                 std::to_string(componentCount) + " components, seed " + std::to_string(seed)};
  return doc;
}

size_t ElementCount(const LayoutDocument& doc) {
  size_t n = 0;
  for (const auto& board : doc.Boards) n += board->Objects.size();
  return n;
}

}  // namespace lumvek
