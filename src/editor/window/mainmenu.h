#pragma once
// The main menu and the toolbar of the main window: every
// item in order with its caption in the current language and its shortcut.
// Menu items and toolbar buttons of the same command share one QAction, named
// after the command with "Action" appended (UndoAction, OpenAction, ...).
// Everything starts disabled; the window enables what it implements.
#include <QAction>
#include <array>
#include <vector>

class QMainWindow;
class QMenu;
class QToolBar;

namespace lumvek {

struct MainMenu {
  // File
  QMenu *FileMenu = nullptr;
  QAction *NewDocumentAction, *OpenAction, *SaveAction, *SaveAsAction, *SaveAsMacroAction, *AutoSaveAction,
      *GerberImportAction;
  QAction *GerberExportAction, *DrillDataAction, *IsolationMillingAction, *BitmapExportAction, *JpegExportAction,
      *GifExportAction, *EmfExportAction;
  QAction *DirectoriesAction, *PrinterSetupAction, *PrintAction, *ExitAction;
  QAction *RecentSeparator = nullptr;  // the recent files go between it and ExitAction
  // Edit
  QAction *UndoAction, *RedoAction, *CopyAction, *CutAction, *PasteAction, *DuplicateAction, *DeleteAction,
      *SelectAllAction;
  // Board
  QAction *AddBoardAction, *BoardPropertiesAction, *CopyBoardAction, *DeleteBoardAction, *BoardToRightEndAction,
      *BoardToLeftEndAction, *BoardOneRightAction, *BoardOneLeftAction, *ImportBoardsAction, *SaveBoardAction;
  // Functions
  QAction *RotateAction, *MirrorHorizontalAction, *MirrorVerticalAction, *GroupAction, *UngroupAction,
      *ChangeSideAction;
  std::array<QAction *, 7> SetToLayerActions{};  // layer codes 1..7 at index code − 1
  QAction *SnapToGridAction, *TileAction;
  // Extras
  QAction *ProjectInfoAction, *ListDrillingsAction, *ScannedCopyAction, *FootprintWizardAction, *ResetSolderMaskAction,
      *ClearConnectionsAction, *DeleteOutsideAction, *TextImportAction, *TextExportAction, *DefinePluginAction,
      *RunPluginAction;
  // Options
  QAction *GeneralSettingsAction, *MacroPanelAction, *PropertiesPanelAction, *DrcPanelAction, *ComponentsPanelAction,
      *SelectorPanelAction;
  QAction *ZoomBoardAction, *ZoomObjectsAction, *ZoomSelectionAction, *ZoomPreviousAction;
  // Help
  QAction *HelpIndexAction, *UpdateCheckAction, *AboutAction;
  // Through pad (F12), in the pad-form popup and active window-wide.
  QAction *ThroughPadAction = nullptr;

  // Toolbar-only buttons.
  QAction *RotateButtonAction, *AlignAction, *SnapToGridButtonAction, *ZoomAction, *TransparentAction, *TemplateAction;
  QMenu *ZoomMenu = nullptr;

  // The popup of the board tabs, sharing the Board menu's actions.
  QMenu *BoardTabMenu = nullptr;

  std::vector<QAction *> All;  // every action above, for enabling in bulk
};

// Builds the menu bar of the window and the toolbar. Every action starts
// disabled.
MainMenu BuildMainMenu(QMainWindow &window);

}  // namespace lumvek
