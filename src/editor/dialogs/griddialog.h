#pragma once
// The dialog behind "Add new grid value...": a value and its unit (mm, µm,
// mil). A value outside 0.001 mm .. 10 mm is refused with a message and the
// dialog stays open. The rules are plain functions so that they are tested
// without the dialog.
#include <QDialog>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "edit/gridvalues.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace lumvek {

constexpr double MinGridMm = 0.001;
constexpr double MaxGridMm = 10;

// The message that refuses a typed grid value, or nothing when it is accepted.
// Accepts a plain decimal number ("0.635", "79,375") of at most six digits.
std::optional<std::string> GridValueProblem(const std::string& typed, GridUnit unit);

// Adds a grid tag to the user grids (kept ascending by value). When a user
// grid of the same value (within 1e-10 mm) exists, nothing is added and that
// entry is the one to select; otherwise the tag is inserted before the first
// larger grid. Returns the tag to select.
int32_t AddUserGrid(std::vector<int32_t>& userGrids, int32_t tag);
// Removes the entry with this tag; false when there is none.
bool RemoveUserGrid(std::vector<int32_t>& userGrids, int32_t tag);

class GridDialog : public QDialog {
 public:
  // The unit preselected is mil in mil mode, mm otherwise.
  explicit GridDialog(bool mil, QWidget* parent = nullptr);

  // The tag of the accepted value (after the dialog was accepted).
  std::optional<int32_t> Tag() const { return tag_; }

  // Shows a refusal; the default is a warning box titled "Lumvek". Tests
  // replace it so that no modal box waits for a click.
  std::function<void(const QString& message)> ShowMessage;

  QLineEdit* ValueEdit() const { return value_; }
  QComboBox* UnitBox() const { return unit_; }
  QPushButton* OkButton() const { return ok_; }

  // OK: checks the value; refused values keep the dialog open.
  void AcceptIfValid();

 private:
  GridUnit ChosenUnit() const;

  QLineEdit* value_ = nullptr;
  QComboBox* unit_ = nullptr;
  QPushButton* ok_ = nullptr;
  std::optional<int32_t> tag_;
};

}  // namespace lumvek
