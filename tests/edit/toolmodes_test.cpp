/*
 * Tests the editor's tool-mode rules. These cover which mode changes keep the selection and how
 * dialog-only modes fall back to a drawing mode. They also cover the cursor and status line for
 * each mode, the hotkey string that maps letters to modes by position, and when the key panel
 * shows. The status texts read a global language index, which the fixture resets after every test.
 */
#include "edit/toolmodes.h"

#include <gtest/gtest.h>

#include "model/language.h"

namespace lumvek {
namespace {

class ToolModes : public ::testing::Test {
 protected:
  // SetLanguageIndex changes a global setting that later tests read. Resetting it in TearDown
  // restores index 1 even after a failed test.
  void TearDown() override { SetLanguageIndex(1); }
};

// Only the pairs marked true keep the selection. A mode changed to itself does not, and placing
// keeps it only when going to Edit, not when coming from it.
TEST_F(ToolModes, OnlyEditZoomTestAndPlacingToEditKeepTheSelection) {
  struct Case {
    int From, To;
    bool Keeps;
  };
  const Case cases[] = {
      {ModeEdit, ModeZoom, true},   {ModeZoom, ModeEdit, true},  {ModeTest, ModeEdit, true},
      {ModeEdit, ModeTrack, false}, {ModeEdit, ModeTest, false}, {ModeZoom, ModeTrack, false},
      {ModeTrack, ModeEdit, false}, {ModeTest, ModeZoom, false}, {ModeEdit, ModePhotoView, false},
      {ModeEdit, ModeEdit, false},  {ModePlace, ModeEdit, true}, {ModeEdit, ModePlace, false},
  };
  for (const auto& c : cases) EXPECT_EQ(KeepsSelection(c.From, c.To), c.Keeps) << c.From << " -> " << c.To;
}

TEST_F(ToolModes, DialogModesFallBackAndCursorsFollowTheMode) {
  EXPECT_EQ(EffectiveToolMode(ModeText), ModeText);
  EXPECT_EQ(EffectiveToolMode(ModeSpecialForm), ModeEdit);
  EXPECT_EQ(EffectiveToolMode(ModePhotoView), ModeZoom);
  EXPECT_EQ(EffectiveToolMode(4), ModeEdit);  // code 4 is unused
  // Every other code listed maps to itself.
  for (int mode : {0, 1, 2, 3, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 17}) EXPECT_EQ(EffectiveToolMode(mode), mode);

  const std::pair<int, CursorShape> cursors[] = {
      {ModeEdit, CursorShape::Arrow},          {ModeTrack, CursorShape::Arrow},
      {ModeZoom, CursorShape::Magnifier},      {ModePhotoView, CursorShape::Magnifier},
      {ModeCircle, CursorShape::Ring},         {ModeTest, CursorShape::Test},
      {ModeConnect, CursorShape::Connect},     {ModeSolderMask, CursorShape::Connect},
      {ModeAutoroute, CursorShape::Autoroute},
  };
  for (const auto& [mode, shape] : cursors) EXPECT_EQ(CursorShapeOf(mode), shape) << mode;
}

// The text depends on flags in ModeStatus as well as on the mode. Language index 2 gives the
// French texts below, and photo view and special form have none.
TEST_F(ToolModes, StatusTextsFollowTheStateOfTheMode) {
  SetLanguageIndex(2);
  ModeStatus drawing;
  drawing.Drawing = true;
  ModeStatus node;
  node.NodeCursor = true;
  ModeStatus frame;
  frame.FrameDrag = true;
  ModeStatus startPad;
  startPad.StartPadChosen = true;
  struct Case {
    int Mode;
    ModeStatus Status;
    const char* French;
  };
  const Case cases[] = {
      {ModeEdit, node,
       "EDITER:  Cliquez et déplacer les noeuds, utilisez le bouton droit de la souris pour effacer les noeuds"},
      {ModeEdit, {}, "EDITER:  Cliquez, sélectionnez, déplacez, effacer, copier ou coller les objets"},
      {ModeEdit, frame, "EDITER:  Dessinez une zone pour sélectionner les objets"},
      {ModeTrack, drawing,
       "PISTE:  Clic gauche de souris pour placer le prochain noeud ou quitter avec un clic droit de souris"},
      {ModeTrack, {}, "PISTE: Clic gauche de souris pour sélectionner le point de départ"},
      {ModeZone, {}, "ZONE: Clic gauche de souris pour sélectionner le point de départ"},
      {ModeConnect, {}, "CONNEXION:  Sélectionner la première pastille"},
      {ModeConnect, startPad,
       "CONNEXION:  Sélectionnez un seconde pastille pour la connexion, sortir avec clic droit de souris"},
      {ModeSmdPad, {}, "PASTILLE CMS: Placez avec clic gauche de souris, sortir avec clic droit de souris"},
      {ModePhotoView, {}, ""},
      {ModeSpecialForm, {}, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ModeStatusText(c.Mode, c.Status), c.French) << c.Mode;

  // Every mode that has a text has it in all three languages, and they differ.
  for (int mode : {0, 1, 2, 3, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 17}) {
    std::string texts[3];
    for (int language = 0; language < 3; ++language) {
      SetLanguageIndex(language);
      texts[language] = ModeStatusText(mode, {});
      EXPECT_FALSE(texts[language].empty()) << mode << " " << language;
    }
    EXPECT_NE(texts[0], texts[1]) << mode;
    EXPECT_NE(texts[1], texts[2]) << mode;
  }
}

// A mode's letter is its position in the hotkey string, so swapping T and L between the English
// and German strings swaps Track and Text. Lower case matches too. An underscore marks a position
// with no key. A letter missing from the string selects no tool, and so does an empty string.
TEST_F(ToolModes, HotkeysByPositionWithGaps) {
  const std::string english = "ZTPSRQFNLCAXMVO";
  const std::string german = "ZLPSRQFNTCAXMVO";
  struct Case {
    std::string Hotkeys;
    char Key;
    int Mode;  // −1: no tool
  };
  const Case cases[] = {
      {english, 'T', ModeTrack},
      {english, 'L', ModeText},
      {german, 'L', ModeTrack},
      {german, 'T', ModeText},
      {english, 'z', ModeZoom},
      {english, 'S', ModeSmdPad},
      {english, 'O', ModeSolderMask},
      {english, 'V', ModePhotoView},
      {english, 'X', ModeTest},
      {english, 'B', -1},
      {"ZTP_RQFNLCAXMVO", 'S', -1},
      {"ZTP_RQFNLCAXMVO", '_', -1},
      {"ZT", 'P', -1},
      {"", 'Z', -1},
  };
  for (const auto& c : cases) {
    const ToolKeyDecision d = DecideToolKey(c.Hotkeys, c.Key, true, false, false);
    EXPECT_EQ(d.Mode, c.Mode) << c.Hotkeys << " " << c.Key;
    // Consumed is true exactly when a mode was found.
    EXPECT_EQ(d.Consumed, c.Mode >= 0) << c.Hotkeys << " " << c.Key;
  }
  // Ctrl and Alt leave the letter to the menus; without the drawing area's focus nothing happens.
  EXPECT_FALSE(DecideToolKey(english, 'T', true, false, true).Consumed);
  EXPECT_FALSE(DecideToolKey(english, 'T', true, true, false).Consumed);
  EXPECT_FALSE(DecideToolKey(english, 'T', false, false, false).Consumed);
}

TEST_F(ToolModes, KeyPanelShowsInTheDrawingModes) {
  // The panel shows in the first set of modes and hides in the second. With the second argument
  // true it also shows in Edit.
  for (int mode : {1, 2, 5, 6, 7, 10, 12, 13, 14, 17}) EXPECT_TRUE(KeyPanelVisible(mode, false)) << mode;
  for (int mode : {0, 3, 8, 9, 11, 15, 16}) EXPECT_FALSE(KeyPanelVisible(mode, false)) << mode;
  EXPECT_TRUE(KeyPanelVisible(ModeEdit, true));
  SetLanguageIndex(2);
  // The Shift text depends on the first argument, while the Ctrl text shown here comes from false,
  // false.
  EXPECT_EQ(KeyPanelTexts(false, false).ShiftMeaning, " = 1/2 grille   ");
  EXPECT_EQ(KeyPanelTexts(true, false).ShiftMeaning, " = Non capture   ");
  EXPECT_EQ(KeyPanelTexts(false, false).CtrlMeaning, " = Non grille   ");
}

}  // namespace
}  // namespace lumvek
