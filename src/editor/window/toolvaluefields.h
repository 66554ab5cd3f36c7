#pragma once
// ToolValueFields: the tool panel's value fields (track width, pad sizes, SMD
// sizes, clearance), the pad form, the through-pad switch and the favourites
// of tracks, pads and SMD pads. A value typed into a field also changes the
// selected elements (toolvalues.h); the favourites live in the settings.
#include <cstdint>

class QObject;

namespace lumvek {

struct WindowParts;
enum class FavouriteList;
enum class ToolField;

class ToolValueFields {
 public:
  explicit ToolValueFields(WindowParts& parts) : parts_(parts) {}

  // Connects the fields and the tool panel's value commands; context ends the connections.
  void Connect(QObject* context);
  // The current values into the fields.
  void Show();
  // After a command changed the values (a favourite, the pad form, F12).
  void AfterCommand();
  void FieldBackup(ToolField field);
  void FieldChanged(ToolField field);
  void FavouriteAdd(FavouriteList list);
  void FavouriteRemove(FavouriteList list, int index);

 private:
  WindowParts& parts_;
};

}  // namespace lumvek
