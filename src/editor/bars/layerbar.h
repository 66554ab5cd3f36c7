#pragma once
// LayerBar: one visibility button and one active-layer radio button per
// layer (K1, B1, K2, B2, I1, I2, U in the German interface); the tag of each
// is the layer code. The bar only shows and reports: the window applies the
// rules (layerrules.h) to the active board.
#include <QWidget>
#include <array>

#include "model/board.h"
#include "render/colourscheme.h"

class QToolButton;
class QRadioButton;

namespace lumvek {

class LayerBar : public QWidget {
  Q_OBJECT
 public:
  explicit LayerBar(QWidget* parent = nullptr);

  // Shows a board's visibility, active layer and inner layers (I1 and I2 are
  // enabled on multilayer boards only).
  void Show(const BoardSettings& settings, const ColourScheme& scheme);
  // SetViewLayer: redraws the glyph of one visibility button.
  void SetViewLayer(int layer, const BoardSettings& settings, const ColourScheme& scheme);

  QToolButton* VisibilityButton(int layer) const;
  QRadioButton* ActiveButton(int layer) const;

 signals:
  void VisibilityClicked(int layer);
  void ActiveLayerClicked(int layer);

 private:
  std::array<QToolButton*, LayerCount> visibility_{};
  std::array<QRadioButton*, LayerCount> active_{};
};

}  // namespace lumvek
