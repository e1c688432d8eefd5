#pragma once
#include <tuple>

#include "engine/runtime/entity_id.h"

namespace engine {

// An entity-level contact: `self` touches (or is inside, or holds) `other`.
// Several object pairs can stand behind one key; it enters and exits once.
struct ContactKey {
  EntityId self;
  EntityId other;
  bool trigger = false;

  bool operator==(const ContactKey&) const = default;
  bool operator<(const ContactKey& o) const {
    return std::tie(self.index, self.gen, other.index, other.gen, trigger) <
           std::tie(o.self.index, o.self.gen, o.other.index, o.other.gen, o.trigger);
  }
};

}  // namespace engine
