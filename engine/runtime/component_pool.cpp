/*
 * Serves component memory in 16-byte size steps, taking a freed item first and otherwise cutting
 * from the current slab; zero or large sizes go to the global heap. Release needs the size given
 * to allocate, since that alone picks the list.
 */
#include "engine/runtime/component_pool.h"

#include <new>
#include <vector>

namespace engine {

namespace {

constexpr std::size_t kGrain = 16;
constexpr std::size_t kLargest = 1024;
constexpr std::size_t kClasses = kLargest / kGrain;
constexpr std::size_t kSlab = 64 * 1024;

struct FreeItem {
  FreeItem* next;
};

struct SizeClass {
  FreeItem* free = nullptr;
  char* cursor = nullptr;
  char* end = nullptr;
};

SizeClass* classes() {
  static SizeClass c[kClasses];
  return c;
}

}  // namespace

void* ComponentPool::allocate(std::size_t size) {
  if (size == 0 || size > kLargest) return ::operator new(size);
  // 40 bytes gives 55 / 16 - 1 = 2, the 48-byte class.
  std::size_t index = (size + kGrain - 1) / kGrain - 1;
  std::size_t rounded = (index + 1) * kGrain;
  SizeClass& c = classes()[index];
  if (c.free) {
    FreeItem* item = c.free;
    c.free = item->next;
    return item;
  }
  // Also true on first use, when both pointers are null; a remainder too short for one item is
  // left unused.
  if (c.cursor + rounded > c.end) {
    // Slabs live for the whole program; freed items are reused by size.
    c.cursor = static_cast<char*>(::operator new(kSlab));
    c.end = c.cursor + kSlab;
  }
  void* p = c.cursor;
  c.cursor += rounded;
  return p;
}

void ComponentPool::release(void* p, std::size_t size) noexcept {
  if (!p) return;
  if (size == 0 || size > kLargest) {
    ::operator delete(p);
    return;
  }
  std::size_t index = (size + kGrain - 1) / kGrain - 1;
  // The link is written into the freed memory itself, so the list needs no storage of its own.
  auto* item = static_cast<FreeItem*>(p);
  item->next = classes()[index].free;
  classes()[index].free = item;
}

}  // namespace engine
