#pragma once
// A Asker that answers from a script and records every question, so that
// window tests never wait on a modal box. An unexpected question fails the
// test and is answered with Cancel.
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include "editor/window/asker.h"

namespace lumvek::testing {

class ScriptedAsker : public Asker {
 public:
  std::deque<Answer> Answers;
  std::deque<std::string> FileNames;  // answers of the open and save dialogs
  std::deque<std::optional<NewBoardRequest>> NewBoards;
  std::optional<ProjectInfo> ProjectAnswer;                 // nothing: the dialog is cancelled
  std::vector<Message> Messages;                            // every question and message, in order
  std::deque<std::optional<std::string>> Texts;             // answers of AskText
  std::deque<std::optional<TextDialogValues>> TextDialogs;  // nothing: the text dialog is cancelled
  // What the component dialog does: a function on the list and component.
  std::deque<std::function<ComponentDialogOutcome(ElementList&, uint16_t)>> Components;

  Answer Ask(const Message& message, MessageButtons buttons) override {
    Messages.push_back(message);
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

  std::optional<std::string> AskText(const std::string&, const std::string& label, const std::string&) override {
    if (Texts.empty()) {
      ADD_FAILURE() << "unexpected text question: " << label;
      return std::nullopt;
    }
    auto text = Texts.front();
    Texts.pop_front();
    return text;
  }
  bool EditText(TextDialogValues& values, bool, bool) override {
    if (TextDialogs.empty()) {
      ADD_FAILURE() << "unexpected text dialog";
      return false;
    }
    auto answer = TextDialogs.front();
    TextDialogs.pop_front();
    if (!answer) return false;
    values = *answer;
    return true;
  }
  ComponentDialogOutcome EditComponent(UnitSetting&, ElementList& list, uint16_t component, bool) override {
    if (Components.empty()) {
      ADD_FAILURE() << "unexpected component dialog";
      return ComponentDialogOutcome::Cancelled;
    }
    auto answer = Components.front();
    Components.pop_front();
    return answer(list, component);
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

}  // namespace lumvek::testing
