#pragma once
// LayerBar (Layers): one visibility button (SB_K1, SB_B1, SB_K2, SB_B2,
// SB_I1, SB_I2, SB_U) and one active-layer radio button (RB_K1 ... RB_U) per
// layer; the tag of each is the layer code. The bar only shows and reports:
// the window applies the rules (layerrules.h) to the active board.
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
