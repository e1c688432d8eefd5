#pragma once
#include <cstdint>
#include <vector>

namespace engine {

class Entity;

// A handle to an entity: a slot and the slot's generation. When the entity is
// destroyed the generation moves on, so old handles read as missing instead of
// dangling.
struct EntityId {
  uint32_t index = 0;
  uint32_t gen = 0;  // 0 is never a live generation
  bool operator==(const EntityId&) const = default;
};

// The slots behind every EntityId of the process (all runtimes share it; the
// game runs on one thread).
class EntityTable {
 public:
  static EntityId add(Entity* e);
  static void remove(EntityId id);
  static Entity* lookup(EntityId id) {
    auto& s = slots();
    if (id.index >= s.size()) return nullptr;
    const Slot& slot = s[id.index];
    return slot.gen == id.gen ? slot.entity : nullptr;
  }

 private:
  struct Slot {
    Entity* entity = nullptr;
    uint32_t gen = 1;
  };
  static std::vector<Slot>& slots();
  static std::vector<uint32_t>& free_slots();
};

}  // namespace engine
