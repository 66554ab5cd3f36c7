#pragma once
// The window's Asker answering from a script: the document questions of
// ScriptedDocumentAskerOf, and the text, text-dialog and component questions.
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include "editor/window/asker.h"
#include "support/scripteddocumentasker.h"

namespace lumvek::testing {

class ScriptedAsker : public ScriptedDocumentAskerOf<Asker> {
 public:
  std::deque<std::optional<std::string>> Texts;             // answers of AskText
  std::deque<std::optional<TextDialogValues>> TextDialogs;  // nothing: the text dialog is cancelled
  // What the component dialog does: a function on the list and component.
  std::deque<std::function<ComponentDialogOutcome(ElementList&, uint16_t)>> Components;
  // Answers of the colour picker (nothing: cancelled), and the custom colours
  // it was given each time.
  std::deque<std::optional<ColourCode>> Colours;
  std::vector<std::vector<ColourCode>> CustomColoursSeen;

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
  std::optional<ColourCode> PickColour(ColourCode, std::vector<ColourCode>& customColours) override {
    CustomColoursSeen.push_back(customColours);
    if (Colours.empty()) {
      ADD_FAILURE() << "unexpected colour picker";
      return std::nullopt;
    }
    auto answer = Colours.front();
    Colours.pop_front();
    if (answer) customColours.insert(customColours.begin(), *answer);  // as if added to the custom colours
    if (customColours.size() > CustomColourCount) customColours.resize(CustomColourCount);
    return answer;
  }
};

}  // namespace lumvek::testing
