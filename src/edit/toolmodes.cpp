/*
 * Turns a mode code into the decisions and texts the drawing area needs: whether a mode change
 * keeps the selection or forces a full repaint, the mode that is really entered, the cursor, and
 * the help-line text. It also maps a typed key to a tool through a hotkey string and a fixed table
 * of positions. Finally it decides whether the modifier-key panel shows and what it says. All
 * functions are free of state and depend only on their arguments and the current language behind
 * Tr.
 */
#include "edit/toolmodes.h"

#include <algorithm>
#include <cctype>

#include "model/language.h"

namespace lumvek {

// Codes 0 to 17 except 4 are valid; the gap at 4 is excluded explicitly.
bool IsToolMode(int mode) { return mode >= ModeEdit && mode <= ModeRectangle && mode != 4; }

bool KeepsSelection(int from, int to) {
  // Only these four ordered pairs keep the selection; zoom → edit and edit → zoom are both listed,
  // while edit → test, for example, is not.
  return (from == ModeEdit && to == ModeZoom) || (from == ModeZoom && to == ModeEdit) ||
         (from == ModeTest && to == ModeEdit) || (from == ModePlace && to == ModeEdit);
}

bool NeedsFullRepaint(int from, int to) {
  // The comparison of two booleans is true when exactly one side is autoroute, so autoroute →
  // autoroute does not repaint, but leaving test for any other mode does.
  return (from == ModeTest && to != ModeTest) || ((from == ModeAutoroute) != (to == ModeAutoroute));
}

// The two transient modes are replaced here; any other code that is not a valid mode, such as 4 or
// a negative value, also falls back to edit.
int EffectiveToolMode(int requested) {
  switch (requested) {
    case ModeSpecialForm: return ModeEdit;
    case ModePhotoView: return ModeZoom;
    default: return IsToolMode(requested) ? requested : ModeEdit;
  }
}

// The photo view shares the zoom cursor, and solder mask shares the connect cursor; Changer and
// Split are never returned here.
CursorShape CursorShapeOf(int mode) {
  switch (mode) {
    case ModeZoom:
    case ModePhotoView: return CursorShape::Magnifier;
    case ModeCircle: return CursorShape::Ring;
    case ModeTest: return CursorShape::Test;
    case ModeConnect:
    case ModeSolderMask: return CursorShape::Connect;
    case ModeAutoroute: return CursorShape::Autoroute;
    default: return CursorShape::Arrow;
  }
}

// Each Tr call gets the same text in German, English and French, in that order, and returns the
// one for the current language.
std::string ModeStatusText(int mode, const ModeStatus& s) {
  switch (mode) {
    case ModeEdit:
      // NodeCursor is checked before FrameDrag, so when both are set the node help wins.
      if (s.NodeCursor)
        return Tr({"BEARBEITEN:  Knoten anklicken und verschieben, mit der rechten Maustaste Knoten löschen",
                   "EDIT:  Click and move the nodes, use the right mouse button to delete nodes",
                   "EDITER:  Cliquez et déplacer les noeuds, utilisez le bouton droit de la souris pour effacer "
                   "les noeuds"});
      if (s.FrameDrag)
        return Tr({"BEARBEITEN:  Einen Rahmen ziehen, um die Elemente zu markieren",
                   "EDIT:  Draw a frame to select the elements",
                   "EDITER:  Dessinez une zone pour sélectionner les objets"});
      return Tr({"BEARBEITEN:  Elemente anklicken, markieren, verschieben, löschen, kopieren oder einfügen",
                 "EDIT:  Click, select, move, delete, copy or paste the elements",
                 "EDITER:  Cliquez, sélectionnez, déplacez, effacer, copier ou coller les objets"});
    case ModeTrack:
      // Drawing changes the text only in track and zone mode; the other modes ignore it.
      if (s.Drawing)
        return Tr({"LEITERBAHN:  Linke Maustaste setzt den nächsten Knoten, rechte Maustaste beendet die Leiterbahn",
                   "TRACK:  Left mouse button places the next node, leave with the right mouse button",
                   "PISTE:  Clic gauche de souris pour placer le prochain noeud ou quitter avec un clic droit de "
                   "souris"});
      return Tr({"LEITERBAHN: Linke Maustaste wählt den Startpunkt",
                 "TRACK: Left mouse button selects the starting point",
                 "PISTE: Clic gauche de souris pour sélectionner le point de départ"});
    case ModePad:
      return Tr({"LÖTAUGE:  Mit der linken Maustaste setzen, mit der rechten Maustaste beenden",
                 "PAD:  Place with the left mouse button, leave with the right mouse button",
                 "PASTILLE:  Placez avec clic gauche de souris, sortir avec clic droit de souris"});
    case ModeZoom:
      return Tr({"ZOOM:  Links=Zoom +  |  Rechts=Zoom -  |  Links klicken und Rahmen ziehen = Bereich zoomen",
                 "ZOOM:  Left=Zoom +  |  Right=Zoom -  |  Left click and draw a frame = Select the area to zoom",
                 "ZOOM:  Gauche=Zoom +  |  Droit=Zoom -  |  Clic gauche et dessiner zone = Sélectionner zone à "
                 "zoomer"});
    case ModeZone:
      if (s.Drawing)
        return Tr({"FLÄCHE: Linke Maustaste setzt den nächsten Knoten, rechte Maustaste beendet die Fläche",
                   "ZONE: Left mouse button places the next node, leave with the right mouse button",
                   "ZONE: Clic gauche de souris pour placer le prochain noeud ou quitter avec un clic droit de "
                   "souris"});
      return Tr({"FLÄCHE: Linke Maustaste wählt den Startpunkt", "ZONE: Left mouse button selects the starting point",
                 "ZONE: Clic gauche de souris pour sélectionner le point de départ"});
    case ModeCircle:
      return Tr({"KREIS:  Linke Maustaste wählt den Mittelpunkt, Taste halten und den Radius ziehen",
                 "CIRCLE:  Left mouse button selects the centre, hold the button and draw the radius",
                 "CERCLE:  Clic gauche de souris pour sélectionner le centre, maintenir le bouton et dessiner le "
                 "rayon"});
    case ModeText:
      return Tr({"TEXT:  Mit der linken Maustaste setzen, mit der rechten Maustaste beenden",
                 "TEXT:  Place with the left mouse button, leave with the right mouse button",
                 "TEXT:  Placez avec clic gauche de souris button, sortir avec clic droit de souris"});
    case ModeTest:
      return Tr({"TEST:  Klicken, um die verbundenen Elemente hervorzuheben",
                 "TEST:  Click to highlight the connected elements",
                 "TEST:  Cliquez pour surligner les éléments connectés"});
    case ModeConnect:
      // StartPadChosen matters only in connection mode.
      if (s.StartPadChosen)
        return Tr({"VERBINDUNG:  Zweites Lötauge für die Verbindung wählen, mit der rechten Maustaste beenden",
                   "CONNECTION:  Select a second pad for the connection, leave with the right mouse button",
                   "CONNEXION:  Sélectionnez un seconde pastille pour la connexion, sortir avec clic droit de "
                   "souris"});
      return Tr({"VERBINDUNG:  Erstes Lötauge wählen", "CONNECTION:  Select the first pad",
                 "CONNEXION:  Sélectionner la première pastille"});
    case ModeAutoroute:
      return Tr(
          {"AUTOROUTER:  Eine Verbindung anklicken, um sie automatisch zu verlegen, oder eine automatisch "
           "verlegte Leiterbahn, um sie aufzulösen",
           "AUTOROUTE:  Click a connection to route it automatically, or an autorouted track to unroute it",
           "ROUTEUR AUTO:  Cliquez sur une connexion à router automatiquement, ou sur une piste routée "
           "automatiquement à résoudre"});
    case ModePlace:
      return Tr({"EINFÜGEN:  Mit der linken Maustaste setzen, mit der rechten Maustaste beenden",
                 "PASTE:  Place with the left mouse button, leave with the right mouse button",
                 "COLLER:  Placez avec un clic gauche de souris, sortir avec clic droit de souris"});
    case ModeMeasure:
      return Tr({"MESSEN:  Startpunkt anklicken, Taste halten und die Maus bewegen",
                 "MEASURE:  Click a starting point, hold the button and move the mouse",
                 "MESURE:  Cliquez sur un point de départ, maintenir le bouton et déplacer la souris"});
    case ModeSmdPad:
      return Tr({"SMD-PAD: Mit der linken Maustaste setzen, mit der rechten Maustaste beenden",
                 "SMD PAD: Place with the left mouse button, leave with the right mouse button",
                 "PASTILLE CMS: Placez avec clic gauche de souris, sortir avec clic droit de souris"});
    case ModeSolderMask:
      return Tr({"LÖTSTOPPMASKE:  Ein Element wählen, das der Lötstoppmaske hinzugefügt oder aus ihr entfernt wird",
                 "SOLDER MASK:  Select an element to add to or remove from the solder mask",
                 "MASQUE DE SOUDURE:  Sélectionnez un élément à ajouter ou à effacer du masque de soudure"});
    case ModeRectangle:
      return Tr({"RECHTECK: Linke Maustaste für den Startpunkt, Taste halten und das Rechteck ziehen",
                 "RECTANGLE: Left mouse button for the starting point, hold the button and draw the rectangle",
                 "RECTANGLE: Clic gauche de souris pour point de départ, maintenir le bouton et dessiner le "
                 "rectangle"});
    // Modes without a help line, such as special form and photo view, get an empty string, and so
    // does any unknown code.
    default: return {};
  }
}

std::string KnobHoverText() {
  return Tr({"Klicken und die Maus bewegen, um den Wert zu ändern", "Click and move the mouse to change the value",
             "Cliquez et déplacer la souris pour modifier la valeur"});
}

std::string KnobDragText() {
  return Tr({"Die Maus nach oben oder unten bewegen, um den Wert zu ändern",
             "Move the mouse up and down to change the value",
             "Déplacer la souris de haut en bas pour modifier la valeur"});
}

int HotkeyPositionMode(int position) {
  // The order here is the order of characters in the hotkey string, so reordering this table
  // changes which key selects which tool.
  static constexpr int modes[ToolHotkeyCount] = {
      ModeZoom, ModeTrack,   ModePad,       ModeSmdPad, ModeCircle,  ModeRectangle, ModeZone,      ModeSpecialForm,
      ModeText, ModeConnect, ModeAutoroute, ModeTest,   ModeMeasure, ModePhotoView, ModeSolderMask};
  // A position outside the table gives −1 instead of reading past its end.
  return position >= 0 && position < ToolHotkeyCount ? modes[position] : -1;
}

int HotkeyPosition(const std::string& hotkeys, char key) {
  // An underscore marks a tool without a key, so an underscore key is rejected before the search
  // can match such a placeholder.
  if (key == '_' || key == '\0') return -1;
  // The cast to unsigned char keeps toupper defined for characters with the high bit set.
  const int upper = std::toupper(static_cast<unsigned char>(key));
  // Only the first ToolHotkeyCount characters count; a shorter string leaves the remaining tools
  // without keys, and extra characters are ignored.
  const int n = std::min<int>(ToolHotkeyCount, static_cast<int>(hotkeys.size()));
  // When two positions hold the same letter, the first one wins, so the later tool cannot be
  // reached by key.
  for (int i = 0; i < n; ++i)
    if (std::toupper(static_cast<unsigned char>(hotkeys[i])) == upper) return i;
  return -1;
}

ToolKeyDecision DecideToolKey(const std::string& hotkeys, char key, bool drawingAreaFocused, bool alt, bool ctrl) {
  // The default decision is not consumed and has mode −1, so the key passes on to menus and other
  // handlers.
  if (!drawingAreaFocused || alt || ctrl) return {};
  const int position = HotkeyPosition(hotkeys, key);
  if (position < 0) return {};
  // Position 7 yields the special form and 13 the photo view as raw codes; the mode is returned as
  // found in the table.
  return {true, HotkeyPositionMode(position)};
}

bool KeyPanelVisible(int mode, bool movingInEditMode) {
  switch (mode) {
    // Edit mode shows the panel only while a selection is moved or a node dragged; tool modes 1,
    // 2, 5, 6, 7, 10, 12, 13, 14 and 17 always show it.
    case ModeEdit: return movingInEditMode;
    case ModeTrack:
    case ModePad:
    case ModeZone:
    case ModeCircle:
    case ModeText:
    case ModeSpecialForm:
    case ModePlace:
    case ModeMeasure:
    case ModeSmdPad:
    case ModeRectangle: return true;
    default: return false;
  }
}

KeyPanelContent KeyPanelTexts(bool ctrlHeld, bool fieldDragged) {
  KeyPanelContent t;
  // The key names are padded with blanks, and each meaning starts with " = ", so that key and
  // meaning can be drawn side by side.
  t.CtrlKey = " CTRL ";
  t.ShiftKey = " SHIFT ";
  t.SpaceKey = " SPACE ";
  // While a field is dragged, Ctrl makes the knob step finely, matching the fine flag of the spin
  // edit; otherwise it turns off the grid.
  t.CtrlMeaning = fieldDragged ? Tr({" = Feineinstellung   ", " = Fine adjustment   ", " = Réglage fin   "})
                               : Tr({" = Kein Raster   ", " = No grid   ", " = Non grille   "});
  // Held together with Ctrl, Shift turns off capture; alone it halves the grid.
  t.ShiftMeaning = ctrlHeld ? Tr({" = Kein Fangen   ", " = No capture   ", " = Non capture   "})
                            : Tr({" = 1/2 Raster   ", " = 1/2 grid   ", " = 1/2 grille   "});
  t.SpaceMeaning = Tr({" = Knickmodus wechseln ", " = Change bend mode ", " = Changer le mode de coude "});
  return t;
}

}  // namespace lumvek
