#pragma once
// The "Hotkeys" page of the general-settings dialog: sixteen rows, the edit
// tool with its fixed key ESC and the fifteen tools with their letters ("_"
// shows as empty). Selecting a row shows its name and letter; choosing a
// letter another row uses shows a message and keeps the old key.
#include <QWidget>
#include <functional>
#include <string>

class QComboBox;
class QLabel;
class QTreeWidget;

namespace lumvek {

class HotkeyPage : public QWidget {
 public:
  // hotkeys: one character per tool position; ShowMessage shows a refusal.
  HotkeyPage(const std::string& hotkeys, std::function<void(const std::string&)> showMessage,
             QWidget* parent = nullptr);

  QTreeWidget* Rows() const { return rows_; }
  QLabel* NameLabel() const { return name_; }
  QComboBox* LetterBox() const { return letter_; }

  // The rows' letters, one per tool position, "_" for none.
  const std::string& Hotkeys() const { return hotkeys_; }

  // Selects a row (0 the edit tool, 1..15 the tools).
  void SelectRow(int row);
  // Gives the selected tool a letter, as choosing it in the drop-down does.
  void ChooseLetter(char letter);

 private:
  void ShowRow(int row);
  void ShowLetters();

  std::string hotkeys_;
  std::function<void(const std::string&)> showMessage_;
  QTreeWidget* rows_ = nullptr;
  QLabel* name_ = nullptr;
  QComboBox* letter_ = nullptr;
};

}  // namespace lumvek
