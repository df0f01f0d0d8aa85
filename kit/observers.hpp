#pragma once
// A list of change observers. An observer may add or remove observers while it is being told:
// removals only mark the entry and additions wait, so the entries never move during a loop.
// Telling is a plain loop with no copies: observers must be cheap.

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace qav94::kit {

using ObserverId = std::size_t;

template <class Subject, class Change>
class ObserverList {
 public:
  using Observer = std::function<void(const Subject&, Change)>;

  ObserverId add(Observer observer) {
    (telling_ > 0 ? waiting_ : entries_).push_back({++lastId_, std::move(observer), false});
    return lastId_;
  }

  void remove(ObserverId id) {
    for (auto* list : {&entries_, &waiting_}) {
      for (auto& entry : *list) {
        if (entry.id == id) entry.removed = true;
      }
    }
    if (telling_ == 0) settle();
  }

  void tell(const Subject& subject, Change change) {
    if (entries_.empty()) return;
    Telling telling{*this};
    for (const auto& entry : entries_) {
      if (!entry.removed) entry.observer(subject, change);
    }
  }

 private:
  struct Entry {
    ObserverId id;
    Observer observer;
    bool removed;
  };

  // Keeps the count right when an observer throws.
  struct Telling {
    explicit Telling(ObserverList& list) : list_(list) { ++list_.telling_; }
    ~Telling() {
      if (--list_.telling_ == 0) list_.settle();
    }
    Telling(const Telling&) = delete;
    Telling& operator=(const Telling&) = delete;
    ObserverList& list_;
  };

  void settle() {
    for (auto& entry : waiting_) entries_.push_back(std::move(entry));
    waiting_.clear();
    std::erase_if(entries_, [](const Entry& entry) { return entry.removed; });
  }

  std::vector<Entry> entries_;
  std::vector<Entry> waiting_;
  ObserverId lastId_ = 0;
  int telling_ = 0;
};

}  // namespace qav94::kit
