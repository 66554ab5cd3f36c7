#pragma once
// The main menu MainMenu1 and the toolbar ToolBar1 of the main window: every
// item in order with its caption in the current language and its shortcut.
// Menu items and toolbar buttons of the same command share one QAction, named
// after the command's handler without "Click" (UndoAction, OpenAction, ...).
// Everything starts disabled; the window enables what it implements.
#include <QAction>
#include <array>
#include <vector>

class QMainWindow;
class QMenu;
class QToolBar;

namespace lumvek {

struct MainMenu {
  // File (FileMenu)
  QMenu* FileMenu = nullptr;
  QAction *NewDocumentAction, *OpenAction, *SaveAction, *SaveAsAction, *SaveAsMacroAction, *AutoSaveAction, *GerberImportAction;
  QAction *GerberExportAction, *DrillDataAction, *IsolationMillingAction, *BitmapExportAction, *JpegExportAction, *GifExportAction, *EmfExportAction;
  QAction *DirectoriesAction, *PrinterSetupAction, *PrintAction, *ExitAction;
  QAction* RecentSeparator = nullptr;  // the recent files go between it and ExitAction
  // Edit (Bearbeiten1)
  QAction *UndoAction, *RedoAction, *CopyAction, *CutAction, *PasteAction, *DuplicateAction, *DeleteAction, *SelectAllAction;
  // Board (Platine1)
  QAction *AddBoardAction, *BoardPropertiesAction, *CopyBoardAction, *DeleteBoardAction, *BoardToRightEndAction,
      *BoardToLeftEndAction, *BoardOneRightAction, *BoardOneLeftAction, *ImportBoardsAction, *SaveBoardAction;
  // Functions (Funktionen1)
  QAction *RotateAction, *MirrorHorizontalAction, *MirrorVerticalAction, *GroupAction, *UngroupAction, *ChangeSideAction;
  std::array<QAction*, 7> SetToLayerActions{};  // layer codes 1..7 at index code − 1
  QAction *SnapToGridAction, *TileAction;
  // Extras (Extras1)
  QAction *ProjectInfoAction, *ListDrillingsAction, *ScannedCopyAction, *FootprintWizardAction, *ResetSolderMaskAction, *ClearConnectionsAction,
      *DeleteOutsideAction, *TextImportAction, *TextExportAction, *DefinePluginAction, *RunPluginAction;
  // Options (Optionen1)
  QAction *GeneralSettingsAction, *MacroPanelAction, *PropertiesPanelAction, *DrcPanelAction, *ComponentsPanelAction, *SelectorPanelAction;
  QAction *ZoomBoardAction, *ZoomObjectsAction, *ZoomSelectionAction, *ZoomPreviousAction;
  // Help (Info1)
  QAction *HelpIndexAction, *UpdateCheckAction, *AboutAction;
  // Through pad (F12), in the pad-form popup and active window-wide.
  QAction* ThroughPadAction = nullptr;

  // Toolbar-only buttons.
  QAction *RotateButtonAction, *AlignAction, *SnapToGridButtonAction, *ZoomAction, *TransparentAction, *TemplateAction;
  QMenu* ZoomMenu = nullptr;

  // The popup of the board tabs (BoardTabMenu), sharing the Board menu's actions.
  QMenu* BoardTabMenu = nullptr;

  std::vector<QAction*> All;  // every action above, for enabling in bulk
};

// Builds the menu bar of the window and the toolbar (inside the page scroller
// PageScroller1). Every action starts disabled.
MainMenu BuildMainMenu(QMainWindow& window);

}  // namespace lumvek
