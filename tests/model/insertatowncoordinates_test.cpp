#include "geometry/padshapes.h"

#include <gtest/gtest.h>
#include <stdexcept>

#include "model/insertatowncoordinates.h"
#include "support/fixtures.h"
#include "tools/boardbuilder.h"

namespace lumvek {
namespace {

// A short track that carries the given group and component numbers.
ElementPtr Numbered(std::vector<int32_t> groups, uint16_t component) {
  auto track = MakeTrack(LayerC1, 1000, {{0, 0}, {1000, 0}});
  track->Groups = std::move(groups);
  track->Component = component;
  return track;
}

// The board: outermost groups up to 3 and components up to 4, one element selected.
Board BoardWithGroupsAndComponents() {
  Board board;
  board.Objects.push_back(Numbered({3}, 0));
  board.Objects.push_back(Numbered({7, 2}, 0));  // 7 is an inner group: the outermost is 2
  board.Objects.push_back(Numbered({}, 4));
  board.Objects.back()->Selected = 1;
  return board;
}

// As a read text exchange file holds them: nested groups from 99999 down,
// components from 1, two connected pads and a routed track between them.
ElementList ReadElements() {
  ElementList list;
  list.push_back(Numbered({99998, 99999}, 0));
  list.push_back(Numbered({99999}, 0));
  list.push_back(NewPad({0, 0}, 8000, 4000, FormRound, LayerC1));
  list.push_back(NewSmdPad({10000, 0}, 1000, 2000, LayerC1));
  list.push_back(Numbered({}, 0));
  list.push_back(Numbered({}, 1));
  list.push_back(Numbered({}, 2));
  Element *pad = list[2].get(), *smd = list[3].get(), *routed = list[4].get();
  pad->Connections = {smd};
  smd->Connections = {pad};
  routed->Routed = 1;
  routed->RoutedFrom = pad;
  routed->RoutedTo = smd;
  return list;
}

TEST(InsertAtOwnCoordinates, CopiesGetNumbersAboveTheBoardsAndAreTheOnlySelection) {
  Board board = BoardWithGroupsAndComponents();
  ElementList read = ReadElements();
  EXPECT_EQ(InsertAtOwnCoordinates(board.Objects, read), 3u);
  ASSERT_EQ(board.Objects.size(), 10u);

  const struct {
    std::vector<int32_t> Groups;
    uint16_t Component;
  } expected[] = {
      {{3}, 0}, {{7, 2}, 0}, {{}, 4},  // the board's own, unchanged
      {{3 + 99998, 3 + 99999}, 0}, {{3 + 99999}, 0}, {{}, 0}, {{}, 0}, {{}, 0}, {{}, 5}, {{}, 6},
  };
  for (size_t i = 0; i < board.Objects.size(); ++i) {
    const Element& e = *board.Objects[i];
    EXPECT_EQ(e.Groups, expected[i].Groups) << i;
    EXPECT_EQ(e.Component, expected[i].Component) << i;
    EXPECT_EQ(e.Selected, i >= 3 ? 1 : 0) << i;
  }

  // References lead to the copies, and the read elements keep theirs.
  Element *pad = board.Objects[5].get(), *smd = board.Objects[6].get(), *routed = board.Objects[7].get();
  EXPECT_EQ(pad->Connections, std::vector<Element*>{smd});
  EXPECT_EQ(smd->Connections, std::vector<Element*>{pad});
  EXPECT_EQ(routed->RoutedFrom, pad);
  EXPECT_EQ(routed->RoutedTo, smd);
  EXPECT_EQ(read[2]->Connections, std::vector<Element*>{read[3].get()});
  EXPECT_EQ(read[4]->RoutedFrom, read[2].get());
}

TEST(InsertAtOwnCoordinates, IntoAnEmptyBoardNumbersStayAsRead) {
  ElementList board;
  ElementList read = ReadElements();
  InsertAtOwnCoordinates(board, read);
  ASSERT_EQ(board.size(), read.size());
  for (size_t i = 0; i < board.size(); ++i) {
    EXPECT_EQ(board[i]->Groups, read[i]->Groups) << i;
    EXPECT_EQ(board[i]->Component, read[i]->Component) << i;
  }
}

TEST(InsertAtOwnCoordinates, NumbersThatWouldNotFitLeaveTheBoardUnchanged) {
  const struct {
    std::vector<int32_t> BoardGroups;  // of one more element on the board
    uint16_t BoardComponent;
    std::vector<int32_t> Groups;  // of the element inserted
    uint16_t Component;
    bool Fits;
  } cases[] = {
      {{}, 65534, {}, 1, true},
      {{}, 65534, {}, 2, false},
      {{}, 65535, {}, 0, true},  // without a component no number is needed
      {{2147383648}, 0, {99999}, 0, true},
      {{2147383648}, 0, {1, 100000}, 0, false},
  };
  for (const auto& c : cases) {
    Board board = BoardWithGroupsAndComponents();
    board.Objects.push_back(Numbered(c.BoardGroups, c.BoardComponent));
    const std::string before = testing::DescribeBoard(board);
    ElementList read;
    read.push_back(Numbered(c.Groups, c.Component));
    if (c.Fits) {
      EXPECT_NO_THROW(InsertAtOwnCoordinates(board.Objects, read));
      EXPECT_EQ(board.Objects.size(), 5u);
    } else {
      EXPECT_THROW(InsertAtOwnCoordinates(board.Objects, read), std::overflow_error);
      EXPECT_EQ(testing::DescribeBoard(board), before);
    }
  }
}

}  // namespace
}  // namespace lumvek
