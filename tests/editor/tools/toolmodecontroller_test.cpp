/*
 * Tests ToolModeController, which switches tool modes by cancelling and leaving the old tool
 * before entering the new one. It also routes keys and mouse events to the tool of the current
 * mode, restores remembered tool values and runs the space-bar temporary zoom. FakeDisplay turns
 * every display call into a string, and LoggingTool writes each Enter, Leave, Cancel, Mouse and
 * Key into the shared tools_ log, so each test can assert the exact order of calls. The fixture
 * registers a logging tool for five modes only, so zoom, pad and the others have none. One track
 * in the active layout is the object whose selection mode changes may clear.
 */
#include "editor/tools/toolmodecontroller.h"

#include <QKeyEvent>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

#include "model/boardcommands.h"

namespace lumvek {
namespace {

using Log = std::vector<std::string>;

// What the window would show, as a log of calls.
class FakeDisplay : public ToolModeDisplay {
 public:
  Log Calls;
  bool Mask = false;
  // ShowMode maps place mode to the edit button and PressToolButton sets this directly; the
  // controller reads it back through PressedToolButton.
  ToolMode Pressed = ModeEdit;  // the tool button that shows pressed
  // When false, PressToolButton refuses and leaves Pressed unchanged, as for a mode that has no
  // button.
  bool HasButton = true;

  void RedrawBoard() override { Calls.push_back("redraw"); }
  void FollowRequestedMode(ToolMode requested) override { Calls.push_back("requested " + std::to_string(requested)); }
  bool MaskView() const override { return Mask; }
  void SetMaskView(bool on) override {
    Mask = on;
    Calls.push_back(on ? "mask on" : "mask off");
  }
  void ShowCursor(CursorShape shape) override { Calls.push_back("cursor " + std::to_string(int(shape))); }
  void ShowToolValues(bool withPadForm) override { Calls.push_back(withPadForm ? "values and pad form" : "values"); }
  void ShowMode(ToolMode mode) override {
    Pressed = mode == ModePlace ? ModeEdit : mode;
    Calls.push_back("mode " + std::to_string(mode));
  }
  void ModeEntered() override { Calls.push_back("entered"); }
  void ToolStatusChanged() override { Calls.push_back("status"); }
  ToolMode PressedToolButton() const override { return Pressed; }
  bool PressToolButton(ToolMode mode) override {
    if (!HasButton) return false;
    Pressed = mode;
    return true;
  }
  void ReplayPointerMove() override { Calls.push_back("replay"); }
};

// A tool that writes what it gets into a shared log; it takes the keys it is
// told to, and may change the mode from Enter as the text tool does when its
// dialog is cancelled.
class LoggingTool : public Tool {
 public:
  // log_ is a reference into the fixture, so the log must outlive every tool that writes to it.
  LoggingTool(std::string name, Log& log) : name_(std::move(name)), log_(log) {}
  void Enter() override {
    log_.push_back(name_ + " enter");
    // OnEnter runs after the enter entry is logged, so any mode change it makes shows up after it
    // in the log.
    if (OnEnter) OnEnter();
  }
  void Leave() override { log_.push_back(name_ + " leave"); }
  void Cancel() override { log_.push_back(name_ + " cancel"); }
  bool Mouse(BoardMouseAction, const BoardMouseEvent&) override {
    log_.push_back(name_ + " mouse");
    return true;
  }
  bool Key(QKeyEvent& event) override {
    log_.push_back(name_ + " key " + std::to_string(event.key()));
    // Only TakenKey counts as taken; the default -1 matches no key, so every key is refused unless
    // a test sets it.
    return event.key() == TakenKey;
  }
  std::function<void()> OnEnter;
  int TakenKey = -1;

