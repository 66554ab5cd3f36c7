#pragma once
// The grid hotkey dialog ("Grid values for Keys 1..9"): one row per digit key
// with its grid in the current unit and a "Change..." button that opens the
// grid dialog prefilled with that grid. OK keeps the nine tags; Cancel drops
// the changes.
#include <QDialog>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "edit/gridvalues.h"

class QLabel;
class QPushButton;

namespace lumvek {

class GridDialog;

// The text and unit a grid tag was typed in (10006354: "0.635" mm), for
// prefilling the grid dialog; nothing for a tag that does not decode.
struct TypedGrid {
  std::string Text;
  GridUnit Unit = GridUnitMm;
  bool operator==(const TypedGrid&) const = default;
};
std::optional<TypedGrid> TypedGridOfTag(int32_t tag);

class GridHotkeysDialog : public QDialog {
 public:
  GridHotkeysDialog(const std::array<int32_t, 9>& tags, bool mil, QWidget* parent = nullptr);

  // The tags as the rows show them (index 0 is key 1).
  const std::array<int32_t, 9>& Tags() const { return tags_; }
  QLabel* ValueLabel(int digit) const { return values_[digit - 1]; }
  QPushButton* ChangeButton(int digit) const { return changes_[digit - 1]; }

  // Opens the grid dialog for a key (1..9); its result replaces the row's tag.
  void Change(int digit);

 private:
  void ShowRow(int index);

  std::array<int32_t, 9> tags_;
  bool mil_;
  std::array<QLabel*, 9> values_{};
  std::array<QPushButton*, 9> changes_{};
};

}  // namespace lumvek
