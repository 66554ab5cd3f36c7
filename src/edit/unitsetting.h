#pragma once
// The program's unit switch (mm or mil). The editor will own one instance; every
// length field follows it. Plain C++ so that it needs no widget and the tool
// panel, the dialogs and tests can share it.
#include <functional>
#include <map>

namespace lumvek {

class UnitSetting {
 public:
  using Listener = std::function<void(bool mil)>;

  bool Mil() const { return mil_; }

  // Changes the unit and tells every listener, in the order they subscribed;
  // setting the unit in force tells nobody.
  void SetMil(bool mil);

  // Returns a key for Unsubscribe. The setting must outlive its subscribers or
  // they must unsubscribe first (the spin edit does so in its destructor).
  int Subscribe(Listener listener);
  void Unsubscribe(int key);

 private:
  bool mil_ = false;
  int nextKey_ = 1;
  std::map<int, Listener> listeners_;  // ordered by key, i.e. by subscription
};

}  // namespace lumvek
