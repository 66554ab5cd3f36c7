#include "edit/unitsetting.h"

#include <vector>

namespace lumvek {

void UnitSetting::SetMil(bool mil) {
  if (mil == mil_) return;
  mil_ = mil;
  // A listener may unsubscribe (or subscribe) while it is told, so walk a copy
  // of the keys and skip the ones that went away.
  std::vector<int> keys;
  for (const auto& [key, listener] : listeners_) keys.push_back(key);
  for (int key : keys) {
    auto it = listeners_.find(key);
    if (it == listeners_.end()) continue;
    const Listener listener = it->second;  // survives its own unsubscription
    listener(mil_);
  }
}

int UnitSetting::Subscribe(Listener listener) {
  const int key = nextKey_++;
  listeners_.emplace(key, std::move(listener));
  return key;
}

void UnitSetting::Unsubscribe(int key) { listeners_.erase(key); }

}  // namespace lumvek