 private:
  std::string name_;
  Log& log_;
};

class ToolModeControllerTest : public ::testing::Test {
 protected:
  // doc_, state_ and display_ are declared before modes_ and so are built first; the controller
  // keeps working with them afterwards.
  ToolModeControllerTest() : modes_(state_, doc_, display_) {
    NewDocument(doc_, std::nullopt);
    // Objects[0] is the track that Select and Selected act on.
    doc_.Active()->Objects.push_back(NewTrack(8000, LayerC1));
    for (ToolMode mode : {ModeEdit, ModeTrack, ModeText, ModePlace, ModeSolderMask}) {
      // The controller takes ownership, while toolOf_ keeps a raw pointer so tests can set
      // TakenKey or OnEnter.
      auto tool = std::make_unique<LoggingTool>(Name(mode), tools_);
      toolOf_[mode] = tool.get();
      modes_.SetTool(mode, std::move(tool));
    }
  }

  static std::string Name(ToolMode mode) {
    switch (mode) {
      case ModeEdit: return "edit";
      case ModeTrack: return "track";
      case ModeText: return "text";
      case ModePlace: return "place";
      case ModeSolderMask: return "mask";
      default: return "?";
    }
  }
  bool Selected() const { return doc_.Active()->Objects[0]->Selected; }
  void Select() { doc_.Active()->Objects[0]->Selected = true; }
  bool KeyPress(int key) {
    // Keys are always sent without modifiers.
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    return modes_.Key(event);
  }

