/*
 * Tests per-board undo and redo. RecordUndo snapshots the active board before a change and keeps
 * at most the given depth of steps. Undo and Redo move between snapshots and return false when
 * none is left, and recording a new step empties the redo stack. Restored lists come back
 * unselected with their cross-references relinked. The zero point and size are restored, but layer
 * visibility is not.
 */
#include <gtest/gtest.h>

#include "geometry/padshapes.h"
#include "geometry/strokefont.h"
#include "model/boardcommands.h"
#include "model/undo.h"

namespace lumvek {
namespace {

// A document whose active board holds `n` pads at x = 0, 1, 2, ...
LayoutDocument WithPads(int n) {
  // NewDocument gives one active board. Modified is reset afterwards, so a test can see that an
  // edit marks the document changed.
  LayoutDocument doc;
  NewDocument(doc, std::nullopt);
  for (int i = 0; i < n; ++i) doc.Active()->Objects.push_back(NewPad({float(i), 0}, 8000, 4000, FormRound, LayerC1));
  doc.Modified = false;
  return doc;
}

void AddPad(LayoutDocument& doc, int depth) {
  // The snapshot is taken before the pad is added, so undoing this step removes exactly that pad.
  RecordUndo(doc, depth);
  doc.Active()->Objects.push_back(NewPad({float(doc.Active()->Objects.size()), 0}, 8000, 4000, FormRound, LayerC1));
}

TEST(Undo, StepsRestoreTheListAndRedoReturns) {
  LayoutDocument doc = WithPads(1);
  AddPad(doc, 50);
  AddPad(doc, 50);
  EXPECT_TRUE(doc.Modified);
  ASSERT_TRUE(Undo(doc));
  EXPECT_EQ(doc.Active()->Objects.size(), 2u);
  ASSERT_TRUE(Undo(doc));
  EXPECT_EQ(doc.Active()->Objects.size(), 1u);
  EXPECT_FALSE(Undo(doc));
  EXPECT_TRUE(RedoAvailable(doc));
  ASSERT_TRUE(Redo(doc));
  ASSERT_TRUE(Redo(doc));
  EXPECT_EQ(doc.Active()->Objects.size(), 3u);
  EXPECT_FALSE(Redo(doc));
}

TEST(Undo, DepthOneKeepsOnlyTheLastStep) {
  LayoutDocument doc = WithPads(0);
  AddPad(doc, 1);
  AddPad(doc, 1);
  // With depth 1 the first step is dropped when the second is recorded, and the one left restores
  // the one-pad list.
  EXPECT_EQ(doc.Active()->UndoSteps.size(), 1u);
  ASSERT_TRUE(Undo(doc));
  EXPECT_EQ(doc.Active()->Objects.size(), 1u);  // the state before the second edit
  EXPECT_FALSE(Undo(doc));
}

TEST(Undo, AnEditAfterUndoEmptiesTheRedoStack) {
  LayoutDocument doc = WithPads(0);
  AddPad(doc, 50);
  Undo(doc);
  ASSERT_TRUE(RedoAvailable(doc));
  AddPad(doc, 50);
  EXPECT_FALSE(RedoAvailable(doc));
}

TEST(Undo, RestoredElementsAreUnselectedAndRelinked) {
  LayoutDocument doc = WithPads(2);
  ElementList& l = doc.Active()->Objects;
  l[0]->Connections = {l[1].get()};
  l[1]->Connections = {l[0].get()};
  l[0]->Selected = 1;
  RecordUndo(doc, 50);
  l.clear();
  ASSERT_TRUE(Undo(doc));
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0]->Selected, 0);
  EXPECT_EQ(l[0]->Connections, std::vector<Element*>{l[1].get()});
  EXPECT_EQ(l[1]->Connections, std::vector<Element*>{l[0].get()});
}

TEST(Undo, ZeroPointAndSizeAreUndoneVisibilityIsNot) {
  LayoutDocument doc = WithPads(0);
  BoardSettings& s = doc.Active()->Settings;
  RecordUndo(doc, 50);
  s.ZeroX = 12345;
  s.Width = 2000000;
  s.Visible[LayerS1 - 1] = 0;
  ASSERT_TRUE(Undo(doc));
  EXPECT_EQ(s.ZeroX, 0);
  // Undo brings back the new board's width and zero point, while the silkscreen layer hidden after
  // recording stays hidden.
  EXPECT_EQ(s.Width, 1600000);
  EXPECT_EQ(s.Visible[LayerS1 - 1], 0);
}

// Building a text's strokes records no step of its own; the caller that
// changes the board records one, and undo takes it back.
TEST(Undo, DroppingAndTextLayout) {
  LayoutDocument doc = WithPads(0);
  AddPad(doc, 50);
  // DropLastUndo discards the step just recorded, leaving nothing to undo, although the pad stays
  // on the board.
  DropLastUndo(doc);
  EXPECT_FALSE(UndoAvailable(doc));
  doc.Active()->Objects.push_back(NewText({0, 0}, "R1", 13000, 1, 1, false, false, 0, LayerS1));
  BuildTextStrokes(*doc.Active()->Objects.back());
  EXPECT_FALSE(UndoAvailable(doc));
  RecordUndo(doc, 50);
  doc.Active()->Objects.back()->Text = "R2";
  BuildTextStrokes(*doc.Active()->Objects.back());
  EXPECT_EQ(doc.Active()->UndoSteps.size(), 1u);
  ASSERT_TRUE(Undo(doc));
  EXPECT_EQ(doc.Active()->Objects.back()->Text, "R1");
}

TEST(Undo, EachBoardHasItsOwnStacks) {
  LayoutDocument doc = WithPads(0);
  AddPad(doc, 50);
  NewBoardRequest request;
  // After AddBoard the new board has empty stacks. Switching back to board 0 finds its step again,
  // so the stacks belong to each board.
  AddBoard(doc, request);
  EXPECT_FALSE(UndoAvailable(doc));
  doc.ActiveBoard = 0;
  EXPECT_TRUE(UndoAvailable(doc));
}

}  // namespace
}  // namespace lumvek
