/*
 * Tests ComputeCommandFlags, which derives the enabled commands from the document, the tool mode
 * and a flag that enables Paste. SetUp makes a new document whose active board holds three pads in
 * group 1 and an ungrouped track, so a selection can form one unit or several. EnabledCommands
 * turns the flags into a list of names, so a mismatch shows every wrong flag. The undo and redo
 * state, the zoom history, connections and a second board each switch on commands of their own.
 */
#include "edit/commandstate.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "edit/toolmodes.h"
#include "geometry/padshapes.h"
#include "model/boardcommands.h"
#include "model/undo.h"

namespace lumvek {
namespace {

// The names of the enabled commands, so that a failure names each flag that is
// wrong rather than one boolean for all of them.
std::vector<std::string> EnabledCommands(const CommandFlags& f) {
  // Pointers to members pair each flag with its name. The expected lists in the tests follow this
  // order, so a new flag needs the same place in both.
  const std::pair<const char*, bool CommandFlags::*> flags[] = {
      {"SelectionPresent", &CommandFlags::SelectionPresent},
      {"InnerLayerItems", &CommandFlags::InnerLayerItems},
      {"Paste", &CommandFlags::Paste},
      {"GroupAndAlign", &CommandFlags::GroupAndAlign},
      {"Ungroup", &CommandFlags::Ungroup},
      {"RemoveConnections", &CommandFlags::RemoveConnections},
      {"Undo", &CommandFlags::Undo},
      {"Redo", &CommandFlags::Redo},
      {"ZoomPrevious", &CommandFlags::ZoomPrevious},
      {"ZoomObjects", &CommandFlags::ZoomObjects},
      {"SelectAll", &CommandFlags::SelectAll},
      {"DeleteBoard", &CommandFlags::DeleteBoard},
      {"MoveBoardRight", &CommandFlags::MoveBoardRight},
      {"MoveBoardLeft", &CommandFlags::MoveBoardLeft},
  };
  std::vector<std::string> names;
  for (const auto& [name, flag] : flags)
    if (f.*flag) names.push_back(name);
  return names;
}

using Names = std::vector<std::string>;

class CommandState : public ::testing::Test {
 protected:
  void SetUp() override {
    NewDocument(doc_, std::nullopt);
    for (int i = 0; i < 3; ++i) {
      List().push_back(NewPad({float(i * 10000), 0}, 9000, 3000, FormRound, LayerC1));
      // All three pads share group 1, so selecting any of them acts on one unit.
      List().back()->Groups = {1};  // one group of three pads
    }
    List().push_back(NewTrack(8000, LayerC1));  // a unit of its own
  }
  ElementList& List() { return doc_.Active()->Objects; }
  LayoutDocument doc_;
};

TEST_F(CommandState, NothingSelectedOnAFreshBoard) {
  // With nothing selected, a fresh board enables only ZoomObjects and SelectAll; passing true as
  // the third argument adds Paste.
  EXPECT_EQ(EnabledCommands(ComputeCommandFlags(doc_, ModeEdit, false)), (Names{"ZoomObjects", "SelectAll"}));
  EXPECT_EQ(EnabledCommands(ComputeCommandFlags(doc_, ModeEdit, true)), (Names{"Paste", "ZoomObjects", "SelectAll"}));
}

TEST_F(CommandState, SelectionRules) {
  struct Case {
    std::vector<int> Selected;
    int Mode;
    bool Present, Group, Ungroup;
  };
  // GroupAndAlign needs at least two units: all three pads of the group count as one, while a pad
  // plus the track count as two. Ungroup is set for selections in edit mode that include a group
  // member, but not for the track alone in zoom mode. Connect and autoroute modes report no
  // selection at all.
  const Case cases[] = {
      {{0}, ModeEdit, true, false, true},          // one unit
      {{0, 1, 2}, ModeEdit, true, false, true},    // still one unit: the group
      {{0, 3}, ModeEdit, true, true, true},        // group and track
      {{3}, ModeZoom, true, false, false},         // the track alone
      {{0, 3}, ModeConnect, false, false, false},  // connection mode has no selection commands
      {{0, 3}, ModeAutoroute, false, false, false},
  };
  for (const auto& c : cases) {
    // Every selection is cleared first, so each case starts from none.
    for (auto& e : List()) e->Selected = 0;
    for (int i : c.Selected) List()[i]->Selected = 1;
    const CommandFlags f = ComputeCommandFlags(doc_, c.Mode, false);
    EXPECT_EQ(f.SelectionPresent, c.Present) << c.Selected.size() << " mode " << c.Mode;
    EXPECT_EQ(f.GroupAndAlign, c.Group) << c.Selected.size() << " mode " << c.Mode;
    EXPECT_EQ(f.Ungroup, c.Ungroup) << c.Selected.size() << " mode " << c.Mode;
  }
  EXPECT_FALSE(ComputeCommandFlags(doc_, ModeConnect, false).SelectAll);
}

TEST_F(CommandState, ListsAndBoardsEnableTheirCommands) {
  // An undo step is recorded before the connection is added, so the Undo below restores the list
  // without it and makes Redo available.
  RecordUndo(doc_, 50);
  List()[0]->Connections.push_back(List()[1].get());
  doc_.Active()->ZoomHistory.push_back({0.002, 0, 0});
  AddBoard(doc_, {});
  // The first board is made active again; it has the elements, the history and a board to its
  // right.
  doc_.ActiveBoard = 0;
  EXPECT_EQ(EnabledCommands(ComputeCommandFlags(doc_, ModeEdit, false)),
            (Names{"RemoveConnections", "Undo", "ZoomPrevious", "ZoomObjects", "SelectAll", "DeleteBoard",
                   "MoveBoardRight"}));
  Undo(doc_);  // back to the list before the connection was drawn
  EXPECT_EQ(EnabledCommands(ComputeCommandFlags(doc_, ModeEdit, false)),
            (Names{"Redo", "ZoomPrevious", "ZoomObjects", "SelectAll", "DeleteBoard", "MoveBoardRight"}));
  doc_.ActiveBoard = 1;  // the new, empty board
  // The new board is empty and last, so only DeleteBoard and MoveBoardLeft remain. The undo state
  // and zoom history reported are those of the active board, not of board 0.
  EXPECT_EQ(EnabledCommands(ComputeCommandFlags(doc_, ModeEdit, false)), (Names{"DeleteBoard", "MoveBoardLeft"}));
}

}  // namespace
}  // namespace lumvek
