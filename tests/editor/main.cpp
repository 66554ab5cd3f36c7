// The editor tests drive widgets, which need a QApplication; they run without a
// display on the offscreen platform. The locale is left as the application
// adopts it from the environment, so that the entry run under a German locale
// catches number text that depends on it.
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
