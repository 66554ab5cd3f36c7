#include "edit/commandstate.h"

#include <gtest/gtest.h>

#include "edit/toolmodes.h"
#include "geometry/padshapes.h"
#include "model/boardcommands.h"
#include "model/undo.h"

namespace lumvek {
namespace {

class CommandState : public ::testing::Test {
 protected:
  void SetUp() override {
    NewDocument(doc_, std::nullopt);
    for (int i = 0; i < 3; ++i) {
      List().push_back(NewPad({float(i * 10000), 0}, 9000, 3000, FormRound, LayerC1));
      List().back()->Groups = {1};  // one group of three pads
    }
    List().push_back(NewTrack(8000, LayerC1));  // a unit of its own
  }
  ElementList& List() { return doc_.Active()->Objects; }
  LayoutDocument doc_;
};

TEST_F(CommandState, NothingSelectedOnAFreshBoard) {
  const CommandFlags f = ComputeCommandFlags(doc_, ModeEdit, false);
  EXPECT_FALSE(f.SelectionPresent || f.GroupAndAlign || f.Ungroup || f.Undo || f.Redo || f.ZoomPrevious);
  EXPECT_FALSE(f.Paste || f.RemoveConnections || f.DeleteBoard || f.MoveBoardLeft || f.MoveBoardRight);
  EXPECT_TRUE(f.ZoomObjects);
  EXPECT_TRUE(f.SelectAll);
  EXPECT_TRUE(ComputeCommandFlags(doc_, ModeEdit, true).Paste);
}

TEST_F(CommandState, SelectionRules) {
  struct Case {
    std::vector<int> Selected;
    int Mode;
    bool Present, Group, Ungroup;
  };
  const Case cases[] = {
      {{0}, ModeEdit, true, false, true},          // one unit
      {{0, 1, 2}, ModeEdit, true, false, true},    // still one unit: the group
      {{0, 3}, ModeEdit, true, true, true},        // group and track
      {{3}, ModeZoom, true, false, false},         // the track alone
      {{0, 3}, ModeConnect, false, false, false},  // connection mode has no selection commands
      {{0, 3}, ModeAutoroute, false, false, false},
  };
  for (const auto& c : cases) {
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
  RecordUndo(doc_, 50);
  List()[0]->Connections.push_back(List()[1].get());
  doc_.Active()->ZoomHistory.push_back({0.002, 0, 0});
  AddBoard(doc_, {});
  doc_.ActiveBoard = 0;
  CommandFlags f = ComputeCommandFlags(doc_, ModeEdit, false);
  EXPECT_TRUE(f.Undo);
  EXPECT_FALSE(f.Redo);
  EXPECT_TRUE(f.RemoveConnections);
  EXPECT_TRUE(f.ZoomPrevious);
  EXPECT_TRUE(f.DeleteBoard);
  EXPECT_TRUE(f.MoveBoardRight);
  EXPECT_FALSE(f.MoveBoardLeft);
  Undo(doc_);
  EXPECT_TRUE(ComputeCommandFlags(doc_, ModeEdit, false).Redo);
  doc_.ActiveBoard = 1;  // the new, empty board
  f = ComputeCommandFlags(doc_, ModeEdit, false);
  EXPECT_FALSE(f.Undo || f.Redo || f.ZoomPrevious || f.ZoomObjects || f.SelectAll || f.MoveBoardRight);
  EXPECT_TRUE(f.MoveBoardLeft);
}

}  // namespace
}  // namespace lumvek
