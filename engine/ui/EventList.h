#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace engine::ui {

// An ordered list of handlers (a button's clicks, a tween's finish). Handlers may add or remove
// handlers, themselves included, while the list runs: one removed before its turn does not run,
// one added during a run waits for the next run.
template <typename... Args>
class EventList {
 public:
  using Handler = std::function<void(Args...)>;
  using Id = std::uint64_t;

  Id Add(Handler handler) {
    entries_.push_back({++lastId_, std::move(handler)});
    return lastId_;
  }
  bool Remove(Id id) {
    return std::erase_if(entries_, [id](const Entry& e) { return e.id == id; }) > 0;
  }
  bool Contains(Id id) const { return Find(id) != nullptr; }
  void Clear() { entries_.clear(); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  void Invoke(Args... args) {
    std::vector<Id> order;
    order.reserve(entries_.size());
    for (const Entry& e : entries_) order.push_back(e.id);
    for (Id id : order) {
      const Entry* entry = Find(id);
      if (!entry) continue;
      // A copy, so a handler that removes itself does not destroy the code it is running.
      Handler handler = entry->handler;
      try {
        handler(args...);
      } catch (const std::exception& e) {
        LogError("a UI event handler failed: {}", e.what());
      } catch (...) {
        LogError("a UI event handler failed");
      }
    }
  }

 private:
  struct Entry {
    Id id;
    Handler handler;
  };
  const Entry* Find(Id id) const {
    for (const Entry& e : entries_) {
      if (e.id == id) return &e;
    }
    return nullptr;
  }

  std::vector<Entry> entries_;
  Id lastId_ = 0;
};

}  // namespace engine::ui
