#pragma once
// The main menu MainMenu1 and the toolbar ToolBar1 of the main window: every
// item in order with its caption in the current language and its shortcut.
// Menu items and toolbar buttons of the same command share one QAction, named
// after the command's handler without "Click" (TB_Undo, SB_Load, ...).
// Everything starts disabled; the window enables what it implements.
#include <QAction>
#include <array>
#include <vector>

class QMainWindow;
class QMenu;
class QToolBar;

namespace lumvek {

struct TMainMenu {
  // File (Datei1)
  QMenu* Datei1 = nullptr;
  QAction *SB_Neu, *SB_Load, *SB_Save, *Speichernals1, *Makrospeichern1, *Autospeichern1, *GerberImportieren1;
  QAction *Gerber274Xerzeugen1, *Bohrdaten1, *UmrissHPGLplt1, *N1, *JPGjpg1, *GIFExport1, *EMFExport1;
  QAction *Arbeitsverzeichnisse1, *Druckereinrichten1, *SB_Print, *Beenden1;
  QAction* RecentSeparator = nullptr;  // the recent files go between it and Beenden1
  // Edit (Bearbeiten1)
  QAction *TB_Undo, *TB_Redo, *SB_Copy, *SB_Cut, *SB_Insert, *Duplizieren1, *SB_Del, *Allesmarkieren1;
  // Board (Platine1)
  QAction *NeuePlatine1, *Platinengrsse1, *Platinekopieren1, *Platinelschen1, *Platinenachrechts1,
      *Platinenachlinks1, *Platineeinsnachrechts1, *Platineeinsnachlinks1, *Platinennachladen1, *PlatineSpeichern;
  // Functions (Funktionen1)
  QAction *SB_Rotate, *SB_HSpiegeln, *SB_VSpiegeln, *SB_Gruppieren, *SB_GruppeAufloesen, *Layerwechseln1;
  std::array<QAction*, 7> SetzeAufLayer{};  // layer codes 1..7 at index code − 1
  QAction *SB_Ausrichten, *Kacheln1;
  // Extras (Extras1)
  QAction *TB_Info, *BohrungenAuflisten1, *Vorlage1, *BauteilAssistent1, *LS_Reset, *TB_ClearConnections,
      *LscheElementeausserhalb1, *Import_TextIO, *Export_TextIO, *Plugindefinieren1, *Pluginstarten1;
  // Options (Optionen1)
  QAction *Grundeinstellungen1, *SB_Makrofenster, *TB_Eigenschaften, *TB_DRC, *TB_Bauteile, *TB_Selector;
  QAction *Zoomalles1, *ZoomalleObjekte1, *ZoomaufMarkierung1, *Zoomvorher2;
  // Help (Info1)
  QAction *Index1, *UpdateCheck1, *About1;
  // Through pad (F12), in the pad-form popup and active window-wide.
  QAction* Durchkontaktierung1 = nullptr;

  // Toolbar-only buttons.
  QAction *TB_Rotieren, *TB_Ausrichten, *TB_AmRasterAusrichten, *TB_Zoom, *TB_Transparent, *TB_Vorlage;
  QMenu* Zoom_Popup = nullptr;

  // The popup of the board tabs (PlatinenPopup), sharing the Board menu's actions.
  QMenu* PlatinenPopup = nullptr;

  std::vector<QAction*> All;  // every action above, for enabling in bulk
};

// Builds the menu bar of the window and the toolbar (inside the page scroller
// PageScroller1). Every action starts disabled.
TMainMenu BuildMainMenu(QMainWindow& window);

}  // namespace lumvek
