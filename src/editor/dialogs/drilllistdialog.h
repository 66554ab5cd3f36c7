#pragma once
// DrillListDialog: the drill list of the active board (holes per diameter and
// the total), with a button that copies it to the clipboard.
#include <QDialog>
#include <functional>

#include "model/board.h"

class QCheckBox;
class QPlainTextEdit;

namespace lumvek {

class DrillListDialog : public QDialog {
  Q_OBJECT
 public:
  DrillListDialog(const Board& board, bool mil, QWidget* parent = nullptr);

  // Fills the list from the board with the two hole switches.
  void ListDrillings();
  QString ListText() const;
  // The clipboard button: the list to the clipboard, then the confirmation.
  void CopyToClipboard();

  std::function<void(const QString&)> ShowMessage;
  QCheckBox* SimpleDrillingsBox = nullptr;
  QCheckBox* ViasBox = nullptr;

 private:
  const Board& board_;
  bool mil_;
  QPlainTextEdit* listText_ = nullptr;
};

}  // namespace lumvek