  LayoutDocument doc_;
  EditorState state_;
  FakeDisplay display_;
  ToolModeController modes_;
  Log tools_;
  std::map<ToolMode, LoggingTool*> toolOf_;
};

TEST_F(ToolModeControllerTest, TheOldToolFinishesAndLeavesBeforeTheNewOneEnters) {
  // With Drawing set, the log shows the old tool is cancelled before it leaves, and the flag is
  // cleared afterwards.
  state_.Drawing = true;
  modes_.SetToolMode(ModeTrack);
  EXPECT_EQ(tools_, (Log{"edit cancel", "edit leave", "track enter"}));
  EXPECT_EQ(modes_.Mode(), ModeTrack);
  EXPECT_EQ(state_.ToolMode, ModeTrack);
  EXPECT_FALSE(state_.Drawing);
  // The display's last call is "entered", after the mode and button updates.
  EXPECT_EQ(display_.Calls.back(), "entered");
  EXPECT_EQ(display_.Pressed, ModeTrack);

  // A mode without a tool is entered all the same; the next change leaves it quietly.
  tools_.clear();
  // Zoom has no tool, so entering it logs nothing, and leaving it for pad logs nothing either.
  modes_.SetToolMode(ModeZoom);
  modes_.SetToolMode(ModePad);
  EXPECT_EQ(tools_, (Log{"track cancel", "track leave"}));
  EXPECT_EQ(modes_.Mode(), ModePad);
}

TEST_F(ToolModeControllerTest, EscapeReturnsToEditModeWithoutReachingTheTool) {
  modes_.SetToolMode(ModeTrack);
  tools_.clear();
  toolOf_[ModeTrack]->TakenKey = Qt::Key_Escape;  // even a tool that would take it never sees it
  // Escape counts as handled although the tool never receives it.
  EXPECT_TRUE(KeyPress(Qt::Key_Escape));
  EXPECT_EQ(modes_.Mode(), ModeEdit);
  EXPECT_EQ(tools_, (Log{"track cancel", "track leave", "edit enter"}));

  // Other keys go to the tool of the mode, which says whether it took them.
  tools_.clear();
  toolOf_[ModeEdit]->TakenKey = Qt::Key_Up;
  EXPECT_TRUE(KeyPress(Qt::Key_Up));
  // Down reaches the tool but is refused, so Key returns false.
  EXPECT_FALSE(KeyPress(Qt::Key_Down));
  EXPECT_EQ(tools_, (Log{"edit key " + std::to_string(Qt::Key_Up), "edit key " + std::to_string(Qt::Key_Down)}));
  modes_.SetToolMode(ModeZoom);
  EXPECT_FALSE(KeyPress(Qt::Key_Up)) << "no tool in zoom mode";
}

TEST_F(ToolModeControllerTest, DialogModesWaitUntilTheirButtonShowsPressed) {
  modes_.SetToolMode(ModeTrack);
  for (ToolMode dialogMode : {ModeText, ModeSpecialForm}) {
    // Text and the special form wait for EnterDelayedDialogMode, which enters them only if their
    // button shows pressed; the test presses it through display_.Pressed.
    modes_.ToolButtonClicked(dialogMode);
    EXPECT_EQ(modes_.Mode(), ModeTrack) << "the mode stays until the delayed start";
    display_.Pressed = dialogMode;
    modes_.EnterDelayedDialogMode();
    EXPECT_EQ(modes_.Mode(), dialogMode == ModeSpecialForm ? ModeEdit : ModeText)
        << "the special form falls back to edit mode";
    // Return to track so the next round starts from the same mode.
    modes_.SetToolMode(ModeTrack);
  }
  // Another button pressed meanwhile: the delayed mode is not entered.
  modes_.ToolButtonClicked(ModeText);
  // The edit button, not text, shows pressed, so the delayed start does nothing.
  display_.Pressed = ModeEdit;
  modes_.EnterDelayedDialogMode();
  EXPECT_EQ(modes_.Mode(), ModeTrack);
  // Other buttons switch at once.
  modes_.ToolButtonClicked(ModePad);
  EXPECT_EQ(modes_.Mode(), ModePad);
}

TEST_F(ToolModeControllerTest, AToolMayChangeTheModeFromEnter) {
  // The text tool opens its dialog from Enter, in text mode, and returns to
  // edit mode when the dialog is cancelled.
  ToolMode modeWhileDialogRuns = ModeZoom;
  // The callback records the mode while the text tool is entering, then switches to edit from
  // inside Enter.
  toolOf_[ModeText]->OnEnter = [&] {
    modeWhileDialogRuns = modes_.Mode();
    modes_.SetToolMode(ModeEdit);
  };
  modes_.SetToolMode(ModeText);
  EXPECT_EQ(modeWhileDialogRuns, ModeText);
  EXPECT_EQ(modes_.Mode(), ModeEdit);
  // The nested switch cancels and leaves text and enters edit before the outer SetToolMode
  // returns.
  EXPECT_EQ(tools_, (Log{"edit cancel", "edit leave", "text enter", "text cancel", "text leave", "edit enter"}));
  // After the nested switch the display still ends on edit's button, with "entered" as its last
  // call.
  EXPECT_EQ(display_.Pressed, ModeEdit);
  EXPECT_EQ(display_.Calls.back(), "entered");
}

TEST_F(ToolModeControllerTest, MostChangesDeselect) {
  struct Case {
    ToolMode From, To;
    bool Keeps;
  };
  // Switches among edit, zoom, test and place keep the selection; switches to or from track, and
  // edit to pad, clear it.
  const Case cases[] = {
      {ModeEdit, ModeZoom, true},  {ModeZoom, ModeEdit, true},   {ModeTest, ModeEdit, true},
      {ModePlace, ModeEdit, true}, {ModeEdit, ModeTrack, false}, {ModeTrack, ModeEdit, false},
      {ModeEdit, ModePad, false},  {ModeZoom, ModeTrack, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.From << " -> " << c.To);
    modes_.SetToolMode(c.From);
    Select();
    display_.Calls.clear();
    modes_.SetToolMode(c.To);
    EXPECT_EQ(Selected(), c.Keeps);
    // The repaint of a deselection must be the first display call after the switch.
    EXPECT_EQ(display_.Calls.front() == "redraw", !c.Keeps) << "a deselection repaints";
  }
}

TEST_F(ToolModeControllerTest, RequestedModesWithoutTheirDialogFallBack) {
  struct Case {
    ToolMode Requested, Entered;
  };
  // In this fixture ModeSpecialForm ends in edit and ModePhotoView in zoom, while ModeTrack is
  // entered as requested.
  for (const Case c : {Case{ModeSpecialForm, ModeEdit}, Case{ModePhotoView, ModeZoom}, Case{ModeTrack, ModeTrack}}) {
    // Each case starts from pad mode.
    modes_.SetToolMode(ModePad);
    display_.Calls.clear();
    modes_.SetToolMode(c.Requested);
    EXPECT_EQ(modes_.Mode(), c.Entered);
    // The layer bar and the cut-out buttons see the requested mode, the rest the entered one.
    EXPECT_EQ(display_.Calls.front(), "requested " + std::to_string(c.Requested));
    EXPECT_NE(std::find(display_.Calls.begin(), display_.Calls.end(), "mode " + std::to_string(c.Entered)),
              display_.Calls.end());
  }
}

TEST_F(ToolModeControllerTest, RememberedToolValuesComeBackWithTheirMode) {
  ToolFieldValues& current = state_.Tools.Current;
  ToolFieldValues& remembered = state_.Tools.Remembered;
  // Aggregate order, as the checks below bear out: TrackWidth 1000, PadOuter 2000, PadDrill 500,
  // SmdX 3000, SmdY 4000, Clearance 700.
  remembered = {1000, 2000, 500, 3000, 4000, 700};
  // Every current value differs from its remembered one, so each check shows whether that field
  // was restored.
  current = {9000, 9000, 900, 9000, 9000, 900};
  modes_.SetToolMode(ModeTrack);
  EXPECT_EQ(current.TrackWidth, 1000);
  EXPECT_EQ(current.PadOuter, 9000) << "only the values of the mode";
  EXPECT_EQ(current.Clearance, 700) << "the clearance in every mode";
  modes_.SetToolMode(ModePad);
  EXPECT_EQ(current.PadOuter, 2000);
  EXPECT_EQ(current.PadDrill, 500);
  // Pad mode asks the display to show the pad form along with the values.
  EXPECT_NE(std::find(display_.Calls.begin(), display_.Calls.end(), "values and pad form"), display_.Calls.end());
  modes_.SetToolMode(ModeSmdPad);
  EXPECT_EQ(current.SmdX, 3000);
  EXPECT_EQ(current.SmdY, 4000);
}

TEST_F(ToolModeControllerTest, SpaceZoomKeepsTheMaskViewAndReturns) {
  // Entering solder-mask mode turns the mask view on.
  modes_.SetToolMode(ModeSolderMask);
  EXPECT_TRUE(display_.Mask);
  tools_.clear();
  // The mode to return to is stored in SpaceReturnMode.
  modes_.StartSpaceZoom(false);
  EXPECT_EQ(modes_.Mode(), ModeZoom);
  EXPECT_TRUE(display_.Mask) << "the temporary zoom keeps the solder-mask view";
  EXPECT_EQ(state_.SpaceReturnMode, ModeSolderMask);
  modes_.StartSpaceZoom(false);  // a second press changes nothing
  EXPECT_EQ(state_.SpaceReturnMode, ModeSolderMask);
  EXPECT_TRUE(modes_.EndSpaceZoom());
  EXPECT_EQ(modes_.Mode(), ModeSolderMask);
  // -1 marks that no return is pending.
  EXPECT_EQ(state_.SpaceReturnMode, -1);
  // Zoom has no tool, so only the mask tool is logged, cancelled and left on the way out and
  // entered again on return.
  EXPECT_EQ(tools_, (Log{"mask cancel", "mask leave", "mask enter"}));
  EXPECT_FALSE(modes_.EndSpaceZoom()) << "nothing to return to";
  modes_.SetToolMode(ModeEdit);
  // Edit mode turns the mask view off.
  EXPECT_FALSE(display_.Mask);

  // The floating set returns without a button of its own.
  modes_.SetToolMode(ModePlace);
  modes_.StartSpaceZoom(false);
  // With no button to press, EndSpaceZoom still returns to place mode.
  display_.HasButton = false;
  EXPECT_TRUE(modes_.EndSpaceZoom());
  EXPECT_EQ(modes_.Mode(), ModePlace);
}

TEST_F(ToolModeControllerTest, SpaceZoomIsRefusedWhereItCannotInterrupt) {
  struct Case {
    ToolMode Mode;
    bool LeftButton;
  };
  // Refused while already zooming, in text mode, and in track mode while the left button is held.
  for (const Case c : {Case{ModeZoom, false}, Case{ModeText, false}, Case{ModeTrack, true}}) {
    modes_.SetToolMode(ModeEdit);
    modes_.SetToolMode(c.Mode);
    const ToolMode before = modes_.Mode();
    modes_.StartSpaceZoom(c.LeftButton);
    EXPECT_EQ(modes_.Mode(), before);
    EXPECT_EQ(state_.SpaceReturnMode, -1);
  }
}

TEST_F(ToolModeControllerTest, BoardOperationsEndWhatTheToolHolds) {
  modes_.SetToolMode(ModeTrack);
  tools_.clear();
  modes_.FinishToolOperation();
  EXPECT_TRUE(tools_.empty()) << "nothing is drawn: nothing to finish";
  state_.Drawing = true;
  // With Drawing set, the tool is cancelled exactly once and the flag cleared.
  modes_.FinishToolOperation();
  EXPECT_EQ(tools_, (Log{"track cancel"}));
  EXPECT_FALSE(state_.Drawing);

  tools_.clear();
  // EndBoardOperation cancels the track tool but keeps track mode.
  modes_.EndBoardOperation();
  EXPECT_EQ(tools_, (Log{"track cancel"}));
  EXPECT_EQ(modes_.Mode(), ModeTrack) << "drawing modes stay";

  modes_.SetToolMode(ModePlace);
  tools_.clear();
  modes_.EndBoardOperation();
  EXPECT_EQ(modes_.Mode(), ModeEdit) << "a floating set is dropped and placing ends";
  // Place is cancelled twice: once to drop the floating set, then again, followed by leave, in the
  // switch to edit.
  EXPECT_EQ(tools_, (Log{"place cancel", "place cancel", "place leave", "edit enter"}));
}

TEST_F(ToolModeControllerTest, ToolStatusSetsTheNodeCursorInEditModeOnly) {
  ToolStatus status;
  status.NodeCursor = true;
  status.Drawing = true;
  display_.Calls.clear();
  // In edit mode NodeCursor selects the Changer cursor before the status signal, and Drawing is
  // copied into the state.
  modes_.SetToolStatus(status);
  EXPECT_TRUE(state_.Drawing);
  EXPECT_EQ(display_.Calls, (Log{"cursor " + std::to_string(int(CursorShape::Changer)), "status"}));
  EXPECT_EQ(modes_.Status(), status);

  modes_.SetToolMode(ModeTrack);
  display_.Calls.clear();
  modes_.SetToolStatus(status);
  // In track mode the cursor is the mode's own, whatever NodeCursor says.
  EXPECT_EQ(display_.Calls.front(), "cursor " + std::to_string(int(CursorShapeOf(ModeTrack))));
}

TEST_F(ToolModeControllerTest, MouseGoesToTheToolOfTheMode) {
  modes_.SetToolMode(ModeTrack);
  tools_.clear();
  // A default event is enough, as the logging tool ignores it and returns true.
  EXPECT_TRUE(modes_.Mouse(BoardMouseAction::Press, {}));
  EXPECT_EQ(tools_, (Log{"track mouse"}));
  modes_.SetToolMode(ModeZoom);
  EXPECT_FALSE(modes_.Mouse(BoardMouseAction::Press, {})) << "the view handles zoom mode itself";
  // Without a tool, track mode can still be entered, but mouse events are then refused.
  modes_.SetTool(ModeTrack, nullptr);
  modes_.SetToolMode(ModeTrack);
  EXPECT_FALSE(modes_.Mouse(BoardMouseAction::Press, {}));
}

TEST_F(ToolModeControllerTest, PressingAToolButtonReplaysThePointer) {
  // The mode is entered and the pointer replayed as the last display call.
  modes_.PressToolButton(ModeTrack);
  EXPECT_EQ(modes_.Mode(), ModeTrack);
  EXPECT_EQ(display_.Calls.back(), "replay");
  display_.HasButton = false;
  display_.Calls.clear();
  modes_.PressToolButton(ModePad);
  EXPECT_EQ(modes_.Mode(), ModeTrack) << "a mode without a button is not entered by its key";
  EXPECT_TRUE(display_.Calls.empty());
}

}  // namespace
}  // namespace lumvek
