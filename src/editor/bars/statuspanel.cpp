/*
 * Builds the two-row status bar: coordinates, layer bar, ground-plane controls, template, capture
 * and rubber-band buttons on top; help text, key panel and an extra coordinate panel below. The
 * widgets are public members that the window reads and connects itself; this code sets only their
 * names, texts, ranges and starting state. ShowExtraCoordinates fills the four labels of the extra
 * panel from a list of lines, and ShowRubberBandLevel sets the rubber-band caption from a level.
 */
#include "editor/bars/statuspanel.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "edit/toolmodes.h"
#include "editor/aids/unitspinedit.h"
#include "editor/bars/glyphs.h"
#include "editor/bars/keypanel.h"
#include "editor/bars/layerbar.h"
#include "model/language.h"

namespace lumvek {

namespace {

// Converts the text Tr picks from a Triple into a QString.
QString Text(const Triple& t) { return QString::fromStdString(Tr(t)); }

// Tool tip and status tip carry the same hint; checkable decides whether the button stays pressed.
QToolButton* Button(QWidget* parent, const char* name, const QString& text, const QString& hint, bool checkable) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setText(text);
  button->setToolTip(hint);
  button->setStatusTip(hint);
  button->setCheckable(checkable);
  button->setAutoRaise(true);
  return button;
}

QFrame* Separator(QWidget* parent) {
  auto* line = new QFrame(parent);
  line->setFrameShape(QFrame::VLine);
  line->setFrameShadow(QFrame::Sunken);
  return line;
}

// A sunken panel at least 110 pixels wide, so a short coordinate text does not shrink the label.
QLabel* Coordinate(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setMinimumWidth(110);
  label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  return label;
}

}  // namespace

