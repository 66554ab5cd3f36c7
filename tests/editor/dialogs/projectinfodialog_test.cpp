/*
 * Checks that the project-info dialog shows the stored comment's CR-LF line breaks as plain
 * newlines and hands them back unchanged, and that text longer than the limits is cut to
 * ProjectFieldLimit and ProjectCommentLimit when read back.
 */
#include "editor/dialogs/projectinfodialog.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace lumvek {
namespace {

TEST(ProjectInfoDialog, KeepsCommentLineBreaksAndTheLimits) {
  ProjectInfoDialog dialog;
  ProjectInfo info{"Amp", "Ann", "Workshop", "line 1\r\nline 2"};
  dialog.SetInfo(info);
  EXPECT_EQ(dialog.findChild<QPlainTextEdit*>()->toPlainText(), "line 1\nline 2");
  EXPECT_EQ(dialog.Info(), info);

  // Both the 150-character fields and the 2000-character comment are longer than their limits, so
  // Info() has to cut them.
  dialog.findChild<QPlainTextEdit*>()->setPlainText(QString(2000, 'c'));
  for (QLineEdit* edit : dialog.findChildren<QLineEdit*>()) edit->setText(QString(150, 'x'));
  ProjectInfo cut = dialog.Info();
  EXPECT_EQ(cut.Title.size(), ProjectFieldLimit);
  EXPECT_EQ(cut.Company.size(), ProjectFieldLimit);
  EXPECT_EQ(cut.Comment.size(), ProjectCommentLimit);
}

}  // namespace
}  // namespace lumvek
