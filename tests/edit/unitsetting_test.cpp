/*
 * Checks that a UnitSetting calls its subscribers only when SetMil actually changes the value. A
 * listener removed by the id Subscribe returned is called no more: the first SetMil(false) adds
 * nothing, true gives 1 and 11, and the final false reaches only the second listener, giving 10.
 */
#include "edit/unitsetting.h"

#include <gtest/gtest.h>
#include <vector>

namespace lumvek {
namespace {

TEST(UnitSetting, TellsListenersOfChangesOnly) {
  UnitSetting setting;
  std::vector<int> told;
  const int first = setting.Subscribe([&](bool mil) { told.push_back(mil ? 1 : 0); });
  setting.Subscribe([&](bool mil) { told.push_back(mil ? 11 : 10); });
  setting.SetMil(false);  // unchanged
  setting.SetMil(true);
  setting.Unsubscribe(first);
  setting.SetMil(false);
  EXPECT_EQ(told, (std::vector<int>{1, 11, 10}));
  EXPECT_FALSE(setting.Mil());
}

}  // namespace
}  // namespace lumvek
