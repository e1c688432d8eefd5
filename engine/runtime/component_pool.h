#pragma once
#include <cstddef>

namespace engine {

// Components come from slabs by size class, so the scripts of a scene sit
// next to each other in memory and a frame walks them without cache misses.
// The game runs on one thread; so does this pool.
class ComponentPool {
 public:
  static void* allocate(std::size_t size);
  static void release(void* p, std::size_t size) noexcept;
};

}  // namespace engine