StatusPanel::StatusPanel(UnitSetting& unit, QWidget* parent) : QWidget(parent) {
  setObjectName("StatusPanel");
  auto* rows = new QVBoxLayout(this);
  rows->setContentsMargins(2, 1, 2, 1);
  rows->setSpacing(1);
  auto* top = new QHBoxLayout();
  top->setSpacing(4);
  auto* bottom = new QHBoxLayout();
  bottom->setSpacing(4);
  rows->addLayout(top);
  rows->addLayout(bottom);

  // The labels show only "X:" and "Y:" until their text is set from outside.
  XLabel = Coordinate(this, "XLabel");
  YLabel = Coordinate(this, "YLabel");
  XLabel->setText("X:");
  YLabel->setText("Y:");
  top->addWidget(XLabel);
  top->addWidget(YLabel);
  top->addWidget(Separator(this));

  Layers = new LayerBar(this);
  top->addWidget(Layers);
  top->addWidget(Separator(this));

  GroundPlaneGroup = new QWidget(this);
  GroundPlaneGroup->setObjectName("GroundPlaneGroup");
  auto* planes = new QHBoxLayout(GroundPlaneGroup);
  planes->setContentsMargins(0, 0, 0, 0);
  planes->setSpacing(2);
  GroundPlaneButton =
      Button(GroundPlaneGroup, "GroundPlaneButton", Text({"Masse", "Ground", "Masse"}),
             Text({"Automatische Massefläche der aktiven Lage ein/aus", "Ground plane of the active layer on/off",
                   "Plan de masse automatique de la couche active marche/arrêt"}),
             true);
  // Clearance runs from 0 to 9.99 in steps of 0.05 with two decimals; FollowUnitSetting ties the
  // field to the unit setting passed to the constructor.
  ClearanceEdit = new UnitSpinEdit(GroundPlaneGroup);
  ClearanceEdit->setObjectName("ClearanceEdit");
  ClearanceEdit->SetMin(0);
  ClearanceEdit->SetMax(9.99);
  ClearanceEdit->SetStep(0.05);
  ClearanceEdit->SetDecimals(2);
  ClearanceEdit->FollowUnitSetting(&unit);
  ClearanceEdit->setToolTip(
      Text({"Abstand zur Massefläche", "Clearance to the ground plane", "Isolement du plan de masse"}));
  // Both cutout buttons have no text, only the icons of the zone and rectangle tool modes, and
  // both are checkable.
  CutoutPolygonButton = Button(GroundPlaneGroup, "CutoutPolygonButton", QString(),
                               Text({"Sperrfläche als Polygon zeichnen", "Draw a cutout area as a zone",
                                     "Dessiner une zone d'exclusion polygonale"}),
                               true);
  CutoutPolygonButton->setIcon(ToolIcon(ModeZone));
  CutoutRectangleButton = Button(GroundPlaneGroup, "CutoutRectangleButton", QString(),
                                 Text({"Sperrfläche als Rechteck zeichnen", "Draw a cutout area as a rectangle",
                                       "Dessiner une zone d'exclusion rectangulaire"}),
                                 true);
  CutoutRectangleButton->setIcon(ToolIcon(ModeRectangle));
  planes->addWidget(GroundPlaneButton);
  planes->addWidget(ClearanceEdit);
  planes->addWidget(CutoutPolygonButton);
  planes->addWidget(CutoutRectangleButton);
  top->addWidget(GroundPlaneGroup);
  top->addWidget(Separator(this));

  TemplateButton = Button(this, "TemplateButton", Text({"Vorlage", "Template", "Modèle"}),
                          Text({"Vorlage anzeigen", "Show the scanned template", "Afficher le modèle"}), true);
  TemplateOnlyButton =
      Button(this, "TemplateOnlyButton", Text({"Nur Vorlage", "Template only", "Modèle seul"}),
             Text({"Nur die Vorlage anzeigen", "Show the scanned template only", "Afficher le modèle seul"}), true);
  HideTemplateButton = Button(this, "HideTemplateButton", Text({"Vorlage aus", "Hide template", "Masquer le modèle"}),
                              Text({"Vorlage ausblenden", "Hide the scanned template", "Masquer le modèle"}), true);
  for (QToolButton* b : {TemplateButton, TemplateOnlyButton, HideTemplateButton}) {
    b->setEnabled(false);  // scanned templates are not part of the editor yet
    top->addWidget(b);
  }
  top->addWidget(Separator(this));

  CaptureButton = Button(
      this, "CaptureButton", Text({"Fangen", "Capture", "Capture"}),
      Text({"Automatisches Fangen ein/aus", "Automatic capture on/off", "Capture automatique marche/arrêt"}), true);
  // Not checkable: its caption, set by ShowRubberBandLevel, shows the level instead of a pressed
  // state.
  RubberBandButton =
      Button(this, "RubberBandButton", QString(),
             Text({"Gummiband: aus, kleiner oder großer Fangbereich", "Rubber bands: off, small or large capture range",
                   "Élastiques : arrêt, petite ou grande zone de capture"}),
             false);
  top->addWidget(CaptureButton);
  top->addWidget(RubberBandButton);
  // The stretch keeps the top row's controls packed at the left.
  top->addStretch(1);

  HelpLabel = new QLabel(this);
  HelpLabel->setObjectName("HelpLabel");
  HelpLabel->setMinimumWidth(200);
  // The ignored horizontal policy lets a long help text be cut off instead of widening the bar;
  // with stretch factor 1 the label takes the width the key panel and extra panel leave, but at
  // least 200 pixels.
  HelpLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  bottom->addWidget(HelpLabel, 1);
  Keys = new KeyPanel(this);
  bottom->addWidget(Keys);
  ExtraCoordinatesPanel = new QWidget(this);
  ExtraCoordinatesPanel->setObjectName("ExtraCoordinatesPanel");
  auto* extra = new QHBoxLayout(ExtraCoordinatesPanel);
  extra->setContentsMargins(0, 0, 0, 0);
  // Four labels, the most lines ShowExtraCoordinates can show; the panel stays hidden until lines
  // arrive.
  for (int i = 0; i < 4; ++i) extra->addWidget(new QLabel(ExtraCoordinatesPanel));
  ExtraCoordinatesPanel->hide();
  bottom->addWidget(ExtraCoordinatesPanel);
  // Gives RubberBandButton its level-0 caption, since it was created without text.
  ShowRubberBandLevel(0);
}

void StatusPanel::ShowExtraCoordinates(const std::vector<BoxLine>& lines) {
  // Only direct QLabel children count, which are the four added in the constructor.
  const QList<QLabel*> labels = ExtraCoordinatesPanel->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
  for (int i = 0; i < labels.size(); ++i) {
    // Example: two lines fill labels 0 and 1 and hide labels 2 and 3; a fifth line or later has no
    // label and is not shown.
    const bool used = i < int(lines.size());
    labels[i]->setText(used ? QString::fromStdString(lines[i].Label + " " + lines[i].Value) : QString());
    labels[i]->setVisible(used);
  }
  ExtraCoordinatesPanel->setVisible(!lines.empty());
}

void StatusPanel::ShowRubberBandLevel(int level) {
  const QString texts[3] = {Text({"Gummiband aus", "Rubber band off", "Élastique arrêt"}),
                            Text({"Gummiband 1", "Rubber band 1", "Élastique 1"}),
                            Text({"Gummiband 2", "Rubber band 2", "Élastique 2"})};
  // Levels outside 0..2 fall back to the off caption: level 3 or -1 shows the same text as level
  // 0.
  RubberBandButton->setText(texts[level >= 0 && level <= 2 ? level : 0]);
}

}  // namespace lumvek
