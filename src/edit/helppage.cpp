/*
 * Builds the Help menu's texts: an HTML help page made of five sections, and the plain-text About
 * box. Every text placed in the HTML passes through Escaped. Each translatable text is a
 * German/English/French triple resolved by Tr in the current language. Only the tool hotkeys and
 * the menu shortcuts come from the caller's HelpPageContent. The mouse, modifier and drawing-area
 * tables are fixed here.
 */
#include "edit/helppage.h"

#include "edit/documentcommands.h"
#include "edit/generaloptions.h"
#include "model/language.h"
#include "model/programversion.h"

namespace lumvek {

namespace {

// Replaces the four HTML-special characters with entities, one character at a time. Text that
// already holds an entity is escaped again, so "&lt;" becomes "&amp;lt;".
std::string Escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// Translates the heading before escaping it.
std::string Heading(const Triple& text) { return "<h3>" + Escaped(Tr(text)) + "</h3>\n"; }

// Builds one two-column row with the key in bold on the left. Both cells are escaped here, so
// callers pass plain text.
std::string Row(const std::string& key, const std::string& meaning) {
  return "<tr><td style=\"padding-right:16px\"><b>" + Escaped(key) + "</b></td><td>" + Escaped(meaning) +
         "</td></tr>\n";
}

// A key or mouse button as the keyboard labels it in each language, and what it does.
struct KeyRow {
  // The key's label in each language, such as "Entf", "Delete", "Suppr".
  Triple Key;
  // What the key does, in the same language order as the label.
  Triple Meaning;
};

// Resolves each row's two triples in the current language and leaves the escaping to Row.
std::string Table(const std::vector<KeyRow>& rows) {
  std::string html = "<table cellspacing=\"2\">\n";
  for (const KeyRow& row : rows) html += Row(Tr(row.Key), Tr(row.Meaning));
  return html + "</table>\n";
}

// No licence has been granted for the program: its rights stay with its makers.
std::string LicenceLine() {
  return Tr({"Lizenz: alle Rechte bei den Lumvek-Entwicklern.",
             "Licence: all rights reserved by the Lumvek developers.",
             "Licence : tous droits réservés aux développeurs de Lumvek."});
}

// Lists each tool with its hotkey. Row 0 is fixed to Esc, and each row r from 1 on takes character
// r - 1 of the hotkeys string.
std::string ToolsSection(const std::string& hotkeys) {
  std::string html = Heading({"Werkzeuge und ihre Tasten", "Tools and their keys", "Outils et leurs touches"});
  // Escaped turns the quotes around "Hotkeys" into &quot;.
  html += "<p>" +
          Escaped(Tr({"Die Buchstaben gelten, solange die Zeichenfläche die Tastatur hat; ändern lassen sie sich "
                      "unter Optionen, Seite \"Hotkeys\".",
                      "The letters act while the drawing area has the keyboard; change them in the options, page "
                      "\"Hotkeys\".",
                      "Les lettres agissent tant que la zone de dessin a le clavier ; modifiez-les dans les options, "
                      "page \"Hotkeys\"."})) +
          "</p>\n<table cellspacing=\"2\">\n";
  // Translated once and reused for every tool without a key.
  const std::string none = Tr({"(keine)", "(none)", "(aucune)"});
  html += Row(HotkeyRowName(0), "Esc");
  for (int row = 1; row < HotkeyRowCount; ++row) {
    // Tool rows count from 1, while string positions count from 0.
    const size_t position = size_t(row - 1);
    // A string shorter than the tool list reads as '_' past its end. For hotkeys "SL_", rows 1 and
    // 2 show S and L, and every later row shows the none text.
    const char key = position < hotkeys.size() ? hotkeys[position] : '_';
    // A blank counts as no key, the same as '_'.
    html += Row(HotkeyRowName(row), key == '_' || key == ' ' ? none : std::string(1, key));
  }
  return html + "</table>\n";
}

std::string MenuSection(const std::vector<std::pair<std::string, std::string>>& shortcuts) {
  std::string html = Heading({"Befehle der Menüs", "Menu commands", "Commandes des menus"});
  html += "<table cellspacing=\"2\">\n";
  // Each pair holds the caption first, but the key goes into the left, bold column, so this table
  // reads like the other key tables.
  for (const auto& [caption, key] : shortcuts) html += Row(key, caption);
  return html + "</table>\n";
}

std::string DrawingAreaKeysSection() {
  // Every row here is fixed; unlike the tools section, none of these keys comes from the settings.
  return Heading({"Tasten der Zeichenfläche", "Keys of the drawing area", "Touches de la zone de dessin"}) +
         Table({
             {{"Esc", "Esc", "Échap"},
              {"Zeichnen abbrechen, zurück zum Bearbeiten", "Cancel drawing, back to editing",
               "Annuler le dessin, retour à l'édition"}},
             {{"Entf", "Delete", "Suppr"},
              {"Markierte Elemente löschen; beim Zeichnen den letzten Knoten entfernen",
               "Delete the selected elements; while drawing, remove the last node",
               "Effacer les objets sélectionnés ; pendant le dessin, retirer le dernier noeud"}},
             {{"Leertaste", "Space", "Espace"},
              {"Gedrückt halten: Zoom, bis die Taste losgelassen wird; beim Zeichnen: Knickmodus wechseln",
               "Hold: zoom until the key is released; while drawing: change the bend mode",
               "Maintenir : zoom jusqu'au relâchement ; pendant le dessin : changer le mode de coude"}},
             {{"F7 / F8", "F7 / F8", "F7 / F8"},
              {"Vorherige / nächste Lage", "Previous / next layer", "Couche précédente / suivante"}},
             {{"F9", "F9", "F9"},
              {"Kupfer oben / unten; beim Zeichnen einer Leiterbahn: Durchkontaktierung setzen",
               "Copper top / bottom; while drawing a track: place a via",
               "Cuivre dessus / dessous ; pendant le dessin d'une piste : placer un via"}},
             {{"F11", "F11", "F11"},
              {"Bestückungsdruck oben, unten, Umriss", "Silkscreen top, bottom, outline",
               "Sérigraphie dessus, dessous, contour"}},
             {{"1 ... 9", "1 ... 9", "1 ... 9"},
              {"Raster der Rastertasten wählen", "Choose the grid of the grid keys",
               "Choisir la grille des touches de grille"}},
             {{"0", "0", "0"},
              {"Nullpunkt an den Mauszeiger setzen", "Set the origin at the pointer", "Placer l'origine au pointeur"}},
             {{"← → ↑ ↓", "← → ↑ ↓", "← → ↑ ↓"},
              {"Beim Zeichnen: Leiterbahnbreite; beim Setzen von Pads: Größe (mit Strg in feinen Schritten)",
               "While drawing: the track width; while placing pads: their size (with Ctrl in fine steps)",
               "Pendant le dessin : largeur de piste ; en plaçant des pastilles : leur taille (avec Ctrl par "
               "petits pas)"}},
         });
}

std::string MouseSection() {
  // A fixed table of the mouse buttons and the wheel. The zoom-tool row describes what the buttons
  // do inside that tool.
  return Heading({"Maus", "Mouse", "Souris"}) +
         Table({
             {{"Linke Taste", "Left button", "Bouton gauche"},
              {"Element markieren (mit seiner Gruppe oder seinem Bauteil) und ziehend verschieben; auf freier "
               "Fläche einen Rahmen ziehen; in den Zeichenwerkzeugen Knoten und Elemente setzen",
               "Select an element (with its group or component) and drag it to move; drag a frame on free space; "
               "in the drawing tools place nodes and elements",
               "Sélectionner un objet (avec son groupe ou composant) et le déplacer en glissant ; sur un espace "
               "libre, tracer un cadre ; dans les outils de dessin, placer noeuds et objets"}},
             {{"Rechte Taste", "Right button", "Bouton droit"},
              {"Beim Bearbeiten das Kontextmenü des Elements (auf einem Knoten: das Knotenmenü); in den "
               "Zeichenwerkzeugen die Leiterbahn oder Fläche beenden, bzw. das Werkzeug verlassen",
               "While editing, the element's context menu (on a node: the node menu); in the drawing tools finish "
               "the track or zone, or leave the tool",
               "En édition, le menu contextuel de l'objet (sur un noeud : le menu du noeud) ; dans les outils de "
               "dessin, terminer la piste ou la zone, ou quitter l'outil"}},
             {{"Doppelklick", "Double click", "Double clic"},
              {"Auf einem Bauteil: Bauteil-Dialog; auf einem Text: Text-Dialog",
               "On a component: the component dialog; on a text: the text dialog",
               "Sur un composant : le dialogue du composant ; sur un texte : le dialogue du texte"}},
             {{"Mittlere Taste", "Middle button", "Bouton du milieu"},
              {"Ziehen verschiebt die Ansicht", "Drag to pan the view", "Glisser pour déplacer la vue"}},
             {{"Mausrad", "Wheel", "Molette"},
              {"Vergrößern am Mauszeiger / verkleinern", "Zoom in at the pointer / zoom out",
               "Zoom avant au pointeur / zoom arrière"}},
             {{"Im Zoom-Werkzeug", "In the zoom tool", "Dans l'outil zoom"},
              {"Links vergrößert, rechts verkleinert, ein Rahmen zoomt auf den Bereich",
               "Left zooms in, right zooms out, a frame zooms to the area",
               "Gauche agrandit, droit réduit, un cadre zoome sur la zone"}},
         });
}

std::string ModifierSection() {
  // A fixed table of what Shift, Ctrl, Ctrl with Shift, and Alt change while selecting, drawing
  // and moving.
  return Heading({"Umschalt-, Strg- und Alt-Taste", "Shift, Ctrl and Alt", "Maj, Ctrl et Alt"}) +
         Table({
             {{"Umschalt", "Shift", "Maj"},
              {"Beim Markieren: zur Markierung hinzufügen oder daraus entfernen; beim Zeichnen und Verschieben: "
               "halbes Raster",
               "When selecting: add to the selection or take out of it; when drawing and moving: half grid",
               "En sélectionnant : ajouter à la sélection ou l'en retirer ; en dessinant et déplaçant : "
               "demi-grille"}},
             {{"Strg", "Ctrl", "Ctrl"},
              {"Beim Zeichnen und Verschieben: kein Raster", "When drawing and moving: no grid",
               "En dessinant et déplaçant : pas de grille"}},
             {{"Strg + Umschalt", "Ctrl + Shift", "Ctrl + Maj"},
              {"Beim Zeichnen und Verschieben: kein Raster und kein Fangen",
               "When drawing and moving: no grid and no capture", "En dessinant et déplaçant : ni grille ni capture"}},
             {{"Alt", "Alt", "Alt"},
              {"Beim Markieren und im Rahmen: einzelne Elemente statt ganzer Gruppen und Bauteile; mit "
               "Doppelklick: das Element statt des Bauteils",
               "When selecting and in a frame: single elements instead of whole groups and components; with a "
               "double click: the element instead of the component",
               "En sélectionnant et dans un cadre : des objets seuls au lieu de groupes et composants entiers ; "
               "avec un double clic : l'objet au lieu du composant"}},
         });
}

}  // namespace

// Combines the program name and version with the translated word for Help. HelpPageHtml escapes
// this text before putting it in the page heading.
std::string HelpTitle() { return ProgramName() + " " + ProgramVersion() + " - " + Tr({"Hilfe", "Help", "Aide"}); }

// The sections appear on the page in the order they are appended: tools, mouse, modifiers,
// drawing-area keys, then menu commands.
std::string HelpPageHtml(const HelpPageContent& content) {
  std::string html = "<html><body>\n<h2>" + Escaped(HelpTitle()) + "</h2>\n";
  html += ToolsSection(content.Hotkeys);
  html += MouseSection();
  html += ModifierSection();
  html += DrawingAreaKeysSection();
  html += MenuSection(content.MenuShortcuts);
  return html + "</body></html>\n";
}

// Each translated prefix, such as "Über ", "About " or "À propos de ", carries its own space
// before the name.
std::string AboutTitle() { return Tr({"Über ", "About ", "À propos de "}) + ProgramName(); }

std::string AboutText(const std::string& qtVersion) {
  // This is plain text, not HTML, so nothing is escaped. Newlines join the four lines (name and
  // version, description, licence, Qt version), with no newline after the last one.
  return ProgramName() + " " + ProgramVersion() + "\n" +
         Tr({"Ein Editor für Leiterplatten.", "An editor for printed circuit boards.",
             "Un éditeur de circuits imprimés."}) +
         "\n" + LicenceLine() + "\n" + Tr({"Läuft mit Qt ", "Runs with Qt ", "Fonctionne avec Qt "}) + qtVersion;
}

}  // namespace lumvek
