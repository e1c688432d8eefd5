#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/physics/contact_event.h"
#include "engine/physics/contact_key.h"
#include "engine/physics/object_link.h"

namespace engine {

// Turns the object pairs touching after each step into entity-level enter,
// stay and exit events, each pair once. Object pairs are counted under the
// entity keys they stand for, so an entity with several boxes in one volume
// enters once and exits when the last box leaves.
class ContactTracker {
 public:
  // Collect the pairs seen in this step, then finish().
  void saw(const ObjectLink& a, const ObjectLink& b);
  void finish(std::vector<ContactEvent>& out);
  // An object left the world: its pairs end now (exit events for keys that drop to zero).
  void forget(uint32_t serial, std::vector<ContactEvent>& out);
  void clear();
  size_t pair_count() const { return pairs_.size(); }

 private:
  struct Pair {
    uint64_t id = 0;  // low serial << 32 | high serial
    std::array<ContactKey, 4> keys{};
    uint8_t key_count = 0;
    bool operator<(const Pair& o) const { return id < o.id; }
  };
  struct Count {
    int pairs = 0;
    uint64_t entered = 0;  // step of the enter, so stay starts on the next step
  };
  void add(const Pair& p, std::vector<ContactEvent>& out);
  void drop(const Pair& p, std::vector<ContactEvent>& out);

  std::vector<Pair> pairs_;  // sorted by id
  std::vector<Pair> seen_;
  std::map<ContactKey, Count> counts_;
  uint64_t step_ = 0;
};

}  // namespace engine
