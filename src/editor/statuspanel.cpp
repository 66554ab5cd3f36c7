/*
 * Lays out the editor's two-row status panel. The top row holds the coordinate labels, the layer
 * bar, the ground-plane group, the template buttons and the capture and rubber-band buttons. The
 * bottom row holds the help text, the key panel and a hidden group of four extra coordinate
 * labels. The controls are public members whose object names match their member names, so other
 * code reaches them directly. Apart from the two Show methods, the panel only sets the widgets up.
 */
#include "editor/statuspanel.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "editor/aids/lumvekspinedit60.h"
#include "editor/glyphs.h"
#include "editor/keypanel.h"
#include "editor/layerbar.h"
#include "model/language.h"

namespace lumvek {

namespace {

QString Text(const TTriple& t) { return QString::fromStdString(Tr(t)); }

// Every tool button gets the hint both as tooltip and as status tip and is drawn flat. checkable
// decides whether the button keeps a pressed state.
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

// Each coordinate label is at least 110 pixels wide however short its text, with a sunken panel
// frame.
QLabel* Coordinate(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setMinimumWidth(110);
  label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  return label;
}

}  // namespace

TStatusPanel::TStatusPanel(TUnitSetting& unit, QWidget* parent) : QWidget(parent) {
  setObjectName("Statusbar");
  auto* rows = new QVBoxLayout(this);
  rows->setContentsMargins(2, 1, 2, 1);
  rows->setSpacing(1);
  auto* top = new QHBoxLayout();
  top->setSpacing(4);
  auto* bottom = new QHBoxLayout();
  bottom->setSpacing(4);
  rows->addLayout(top);
  rows->addLayout(bottom);

  L_XPos = Coordinate(this, "L_XPos");
  L_YPos = Coordinate(this, "L_YPos");
  // The labels start with only their axis letter.
  L_XPos->setText("X:");
  L_YPos->setText("Y:");
  top->addWidget(L_XPos);
  top->addWidget(L_YPos);
  top->addWidget(Separator(this));

  GP_Layer = new TLayerBar(this);
  top->addWidget(GP_Layer);
  top->addWidget(Separator(this));

  // The ground-plane controls share one child widget with zero margins, so P_AutoMasse shows or
  // hides them as a group.
  P_AutoMasse = new QWidget(this);
  P_AutoMasse->setObjectName("P_AutoMasse");
  auto* planes = new QHBoxLayout(P_AutoMasse);
  planes->setContentsMargins(0, 0, 0, 0);
  planes->setSpacing(2);
  SB_AutoMasse = Button(P_AutoMasse, "SB_AutoMasse", Text({"Masse", "Ground", "Masse"}),
                        Text({"Automatische Massefläche der aktiven Lage ein/aus",
                              "Ground plane of the active layer on/off",
                              "Plan de masse automatique de la couche active marche/arrêt"}),
                        true);
  SE_FreistanzOffset = new TLumvekSpinEdit60(P_AutoMasse);
  SE_FreistanzOffset->setObjectName("SE_FreistanzOffset");
  SE_FreistanzOffset->SetMin(0);
  SE_FreistanzOffset->SetMax(9.99);
  SE_FreistanzOffset->SetStep(0.05);
  SE_FreistanzOffset->SetNachkommaStellen(2);
  // The clearance field follows the unit setting given to the constructor, so its display switches
  // between mm and mil with it.
  SE_FreistanzOffset->FollowUnitSetting(&unit);
  SE_FreistanzOffset->setToolTip(Text({"Abstand zur Massefläche", "Clearance to the ground plane",
                                       "Isolement du plan de masse"}));
  SB_Sperrflaeche_Polygon = Button(P_AutoMasse, "SB_Sperrflaeche_Polygon", QString(),
                                   Text({"Sperrfläche als Polygon zeichnen", "Draw a cutout area as a zone",
                                         "Dessiner une zone d'exclusion polygonale"}),
                                   true);
  SB_Sperrflaeche_Polygon->setIcon(ToolIcon(5));
  SB_Sperrflaeche_Rect = Button(P_AutoMasse, "SB_Sperrflaeche_Rect", QString(),
                                Text({"Sperrfläche als Rechteck zeichnen", "Draw a cutout area as a rectangle",
                                      "Dessiner une zone d'exclusion rectangulaire"}),
                                true);
  SB_Sperrflaeche_Rect->setIcon(ToolIcon(17));
  planes->addWidget(SB_AutoMasse);
  planes->addWidget(SE_FreistanzOffset);
  planes->addWidget(SB_Sperrflaeche_Polygon);
  planes->addWidget(SB_Sperrflaeche_Rect);
  top->addWidget(P_AutoMasse);
  top->addWidget(Separator(this));

  SB_Vorlage = Button(this, "SB_Vorlage", Text({"Vorlage", "Template", "Modèle"}),
                      Text({"Vorlage anzeigen", "Show the scanned template", "Afficher le modèle"}), true);
  SB_NurVorlage = Button(this, "SB_NurVorlage", Text({"Nur Vorlage", "Template only", "Modèle seul"}),
                         Text({"Nur die Vorlage anzeigen", "Show the scanned template only", "Afficher le modèle seul"}),
                         true);
  SB_HideVorlage = Button(this, "SB_HideVorlage", Text({"Vorlage aus", "Hide template", "Masquer le modèle"}),
                          Text({"Vorlage ausblenden", "Hide the scanned template", "Masquer le modèle"}), true);
  for (QToolButton* b : {SB_Vorlage, SB_NurVorlage, SB_HideVorlage}) {
    b->setEnabled(false);  // scanned templates are not part of the editor yet
    top->addWidget(b);
  }
  top->addWidget(Separator(this));

  SB_Fang = Button(this, "SB_Fang", Text({"Fangen", "Capture", "Capture"}),
                   Text({"Automatisches Fangen ein/aus", "Automatic capture on/off", "Capture automatique marche/arrêt"}),
                   true);
  // This button has no pressed state and no text at first. Its text comes from
  // ShowRubberBandLevel.
  SB_Gummiband = Button(this, "SB_Gummiband", QString(),
                        Text({"Gummiband: aus, kleiner oder großer Fangbereich",
                              "Rubber bands: off, small or large capture range",
                              "Élastiques : arrêt, petite ou grande zone de capture"}),
                        false);
  top->addWidget(SB_Fang);
  top->addWidget(SB_Gummiband);
  top->addStretch(1);

  L_Hilfetext = new QLabel(this);
  L_Hilfetext->setObjectName("L_Hilfetext");
  L_Hilfetext->setMinimumWidth(200);
  // The Ignored horizontal policy means a long help text does not widen the row. The label takes
  // the space the stretch leaves it.
  L_Hilfetext->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  bottom->addWidget(L_Hilfetext, 1);
  KeyPanel = new TKeyPanel(this);
  bottom->addWidget(KeyPanel);
  P_ExtraKoordinaten = new QWidget(this);
  P_ExtraKoordinaten->setObjectName("P_ExtraKoordinaten");
  auto* extra = new QHBoxLayout(P_ExtraKoordinaten);
  extra->setContentsMargins(0, 0, 0, 0);
  // Exactly four labels are made here. ShowExtraCoordinates can therefore show at most four lines
  // and drops any beyond.
  for (int i = 0; i < 4; ++i) extra->addWidget(new QLabel(P_ExtraKoordinaten));
  P_ExtraKoordinaten->hide();
  bottom->addWidget(P_ExtraKoordinaten);
  // Gives the rubber-band button its first text, the "off" level.
  ShowRubberBandLevel(0);
}

void TStatusPanel::ShowExtraCoordinates(const std::vector<TBoxLine>& lines) {
  // Only direct children are taken, in the order they were added, so label i shows line i.
  const QList<QLabel*> labels = P_ExtraKoordinaten->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
  for (int i = 0; i < labels.size(); ++i) {
    // Example: two lines fill labels 0 and 1 with "Label Value" and hide 2 and 3. An empty vector
    // hides the whole group.
    const bool used = i < int(lines.size());
    labels[i]->setText(used ? QString::fromStdString(lines[i].Label + " " + lines[i].Value) : QString());
    labels[i]->setVisible(used);
  }
  P_ExtraKoordinaten->setVisible(!lines.empty());
}

void TStatusPanel::ShowRubberBandLevel(int level) {
  const QString texts[3] = {Text({"Gummiband aus", "Rubber band off", "Élastique arrêt"}),
                            Text({"Gummiband 1", "Rubber band 1", "Élastique 1"}),
                            Text({"Gummiband 2", "Rubber band 2", "Élastique 2"})};
  // A level outside 0 to 2 shows the "off" text rather than indexing past the array.
  SB_Gummiband->setText(texts[level >= 0 && level <= 2 ? level : 0]);
}

}  // namespace lumvek
