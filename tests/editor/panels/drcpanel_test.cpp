// The design-rule panel on its own: how a list line is drawn (the layer's
// swatch in a white square, the text beside it), the value fields, and the
// lines and counts a list of results gives.
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <gtest/gtest.h>

#include "edit/unitsetting.h"
#include "editor/aids/unitspinedit.h"
#include "editor/panels/drcpanel.h"
#include "editor/panels/violationitemdelegate.h"
#include "model/language.h"
#include "render/colourscheme.h"
#include "render/qtconvert.h"

namespace lumvek {
namespace {

// Paints one line of 200 × 20 pixels into an image over a grey base.
QImage PaintLine(ColourCode layerColour, ColourCode background, bool selected) {
  // The item lives in a real list so the delegate can be handed a real model index; the list takes
  // ownership of the item.
  QListWidget list;
  auto* item = new QListWidgetItem("Track too thin", &list);
  // The delegate reads the swatch colour from its own data role, stored as an unsigned number.
  item->setData(ViolationItemDelegate::LayerColourRole, uint(layerColour));
  ViolationItemDelegate delegate;
  delegate.SetBackgroundColour(background);
  QImage image(200, 20, QImage::Format_RGB32);
  // A black start makes any pixel the delegate leaves unpainted differ from both the grey base and
  // the white square.
  image.fill(Qt::black);
  QStyleOptionViewItem option;
  option.rect = QRect(0, 0, 200, 20);
  // A fixed palette keeps the expected pixels independent of the platform style: grey base, blue
  // highlight.
  option.palette.setColor(QPalette::Base, QColor(128, 128, 128));
  option.palette.setColor(QPalette::Highlight, QColor(0, 0, 200));
  option.palette.setColor(QPalette::Text, Qt::black);
  option.palette.setColor(QPalette::HighlightedText, Qt::white);
  option.font = QApplication::font();
  // Selection makes the line's base the Highlight colour instead of Base, as the expected base
  // colour below shows.
  if (selected) option.state |= QStyle::State_Selected;
  QPainter painter(&image);
  delegate.paint(&painter, option, list.model()->index(0, 0));
  return image;
}

TEST(ViolationItemDelegate, DrawsTheLayerSwatchInAWhiteSquareBeforeTheText) {
  const ColourCode layer = Rgb(200, 40, 10), background = Rgb(0, 30, 0);
  for (const bool selected : {false, true}) {
    SCOPED_TRACE(selected ? "selected" : "not selected");
    const QImage image = PaintLine(layer, background, selected);
    const auto at = [&](int x, int y) { return image.pixelColor(x, y); };
    // The square spans x 0..12 and y 3..15 (13 pixels, centred in 20).
    EXPECT_EQ(at(0, 3), QColor(Qt::white));
    EXPECT_EQ(at(12, 15), QColor(Qt::white));
    EXPECT_EQ(at(1, 10), QColor(Qt::white));
    EXPECT_EQ(at(6, 4), QColor(Qt::white));
    // The swatch: x 2..10 and y 5..13, outlined in the background colour.
    EXPECT_EQ(at(2, 9), ToQColor(background));
    EXPECT_EQ(at(10, 6), ToQColor(background));
    EXPECT_EQ(at(6, 13), ToQColor(background));
    EXPECT_EQ(at(6, 5), ToQColor(background));
    // Points inside the outline, from near one corner to near the other, must all carry the layer
    // colour.
    for (const QPoint p : {QPoint(3, 6), QPoint(6, 9), QPoint(9, 12)}) EXPECT_EQ(at(p.x(), p.y()), ToQColor(layer));
    // Beside the square the line's base; the text (anti-aliased, so its first
    // column may reach a pixel to the left) starts at x = 16.
    const QColor base = selected ? QColor(0, 0, 200) : QColor(128, 128, 128);
    EXPECT_EQ(at(14, 10), base);
    EXPECT_EQ(at(13, 1), base);
    // Non-base pixels right of the square are counted. Ink in columns 13 or 14 would mean the text
    // started too early; column 15 is left free for anti-aliasing.
    int ink = 0, inkBefore15 = 0;
    for (int y = 0; y < 20; ++y)
      for (int x = 13; x < 200; ++x)
        if (at(x, y) != base) (x < 15 ? inkBefore15 : ink)++;
    EXPECT_GT(ink, 0) << "the text is drawn";
    EXPECT_EQ(inkBefore15, 0);
  }
}

TEST(DrcPanel, ValueFieldsHaveTwoDecimalsUpTo99_99MmAndFollowTheUnit) {
  SetLanguageIndex(1);
  UnitSetting unit;
  DrcPanel panel(unit);
  for (int i = 0; i < DrcPanel::ValueCount; ++i) {
    UnitSpinEdit& field = *panel.ValueField(i);
    EXPECT_EQ(field.Decimals(), 2);
    EXPECT_DOUBLE_EQ(field.Step(), 0.01);
    EXPECT_DOUBLE_EQ(field.Min(), 0);
    EXPECT_DOUBLE_EQ(field.Max(), 99.99);
    // 150 mm is past the 99.99 maximum, so the field clamps it; 99.99 mm is 999900 world units.
    field.SetValue(150);
    EXPECT_EQ(field.GetWorldUnits(), 999900) << "clamped to 99.99 mm";
  }
  const DrcSettings defaults;
  panel.SetRules(defaults);
  // The default copper gap shows as 0.15 in mm.
  EXPECT_EQ(panel.ValueField(0)->GetText().toStdString(), "0.15");
  // The field follows the shared unit without a new SetRules call. Rules() must still give back
  // the same world value, so mil only changes the display.
  unit.SetMil(true);
  EXPECT_TRUE(panel.ValueField(0)->MIL());
  EXPECT_EQ(panel.Rules().CopperGapValue, defaults.CopperGapValue) << "mil display keeps the value";
  EXPECT_EQ(panel.Switch(7)->text().toStdString(), "Silkscreen over pads");
}

TEST(DrcPanel, ResultsFillTheListSelectedWithTheCountAndClearingEmptiesIt) {
  // Language 2 supplies the progress and count texts expected below.
  SetLanguageIndex(2);
  UnitSetting unit;
  DrcPanel panel(unit);
  int selectionReports = 0;
  // The callback counts selection reports, to tell user changes from the panel's own filling.
  panel.OnSelectionChanged = [&] { ++selectionReports; };
  panel.StartProgress();
  EXPECT_EQ(panel.Progress()->format().toStdString(), "DRC progrès...");
  std::vector<Violation> results(3);
  results[0].Text = "Abstand";
  results[0].Layer = LayerC1;
  results[1].Text = "Piste trop fine";
  results[1].Layer = LayerC2;
  results[2].Text = "Perçages trop près";
  results[2].Layer = LayerO;
  const ColourScheme colours = StandardColourScheme();
  // Showing results puts the count in the bar's text, fills the bar, selects every row and enables
  // Select all.
  panel.ShowResults(results, colours);
  EXPECT_EQ(panel.Progress()->format().toStdString(), "3 Entrées");
  EXPECT_EQ(panel.Progress()->value(), 100);
  EXPECT_EQ(panel.SelectedRows(), (std::vector<int>{0, 1, 2}));
  ASSERT_EQ(panel.List()->count(), 3);
  EXPECT_EQ(panel.List()->item(1)->text().toStdString(), "Piste trop fine");
  // Each line carries the colour the scheme gives its layer, under the delegate's role.
  EXPECT_EQ(panel.List()->item(1)->data(ViolationItemDelegate::LayerColourRole).toUInt(),
            uint(LayerColour(colours, LayerC2)));
  EXPECT_TRUE(panel.SelectAllButton()->isEnabled());
  EXPECT_EQ(selectionReports, 0) << "filling is no click";

  // Clearing the selection from outside the panel is reported, unlike the selection made while
  // filling.
  panel.List()->clearSelection();
  EXPECT_GT(selectionReports, 0);
  panel.SelectAllButton()->click();
  EXPECT_EQ(panel.SelectedRows().size(), 3u);

  // An empty result list still reports a count, 0, but leaves nothing to select.
  panel.ShowResults({}, colours);
  EXPECT_EQ(panel.Progress()->format().toStdString(), "0 Entrées");
  EXPECT_FALSE(panel.SelectAllButton()->isEnabled());
  panel.ClearResults();
  EXPECT_TRUE(panel.Progress()->format().isEmpty());
  // The language is process-wide, so language 1 is set back for tests that follow.
  SetLanguageIndex(1);
}

}  // namespace
}  // namespace lumvek
