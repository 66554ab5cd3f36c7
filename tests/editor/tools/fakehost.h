#pragma once
// A window as far as the tools see it: one document with one board shown in
// a real board view, the tool values and switches as plain fields, and a
// record of every request the tools make. Mode changes call Cancel, Leave and
// Enter as the window does; questions and dialogs are answered from scripts.
// Mouse events go to the tool directly (Mouse, Click, Drag) or through the
// drawing widget (the view's ToolMouseHandler is wired to the current tool).
#include <QKeyEvent>
#include <QTest>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "edit/selectionrules.h"
#include "editor/tools/toolset.h"
#include "editor/view/boardview.h"
#include "geometry/units.h"
#include "model/undo.h"
#include "render/colourscheme.h"
#include "render/viewstate.h"

namespace lumvek::testing {

// A board point given in millimetres.
inline PointF Mm(double x, double y) { return {float(x * 10000), float(y * 10000)}; }

class FakeHost : public ToolHost {
 public:
  // A 100 × 60 mm board, active layer C1, grid 1 mm, 0.005 pixels per unit
  // (a pixel is 0.02 mm), scrolled to the upper left corner.
  FakeHost() {
    doc.Boards.push_back(std::make_unique<Board>());
    doc.ActiveBoard = 0;
    Board& b = *doc.Boards[0];
    b.Name = "Test";
    b.Settings = NewBoardSettings(1000000, 600000, false);
    b.Settings.ActiveLayer = LayerC1;
    view.resize(800, 600);
    view.show();
    [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(&view);
    view.SetColourScheme(StandardColourScheme());
    view.SetBoard(&b);
    view.SetZoom(0.005);
    view.ScrollTo(0, 0);
    view.SetGrid(10000);
    view.ToolMouseHandler = [this](BoardMouseAction action, const BoardMouseEvent& event) {
      return tools.contains(mode) && CurrentTool()->Mouse(action, event);
    };
    view.PaintOverlay = [this](QPainter& painter) {
      if (tools.contains(mode)) CurrentTool()->PaintOverlay(painter);
    };
    tools = MakeBoardTools(*this);
    CurrentTool()->Enter();
  }

  Board& B() { return *doc.Boards[0]; }
  ElementList& List() { return B().Objects; }
  BoardTool* CurrentTool() { return tools.at(mode).get(); }
  size_t UndoCount() { return B().UndoSteps.size(); }

  // ---- Driving the tools ----
  BoardMouseEvent Event(PointF world, Qt::MouseButton button, Qt::MouseButtons held, Qt::KeyboardModifiers modifiers) {
    BoardMouseEvent e;
    e.World = world;
    const ScreenPoint s = WorldToScreen(view.View(), world);
    e.Client = QPoint(int(std::lround(s.x)), int(std::lround(s.y)));
    e.Button = button;
    e.Buttons = held;
    e.Modifiers = modifiers;
    return e;
  }
  bool Move(PointF p, Qt::MouseButtons held = Qt::NoButton, Qt::KeyboardModifiers m = Qt::NoModifier) {
    return CurrentTool()->Mouse(BoardMouseAction::Move, Event(p, Qt::NoButton, held, m));
  }
  bool Press(PointF p, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers m = Qt::NoModifier) {
    return CurrentTool()->Mouse(BoardMouseAction::Press, Event(p, button, button, m));
  }
  bool Release(PointF p, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers m = Qt::NoModifier) {
    return CurrentTool()->Mouse(BoardMouseAction::Release, Event(p, button, Qt::NoButton, m));
  }
  bool DoubleClick(PointF p, Qt::KeyboardModifiers m = Qt::NoModifier) {
    return CurrentTool()->Mouse(BoardMouseAction::DoubleClick, Event(p, Qt::LeftButton, Qt::LeftButton, m));
  }
  // A move to the point, a press and a release there.
  void Click(PointF p, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers m = Qt::NoModifier) {
    Move(p, Qt::NoButton, m);
    Press(p, button, m);
    Release(p, button, m);
  }
  // Press at `from`, moves with the left button held (halfway, then to `to`), release at `to`.
  void Drag(PointF from, PointF to, Qt::KeyboardModifiers m = Qt::NoModifier) {
    Move(from, Qt::NoButton, m);
    Press(from, Qt::LeftButton, m);
    Move({(from.x + to.x) / 2, (from.y + to.y) / 2}, Qt::LeftButton, m);
    Move(to, Qt::LeftButton, m);
    Release(to, Qt::LeftButton, m);
  }
  // A key as the window hands it on: to the tool first; Escape then cancels
  // and returns to edit mode.
  bool Key(int key, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QKeyEvent event(QEvent::KeyPress, key, m);
    if (CurrentTool()->Key(event)) return true;
    if (key == Qt::Key_Escape) {
      CurrentTool()->Cancel();
      SetToolMode(ModeEdit);
      return true;
    }
    return false;
  }

  // ---- ToolHost ----
  LayoutDocument& Document() override { return doc; }
  BoardView& View() override { return view; }
  NewElementValues ToolValues() const override { return values; }
  void SetToolValues(const NewElementValues& v) override { values = v; }
  ToolSwitches Switches() const override { return switches; }
  int BendMode() const override { return bendMode; }
  void SetBendMode(int m) override {
    bendMode = m;
    bendLabel = BendModeLabel(m);
  }
  void RecordUndo() override { lumvek::RecordUndo(doc, MaxUndoDepth); }
  void DropLastUndo() override { lumvek::DropLastUndo(doc); }
  void ElementsChanged() override {
    doc.Modified = true;
    view.BoardChanged();
    ++elementsChanged;
  }
  void SelectionChanged() override {
    view.BoardChanged();
    ++selectionChanged;
  }
  // As the window: the old tool finishes and leaves, most changes deselect
  // (edit ↔ zoom, test → edit and the floating set → edit keep the selection),
  // the new tool enters (it may change the mode again from there).
  void SetToolMode(ToolMode m) override {
    const ToolMode old = mode;
    if (tools.contains(old)) {
      CurrentTool()->Cancel();
      CurrentTool()->Leave();
    }
    const bool keeps = (old == ModeEdit && m == ModeZoom) || (old == ModeZoom && m == ModeEdit) ||
                       (old == ModeTest && m == ModeEdit) || (old == ModePlace && m == ModeEdit);
    if (!keeps) DeselectAll(List());
    mode = m;
    modes.push_back(m);
    view.SetToolMode(m);
    if (tools.contains(m)) CurrentTool()->Enter();
  }
  void SetToolStatus(const ToolStatus& s) override { status = s; }
  void SetActiveLayer(int layer) override { B().Settings.ActiveLayer = layer; }
  ElementList& Clipboard() override { return clipboard; }
  CrosshairState& Crosshair() override { return crosshair; }
  void ShowExtraCoordinates(const std::vector<BoxLine>& lines) override { extraLines = lines; }
  void ShowCursorCoordinates(PointF p) override { cursorCoordinates = p; }
  const ConnectivityIndex& Connectivity() override {
    if (!connectivity.Describes(B())) connectivity.Build(B());
    return connectivity;
  }
  bool TestFollowsRubberBands() const override { return followRubberBands; }
  bool AskYesNo(const std::string& text) override {
    questions.push_back(text);
    if (yesNo.empty()) return false;
    const bool answer = yesNo.front();
    yesNo.pop_front();
    return answer;
  }
  void ShowRouterPanel(bool shown) override { routerPanelShown = shown; }
  AutorouterSettings RouterSettings() override { return routerSettings; }
  DrcSettings RuleSettings() const override { return ruleSettings; }
  int UndoDepth() const override { return MaxUndoDepth; }
  void ShowRouterStatus(const std::string& text, int) override { routerStatus.push_back(text); }
  void BeginLongRun() override { ++longRuns; }
  bool LongRunGoesOn() override {
    if (duringLongRun) duringLongRun();
    return !escapeDuringLongRun;
  }
  void EndLongRun() override {}
  void Inform(const std::string& title, const std::string& text) override { messages.push_back(title + ": " + text); }
  void OpenNodeMenu(const NodeMenuRequest& request) override { nodeMenus.push_back(request); }
  void OpenElementMenu(const ElementMenuRequest& request) override { elementMenus.push_back(request); }
  bool RunTextDialog(TextDialogValues& v, bool newText) override {
    textDialogs.push_back({v, newText});
    if (textAnswers.empty()) return false;
    const auto answer = textAnswers.front();
    textAnswers.pop_front();
    if (!answer) return false;
    v = *answer;
    return true;
  }
  ComponentDialogOutcome RunComponentDialog(uint16_t component) override {
    componentDialogs.push_back(component);
    return componentOutcome;
  }

  // ---- State ----
  LayoutDocument doc;
  BoardView view;
  BoardTools tools;
  ToolMode mode = ModeEdit;
  std::vector<ToolMode> modes;  // every mode set by SetToolMode
  NewElementValues values;
  ToolSwitches switches;
  int bendMode = 0;
  std::string bendLabel = "[1/5]";
  ToolStatus status;
  ElementList clipboard;
  CrosshairState crosshair;
  bool routerPanelShown = false;
  AutorouterSettings routerSettings;
  DrcSettings ruleSettings;
  std::vector<std::string> routerStatus;
  int longRuns = 0;
  bool escapeDuringLongRun = false;
  std::function<void()> duringLongRun;  // runs whenever a long computation lets events through
  std::vector<BoxLine> extraLines;
  std::optional<PointF> cursorCoordinates;
  ConnectivityIndex connectivity;
  bool followRubberBands = false;
  int elementsChanged = 0, selectionChanged = 0;

  std::deque<bool> yesNo;
  std::vector<std::string> questions, messages;
  std::vector<NodeMenuRequest> nodeMenus;
  std::vector<ElementMenuRequest> elementMenus;
  std::deque<std::optional<TextDialogValues>> textAnswers;  // nullopt: Cancel
  struct TextDialogCall {
    TextDialogValues Values;
    bool NewText;
  };
  std::vector<TextDialogCall> textDialogs;
  ComponentDialogOutcome componentOutcome = ComponentDialogOutcome::Applied;
  std::vector<uint16_t> componentDialogs;
};

// The elements of a kind, in board order.
inline std::vector<Element*> OfKind(ElementList& list, int kind) {
  std::vector<Element*> found;
  for (auto& e : list)
    if (e->Kind == kind) found.push_back(e.get());
  return found;
}

}  // namespace lumvek::testing
