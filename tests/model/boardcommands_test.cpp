/*
 * Exercises the board commands on a LayoutDocument: starting a new document, building a board from
 * a NewBoardRequest, and adding, copying, deleting and reordering boards. The fixture fixes the
 * language to index 1 around every test because default names and messages are compared as English
 * text, and some tests switch to index 0 or 2. ThreeBoards builds boards A, B and C with A active
 * and the document unmodified, and Order reads the board sequence back as one string.
 */
#include <gtest/gtest.h>

#include "geometry/padshapes.h"
#include "model/boardcommands.h"
#include "model/language.h"

namespace lumvek {
namespace {

class BoardCommands : public ::testing::Test {
 protected:
  // The language index is global state; restoring it in TearDown keeps a test that switched to
  // German or French from changing the next one.
  void SetUp() override { SetLanguageIndex(1); }
  void TearDown() override { SetLanguageIndex(1); }

  static LayoutDocument ThreeBoards() {
    LayoutDocument doc;
    NewDocument(doc, std::nullopt);
    doc.Boards[0]->Name = "A";
    for (const char* name : {"B", "C"}) {
      NewBoardRequest r;
      r.Name = name;
      AddBoard(doc, r);
    }
    // AddBoard makes each new board active and marks the document modified, as
    // AddBoardReportsAndActivates shows, so both are reset here.
    doc.ActiveBoard = 0;
    doc.Modified = false;
    return doc;
  }
  static std::string Order(const LayoutDocument& doc) {
    std::string s;
    for (const auto& b : doc.Boards) s += b->Name;
    return s;
  }
};

TEST_F(BoardCommands, NewDocumentWithoutDialogGetsTheDefaultBoard) {
  const struct {
    int language;
    const char* name;
  } cases[] = {{0, "Platine 1"}, {1, "Board 1"}, {2, "Carte 1"}};
  for (const auto& c : cases) {
    SetLanguageIndex(c.language);
    LayoutDocument doc;
    doc.FileName = "old.lvk6";
    doc.Modified = true;
    NewDocument(doc, std::nullopt);
    ASSERT_EQ(doc.Boards.size(), 1u);
    EXPECT_EQ(doc.Boards[0]->Name, c.name);
    EXPECT_EQ(doc.Boards[0]->Settings.Width, 1600000);
    EXPECT_EQ(doc.Boards[0]->Settings.Height, 1000000);
    // ZeroY is minus the height, putting the zero point on the board's bottom edge.
    EXPECT_EQ(doc.Boards[0]->Settings.ZeroY, -1000000);
    EXPECT_EQ(doc.ActiveBoard, 0);
    // A new document forgets the old file name and counts as unmodified.
    EXPECT_TRUE(doc.FileName.empty());
    EXPECT_FALSE(doc.Modified);
  }
}

TEST_F(BoardCommands, NewBoardPagesSetSizeOutlineAndZeroPoint) {
  NewBoardRequest rect;
  rect.Page = NewBoardPage::RectangleOutline;
  rect.OutlineWidth = 800000;
  rect.OutlineHeight = 500000;
  rect.Distance = 100000;
  std::string error;
  BoardPtr b = MakeBoard(rect, &error);
  ASSERT_TRUE(b);
  EXPECT_EQ(b->Name, "New board");
  // The width is the outline plus Distance on both sides, 800000 + 2 × 100000 = 1000000. The
  // height works the same way: 500000 + 200000 = 700000.
  EXPECT_EQ(b->Settings.Width, 1000000);
  EXPECT_EQ(b->Settings.Height, 700000);
  EXPECT_EQ(b->Settings.ZeroX, 100000);
  // By default the zero point sits at the outline's lower-left corner: ZeroX = Distance and ZeroY
  // = −(Distance + OutlineHeight) = −600000.
  EXPECT_EQ(b->Settings.ZeroY, -600000);
  ASSERT_EQ(b->Objects.size(), 1u);
  const Element& outline = *b->Objects[0];
  EXPECT_EQ(outline.Kind, KindTrack);
  EXPECT_EQ(outline.Layer, LayerO);
  EXPECT_EQ(outline.LineWidth(), 0);
  EXPECT_EQ(outline.Clearance, 0);
  // The outline starts at (Distance, −Distance) and repeats its first point to close the
  // rectangle.
  const std::vector<PointF> corners{
      {100000, -100000}, {900000, -100000}, {900000, -600000}, {100000, -600000}, {100000, -100000}};
  EXPECT_EQ(outline.Points, corners);

  rect.OriginTopLeft = true;
  // With OriginTopLeft the zero point moves up to the outline's top edge, at −Distance.
  EXPECT_EQ(MakeBoard(rect, nullptr)->Settings.ZeroY, -100000);

  NewBoardRequest round;
  round.Page = NewBoardPage::RoundOutline;
  round.Diameter = 1000000;
  round.Distance = 200000;
  b = MakeBoard(round, nullptr);
  // The board is the diameter plus Distance on both sides, 1000000 + 2 × 200000. The circle is
  // centred at Distance plus the radius, 700000.
  EXPECT_EQ(b->Settings.Width, 1400000);
  EXPECT_EQ(b->Settings.Height, 1400000);
  EXPECT_EQ(b->Settings.ZeroX, 200000);
  EXPECT_EQ(b->Settings.ZeroY, -1200000);
  const Element& circle = *b->Objects[0];
  EXPECT_EQ(circle.Kind, KindCircle);
  EXPECT_EQ(circle.X, 700000);
  EXPECT_EQ(circle.Y, -700000);
  EXPECT_EQ(circle.OuterRadius(), 500000);
  EXPECT_EQ(circle.InnerRadius(), 500000);
}

TEST_F(BoardCommands, BoardsAbove500MillimetresAreRefused) {
  NewBoardRequest r;
  r.Page = NewBoardPage::RectangleOutline;
  r.OutlineWidth = 4700000;
  r.Distance = 200000;  // 470 + 2 × 20 = 510 mm
  std::string error;
  EXPECT_FALSE(MakeBoard(r, &error));
  EXPECT_EQ(error, "The board is too big!");
  // 460 + 2 × 20 = 500 mm passes, so only sizes above the limit are refused.
  r.OutlineWidth = 4600000;  // exactly 500 mm
  EXPECT_TRUE(MakeBoard(r, &error));

  LayoutDocument doc;
  NewDocument(doc, std::nullopt);
  r.OutlineWidth = 4700000;
  // A refused AddBoard adds nothing and leaves Modified false.
  EXPECT_FALSE(AddBoard(doc, r).Ok);
  EXPECT_EQ(doc.Boards.size(), 1u);
  EXPECT_FALSE(doc.Modified);
}

TEST_F(BoardCommands, AddBoardReportsAndActivates) {
  LayoutDocument doc;
  NewDocument(doc, std::nullopt);
  NewBoardRequest r;
  r.Name = "  Power supply board with a very long name indeed  ";
  const CommandResult result = AddBoard(doc, r);
  // The added board becomes active at index 1.
  EXPECT_EQ(doc.ActiveBoard, 1);
  EXPECT_TRUE(doc.Modified);
  EXPECT_EQ(doc.Boards[1]->Name, "Power supply board with a very");  // trimmed, cut to 30
  EXPECT_EQ(result.Message, "A new Board named \"" + doc.Boards[1]->Name + "\" was added.");
}

TEST_F(BoardCommands, CopyBoardRelinksConnectionsToTheCopies) {
  LayoutDocument doc = ThreeBoards();
  ElementList& source = doc.Boards[0]->Objects;
  source.push_back(NewPad({0, 0}, 8000, 4000, FormRound, LayerC1));
  source.push_back(NewPad({50000, 0}, 8000, 4000, FormRound, LayerC1));
  source[0]->Connections = {source[1].get()};
  source[1]->Connections = {source[0].get()};
  doc.Boards[0]->Settings.Grid = 25400;
  // Three undo steps on the source check that the copy starts with none.
  doc.Boards[0]->UndoSteps.resize(3);

  CopyBoard(doc);
  // The copy goes right after the active board, named "Copy of " followed by the source's name.
  EXPECT_EQ(Order(doc), "ACopy of ABC");
  EXPECT_EQ(doc.ActiveBoard, 1);
  const Board& copy = *doc.Boards[1];
  EXPECT_EQ(copy.Settings, doc.Boards[0]->Settings);
  EXPECT_TRUE(copy.UndoSteps.empty());
  ASSERT_EQ(copy.Objects.size(), 2u);
  // Each copied pad's Connections point to the other copy, not back into board A.
  EXPECT_EQ(copy.Objects[0]->Connections, std::vector<Element*>{copy.Objects[1].get()});
  EXPECT_EQ(copy.Objects[1]->Connections, std::vector<Element*>{copy.Objects[0].get()});

  SetLanguageIndex(0);
  doc.ActiveBoard = 0;
  CopyBoard(doc);
  // With language index 0 the prefix is "Kopie von ".
  EXPECT_EQ(doc.Boards[1]->Name, "Kopie von A");
}

TEST_F(BoardCommands, DeleteBoardRefusesTheLastOne) {
  LayoutDocument doc = ThreeBoards();
  doc.ActiveBoard = 2;
  EXPECT_EQ(DeleteBoardQuestion(doc), "Delete board \"C\" ?");
  EXPECT_TRUE(DeleteBoard(doc).Ok);
  EXPECT_EQ(Order(doc), "AB");
  // Deleting the last board in the row activates the one before it; deleting the first keeps index
  // 0, which is now board B.
  EXPECT_EQ(doc.ActiveBoard, 1);
  doc.ActiveBoard = 0;
  EXPECT_TRUE(DeleteBoard(doc).Ok);
  EXPECT_EQ(Order(doc), "B");
  EXPECT_EQ(doc.ActiveBoard, 0);
  // The only remaining board cannot be deleted; the refusal leaves it in place.
  const CommandResult last = DeleteBoard(doc);
  EXPECT_FALSE(last.Ok);
  EXPECT_EQ(last.Message, "A project must at least contains one board.");
  EXPECT_EQ(doc.Boards.size(), 1u);
}

TEST_F(BoardCommands, MovingBoardsKeepsTheMovedBoardActive) {
  const struct {
    int active;
    BoardMove move;
    const char* order;
    bool moved;
  } cases[] = {
      {0, BoardMove::ToRightEnd, "BCA", true},  {0, BoardMove::OneRight, "BAC", true},
      {2, BoardMove::ToLeftEnd, "CAB", true},   {2, BoardMove::OneLeft, "ACB", true},
      {2, BoardMove::ToRightEnd, "ABC", false}, {2, BoardMove::OneRight, "ABC", false},
      {0, BoardMove::ToLeftEnd, "ABC", false},  {0, BoardMove::OneLeft, "ABC", false},
  };
  for (const auto& c : cases) {
    LayoutDocument doc = ThreeBoards();
    doc.ActiveBoard = c.active;
    const std::string name = doc.Boards[c.active]->Name;
    doc.Boards[c.active]->UndoSteps.resize(2);
    // MoveBoard reports whether the order changed; a board already at the requested end stays put
    // and the document stays unmodified.
    EXPECT_EQ(MoveBoard(doc, c.move), c.moved) << c.order;
    EXPECT_EQ(Order(doc), c.order);
    EXPECT_EQ(doc.Active()->Name, name);
    // The undo steps travel with the moved board.
    EXPECT_EQ(doc.Active()->UndoSteps.size(), 2u);
    EXPECT_EQ(doc.Modified, c.moved);
  }
}

}  // namespace
}  // namespace lumvek
