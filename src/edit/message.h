#pragma once
// Messages and questions as the editing commands produce them; the editor's
// Asker (editor/window/asker.h) shows them, and tests answer them from a script.
#include <string>

namespace lumvek {

enum class Answer { Ok, Cancel, Yes, No };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageIcon { None, Information, Warning, Error, Question };

// A message as the commands produce it; lines are separated by "\r" as in
// the texts of the system.
struct Message {
  std::string Title;
  std::string Text;
  MessageIcon Icon = MessageIcon::Information;
};

}  // namespace lumvek
