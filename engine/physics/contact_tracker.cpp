/*
 * Compares the object pairs of this step with those of the last and turns the differences into
 * entity events. saw() collects pairs in any order, then finish() sorts them, merges them against
 * the previous list and puts them in its place. add() and drop() keep a count per entity key, and
 * only a count leaving or reaching zero makes an enter or exit. Pairs carry entity ids, not
 * pointers, so they can still be dropped after the entities are gone.
 */
#include "engine/physics/contact_tracker.h"

#include <algorithm>

#include "engine/runtime/entity.h"

namespace engine {

namespace {

void add_side(const ObjectLink& self, const ObjectLink& other, bool trigger,
              std::array<ContactKey, 4>& keys, uint8_t& n) {
  EntityId other_id = other.event_entity().id();
  keys[n++] = {self.event_entity().id(), other_id, trigger};
  if (Entity* second = self.second_recipient()) keys[n++] = {second->id(), other_id, trigger};
}

}  // namespace

void ContactTracker::saw(const ObjectLink& a, const ObjectLink& b) {
  const ObjectLink& lo = a.serial < b.serial ? a : b;
  const ObjectLink& hi = a.serial < b.serial ? b : a;
  Pair p;
  // Putting the lower serial first gives a pair one id whichever way round it arrives: 7 with 3
  // and 3 with 7 both put 3 in the high half.
  p.id = (static_cast<uint64_t>(lo.serial) << 32) | hi.serial;
  bool trigger = a.trigger || b.trigger;
  add_side(lo, hi, trigger, p.keys, p.key_count);
  add_side(hi, lo, trigger, p.keys, p.key_count);
  seen_.push_back(p);
}

void ContactTracker::finish(std::vector<ContactEvent>& out) {
  ++step_;
  std::sort(seen_.begin(), seen_.end());
  seen_.erase(std::unique(seen_.begin(), seen_.end(),
                          [](const Pair& x, const Pair& y) { return x.id == y.id; }),
              seen_.end());
  // Exits first, so an entity moving between touching volumes leaves one before entering the next.
  size_t i = 0, j = 0;
  std::vector<const Pair*> added;
  // Both lists are sorted by id, so one pass finds the differences: old 1, 3 against new 2, 3
  // drops 1, adds 2 and leaves 3 alone.
  while (i < pairs_.size() || j < seen_.size()) {
    if (j == seen_.size() || (i < pairs_.size() && pairs_[i].id < seen_[j].id)) {
      drop(pairs_[i++], out);
    } else if (i == pairs_.size() || seen_[j].id < pairs_[i].id) {
      added.push_back(&seen_[j++]);
    } else {
      ++i;
      ++j;
    }
  }
  // The pointers lead into seen_, so this has to run before the swap below.
  for (const Pair* p : added) add(*p, out);
  for (auto& [key, count] : counts_)
    if (key.trigger && count.entered != step_)
      out.push_back({key.self, key.other, true, ContactEvent::Phase::kStay});
  pairs_.swap(seen_);
  seen_.clear();
}

void ContactTracker::forget(uint32_t serial, std::vector<ContactEvent>& out) {
  auto involves = [serial](const Pair& p) {
    return static_cast<uint32_t>(p.id >> 32) == serial ||
           static_cast<uint32_t>(p.id & 0xffffffffu) == serial;
  };
  for (const Pair& p : pairs_)
    if (involves(p)) drop(p, out);
  // Without this the next finish() would count the same pairs down a second time.
  pairs_.erase(std::remove_if(pairs_.begin(), pairs_.end(), involves), pairs_.end());
}

void ContactTracker::clear() {
  pairs_.clear();
  seen_.clear();
  counts_.clear();
}

void ContactTracker::add(const Pair& p, std::vector<ContactEvent>& out) {
  for (uint8_t k = 0; k < p.key_count; ++k) {
    const ContactKey& key = p.keys[k];
    Count& c = counts_[key];
    if (c.pairs++ == 0) {
      c.entered = step_;
      out.push_back({key.self, key.other, key.trigger, ContactEvent::Phase::kEnter});
    }
  }
}

void ContactTracker::drop(const Pair& p, std::vector<ContactEvent>& out) {
  for (uint8_t k = 0; k < p.key_count; ++k) {
    const ContactKey& key = p.keys[k];
    auto it = counts_.find(key);
    if (it == counts_.end()) continue;
    if (--it->second.pairs <= 0) {
      counts_.erase(it);
      out.push_back({key.self, key.other, key.trigger, ContactEvent::Phase::kExit});
    }
  }
}

}  // namespace engine
