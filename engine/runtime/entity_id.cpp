/*
 * Hands out entity slots and takes them back, reusing the most recently freed one first.
 */
#include "engine/runtime/entity_id.h"

namespace engine {

std::vector<EntityTable::Slot>& EntityTable::slots() {
  static std::vector<Slot> s;
  return s;
}

std::vector<uint32_t>& EntityTable::free_slots() {
  static std::vector<uint32_t> f;
  return f;
}

EntityId EntityTable::add(Entity* e) {
  auto& s = slots();
  auto& f = free_slots();
  uint32_t index;
  if (!f.empty()) {
    index = f.back();
    f.pop_back();
  } else {
    index = static_cast<uint32_t>(s.size());
    s.push_back({});
  }
  s[index].entity = e;
  return {index, s[index].gen};
}

void EntityTable::remove(EntityId id) {
  auto& s = slots();
  // A second removal with the same id stops here, so a slot cannot enter the free list twice.
  if (id.index >= s.size() || s[id.index].gen != id.gen) return;
  s[id.index].entity = nullptr;
  // On wraparound the count skips 0, so a default EntityId never matches.
  if (++s[id.index].gen == 0) s[id.index].gen = 1;
  free_slots().push_back(id.index);
}

}  // namespace engine
