#pragma once
// A TAsker that answers from a script and records every question, so that
// window tests never wait on a modal box. An unexpected question fails the
// test and is answered with Cancel.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor/asker.h"

namespace lumvek::testing {

class TScriptedAsker : public TAsker {
 public:
  std::deque<TAnswer> Answers;
  std::deque<std::string> FileNames;  // answers of the open and save dialogs
  std::deque<std::optional<TNewBoardRequest>> NewBoards;
  std::optional<TProjectInfo> ProjectAnswer;  // nothing: the dialog is cancelled
  std::vector<TMessage> Messages;             // every question and message, in order
  std::deque<std::optional<std::string>> Texts;  // answers of AskText
  std::deque<std::optional<TTextDialogValues>> TextDialogs;  // nothing: the text dialog is cancelled
  // What the component dialog does: a function on the list and component.
  std::deque<std::function<TComponentDialogOutcome(ObjektList&, uint16_t)>> Components;

  TAnswer Ask(const TMessage& message, TButtons buttons) override {
    Messages.push_back(message);
    if (buttons == TButtons::Ok) return TAnswer::Ok;
    if (Answers.empty()) {
      ADD_FAILURE() << "unexpected question: " << message.Text;
      return TAnswer::Cancel;
    }
    const TAnswer answer = Answers.front();
    Answers.pop_front();
    return answer;
  }
  std::string OpenFileName(const std::string&, const std::string&, const std::string&) override { return NextFile(); }
  std::string SaveFileName(const std::string&, const std::string&, const std::string&, const std::string&,
                           const std::string&) override {
    return NextFile();
  }
  std::optional<TNewBoardRequest> NewBoard(TUnitSetting&, bool) override {
    if (NewBoards.empty()) {
      ADD_FAILURE() << "unexpected new-board dialog";
      return std::nullopt;
    }
    auto request = NewBoards.front();
    NewBoards.pop_front();
    return request;
  }
  bool ProjectInfo(TProjectInfo& info) override {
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
  bool EditText(TTextDialogValues& values, bool, bool) override {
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
  TComponentDialogOutcome EditComponent(TUnitSetting&, ObjektList& list, uint16_t component, bool) override {
    if (Components.empty()) {
      ADD_FAILURE() << "unexpected component dialog";
      return TComponentDialogOutcome::Cancelled;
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
