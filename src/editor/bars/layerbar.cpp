/*
 * Builds a two-row grid with a visibility button above an active-layer radio button for each
 * layer, in the column order of BarOrder. Clicks only emit VisibilityClicked or ActiveLayerClicked
 * with the layer code. Show and SetViewLayer redraw glyphs, checks and enabled states from a
 * board's settings and a colour scheme. Both button arrays are indexed by layer code minus one, so
 * codes run from 1 to LayerCount.
 */
#include "editor/bars/layerbar.h"

#include <QGridLayout>
#include <QRadioButton>
#include <QToolButton>

#include "edit/layerrules.h"
#include "editor/bars/glyphs.h"

namespace lumvek {

namespace {

// Layer codes in the order of the bar, with the German control-name suffixes.
constexpr std::array<int, LayerCount> BarOrder{LayerC1, LayerS1, LayerC2, LayerS2, LayerI1, LayerI2, LayerO};
// Any code not listed, LayerO included, gets the suffix "U".
const char* ControlSuffix(int layer) {
  switch (layer) {
    case LayerC1: return "K1";
    case LayerS1: return "B1";
    case LayerC2: return "K2";
    case LayerS2: return "B2";
    case LayerI1: return "I1";
    case LayerI2: return "I2";
    default: return "U";
  }
}

QColor ToQColor(ColourCode c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

}  // namespace

LayerBar::LayerBar(QWidget* parent) : QWidget(parent) {
  setObjectName("LayerBar");
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(2, 0, 2, 0);
  grid->setHorizontalSpacing(2);
  grid->setVerticalSpacing(0);
  // The radio buttons are checked by the window, never by a click alone: a
  // click reports the layer and the window decides.
  for (int column = 0; column < LayerCount; ++column) {
    const int layer = BarOrder[column];
    auto* button = new QToolButton(this);
    button->setObjectName(QString("VisibleButton") + ControlSuffix(layer));
    button->setProperty("Tag", layer);
    button->setAutoRaise(true);
    button->setIconSize(QSize(LayerGlyphWidth, LayerGlyphHeight));
    connect(button, &QToolButton::clicked, this, [this, layer] { emit VisibilityClicked(layer); });
    auto* radio = new QRadioButton(this);
    radio->setObjectName(QString("ActiveButton") + ControlSuffix(layer));
    radio->setProperty("Tag", layer);
    radio->setAutoExclusive(false);
    // With autoExclusive off, a click on an already checked radio would uncheck it; checking it
    // again keeps it on, and the other radios keep their state until Show runs.
    connect(radio, &QRadioButton::clicked, this, [this, layer, radio] {
      radio->setChecked(true);
      emit ActiveLayerClicked(layer);
    });
    grid->addWidget(button, 0, column, Qt::AlignHCenter);
    grid->addWidget(radio, 1, column, Qt::AlignHCenter);
    // The arrays go by layer code, not by column, so the lookups in Show and the accessors do not
    // depend on BarOrder.
    visibility_[layer - 1] = button;
    active_[layer - 1] = radio;
  }
}

void LayerBar::Show(const BoardSettings& settings, const ColourScheme& scheme) {
  // An ActiveLayer outside 1..LayerCount leaves every radio unchecked.
  for (int layer = 1; layer <= LayerCount; ++layer) {
    SetViewLayer(layer, settings, scheme);
    // Clicking a radio button unchecks all others.
    active_[layer - 1]->setChecked(layer == settings.ActiveLayer);
    // I1 and I2 are disabled on boards without Multilayer; every other layer stays enabled.
    const bool present = settings.Multilayer || (layer != LayerI1 && layer != LayerI2);
    visibility_[layer - 1]->setEnabled(present);
    active_[layer - 1]->setEnabled(present);
  }
}

void LayerBar::SetViewLayer(int layer, const BoardSettings& settings, const ColourScheme& scheme) {
  if (layer < 1 || layer > LayerCount) return;
  // The last argument is true for a layer that IsLayerVisible reports as hidden; the scheme's
  // grid-line colour is the glyph's second colour.
  const QPixmap glyph = LayerButtonGlyph(QString::fromStdString(LayerName(layer)), ToQColor(LayerColour(scheme, layer)),
                                         ToQColor(scheme[ColourLineGrid]), !IsLayerVisible(settings, layer));
  visibility_[layer - 1]->setIcon(QIcon(glyph));
}

QToolButton* LayerBar::VisibilityButton(int layer) const {
  // An out-of-range code gives nullptr instead of reading past the array.
  return layer >= 1 && layer <= LayerCount ? visibility_[layer - 1] : nullptr;
}

QRadioButton* LayerBar::ActiveButton(int layer) const {
  return layer >= 1 && layer <= LayerCount ? active_[layer - 1] : nullptr;
}

}  // namespace lumvek
