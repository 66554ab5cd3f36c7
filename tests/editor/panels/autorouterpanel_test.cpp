/*
 * Checks the grid label of the autorouter panel. With the follow box ticked, the label follows the
 * editor grid. With it unticked, it falls back to the track width plus twice the clearance. It is
 * shown in mm or mil as the shared unit setting says. The panel's settings and status text are
 * also read back.
 */
#include "editor/panels/autorouterpanel.h"

#include <QCheckBox>
#include <gtest/gtest.h>

#include "edit/unitsetting.h"
#include "editor/aids/unitspinedit.h"
#include "model/language.h"

namespace lumvek {
namespace {

TEST(AutorouterPanel, TheRoutingGridFollowsTheFieldsTheEditorGridAndTheUnit) {
  SetLanguageIndex(1);
  UnitSetting unit;
  AutorouterSettings settings;  // 0.4 mm wide, 0.2 mm apart: 0.8 mm at most
  AutorouterPanel panel(unit, settings);
  // The expected grids fit a rule: double the editor grid while the result stays at or under 0.8
  // mm. So 0.25 gives 0.5, because 1.0 would pass 0.8, and 0.1 goes 0.2, 0.4, 0.8.
  struct Case {
    double EditorGridMm;
    bool FollowGrid;
    bool Mil;
    const char* Shown;
  } cases[] = {
      {0.635, true, false, "Grid for Autoroute: 0.635 mm"}, {0.25, true, false, "Grid for Autoroute: 0.5 mm"},
      {0.635, false, false, "Grid for Autoroute: 0.8 mm"},  {0.635, true, true, "Grid for Autoroute: 25 mil"},
      {0.1, true, true, "Grid for Autoroute: 31.5 mil"},  // 0.8 mm = 31.496 mil, two decimals above 10 mil
  };
  for (const Case& c : cases) {
    unit.SetMil(c.Mil);
    panel.FollowGridBox->setChecked(c.FollowGrid);
    // The panel takes world units at 10000 per mm, so 0.635 mm is passed as 6350.
    panel.SetEditorGrid(c.EditorGridMm * 10000);
    EXPECT_EQ(panel.GridText().toStdString(), c.Shown) << c.EditorGridMm << (c.Mil ? " mil" : " mm");
  }
  unit.SetMil(false);
  panel.WidthEdit->SetWorldUnits(6000);  // w + 2d = 1.0 mm
  panel.SetEditorGrid(2540);
  EXPECT_EQ(panel.GridText().toStdString(), "Grid for Autoroute: 0.508 mm");  // 0.254 × 2, not above 1.0 mm
  // Settings() reads the fields back, so the width typed above and the default 2000 clearance (0.2
  // mm) come out in world units.
  const AutorouterSettings read = panel.Settings();
  EXPECT_EQ(read.Width, 6000);
  EXPECT_EQ(read.Clearance, 2000);
  EXPECT_TRUE(read.FollowGrid);
  EXPECT_EQ(panel.StatusText().toStdString(), " Ready");
}

}  // namespace
}  // namespace lumvek
