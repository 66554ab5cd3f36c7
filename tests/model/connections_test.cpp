#include "model/connections.h"

#include <gtest/gtest.h>

#include "geometry/padshapes.h"

namespace lumvek {
namespace {

TEST(Connections, ToggleAddsAndRemovesAtBothEnds) {
  auto a = NewPad({0, 0}, 8000, 3000, FormRound, LayerC1);
  auto b = NewPad({50000, 0}, 8000, 3000, FormRound, LayerC1);
  auto c = NewSmdPad({0, 50000}, 9000, 18000, LayerC1);
  EXPECT_TRUE(ToggleConnection(*a, *b));
  EXPECT_EQ(a->Connections, std::vector<Element*>{b.get()});
  EXPECT_EQ(b->Connections, std::vector<Element*>{a.get()});
  AddConnection(*a, *c);
  AddConnection(*c, *a);  // present already: no second entry
  EXPECT_EQ(a->Connections, (std::vector<Element*>{b.get(), c.get()}));
  EXPECT_EQ(c->Connections, std::vector<Element*>{a.get()});
  // Clicking A and B again removes the band, from both ends.
  EXPECT_TRUE(ToggleConnection(*b, *a));
  EXPECT_FALSE(HasConnection(*a, *b));
  EXPECT_EQ(a->Connections, std::vector<Element*>{c.get()});
  EXPECT_TRUE(b->Connections.empty());
  // A band to itself does not exist.
  EXPECT_FALSE(ToggleConnection(*a, *a));
  EXPECT_EQ(a->Connections, std::vector<Element*>{c.get()});
  // A one-sided entry counts as a band and goes at both ends.
  b->Connections.push_back(c.get());
  EXPECT_TRUE(HasConnection(*c, *b));
  ToggleConnection(*c, *b);
  EXPECT_TRUE(b->Connections.empty());
  EXPECT_EQ(c->Connections, std::vector<Element*>{a.get()});
}

}  // namespace
}  // namespace lumvek
