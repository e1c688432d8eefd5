#pragma once
#include <functional>
#include <vector>

#include "engine/runtime/component.h"
#include "engine/runtime/entity.h"
#include "engine/runtime/entity_id.h"
#include "engine/runtime/runtime.h"

namespace engine {

// The listeners of one widget event (a click, a value change), called in the
// order they were added. A listener may name the component that owns it; it is
// dropped once that component's entity is gone, so a destroyed script is never
// called. Each listener runs guarded: a fault ends that listener only.
template <class... Args>
class Handlers {
 public:
  using Fn = std::function<void(Args...)>;

  int add(Fn fn, const Component* owner = nullptr) {
    Slot s{next_++, std::move(fn), owner != nullptr, owner ? owner->entity().id() : EntityId{}};
    slots_.push_back(std::move(s));
    return slots_.back().id;
  }
  void remove(int id) {
    std::erase_if(slots_, [id](const Slot& s) { return s.id == id; });
  }
  void clear() { slots_.clear(); }
  size_t size() const { return slots_.size(); }
  bool empty() const { return slots_.empty(); }

  // source names the widget in the development log when a listener faults.
  void call(const Component& source, const char* what, Args... args) {
    std::erase_if(slots_, [](const Slot& s) { return s.owned && !EntityTable::lookup(s.owner); });
    auto now = slots_;  // listeners may add or remove listeners
    for (Slot& s : now) {
      if (s.owned && !EntityTable::lookup(s.owner)) continue;
      source.runtime().guard(&source, what, [&] { s.fn(args...); });
    }
  }

 private:
  struct Slot {
    int id;
    Fn fn;
    bool owned;
    EntityId owner;
  };
  std::vector<Slot> slots_;
  int next_ = 1;
};

}  // namespace engine
