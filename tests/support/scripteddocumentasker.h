#pragma once
// The questions of the document commands answered from a script, with every
// message recorded, so that tests never wait on a modal box. An unexpected
// question fails the test and is answered with Cancel. The base is the asker
// interface to implement: DocumentAsker, or the window's Asker, whose other
// questions a derived script adds.
#include <deque>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include "edit/documentasker.h"

namespace lumvek::testing {

template <typename Base = DocumentAsker>
class ScriptedDocumentAskerOf : public Base {
 public:
  std::deque<Answer> Answers;
  std::deque<std::string> FileNames;  // answers of the open and save dialogs; "" cancels
  std::deque<std::optional<NewBoardRequest>> NewBoards;
  std::optional<ProjectInfo> ProjectAnswer;  // nothing: the dialog is cancelled
  std::vector<Message> Messages;             // every question and message, in order
  std::vector<MessageButtons> Buttons;       // the buttons each one offered

  Answer Ask(const Message& message, MessageButtons buttons) override {
    Messages.push_back(message);
    Buttons.push_back(buttons);
    if (buttons == MessageButtons::Ok) return Answer::Ok;
    if (Answers.empty()) {
      ADD_FAILURE() << "unexpected question: " << message.Text;
      return Answer::Cancel;
    }
    const Answer answer = Answers.front();
    Answers.pop_front();
    return answer;
  }
  std::string OpenFileName(const std::string&, const std::string&, const std::string&) override { return NextFile(); }
  std::string SaveFileName(const std::string&, const std::string&, const std::string&, const std::string&,
                           const std::string&) override {
    return NextFile();
  }
  std::optional<NewBoardRequest> NewBoard(UnitSetting&, bool) override {
    if (NewBoards.empty()) {
      ADD_FAILURE() << "unexpected new-board dialog";
      return std::nullopt;
    }
    auto request = NewBoards.front();
    NewBoards.pop_front();
    return request;
  }
  bool AskProjectInfo(ProjectInfo& info) override {
    if (!ProjectAnswer) return false;
    info = *ProjectAnswer;
    return true;
  }

  // The texts of all messages, one per line, for readable failures.
  std::string Log() const {
    std::string log;
    for (const auto& m : Messages) log += m.Text + "\n";
    return log;
  }

 private:
  std::string NextFile() {
    if (FileNames.empty()) {
      ADD_FAILURE() << "unexpected file dialog";
      return {};
    }
    std::string name = FileNames.front();
    FileNames.pop_front();
    return name;
  }
};

using ScriptedDocumentAsker = ScriptedDocumentAskerOf<>;

}  // namespace lumvek::testing
