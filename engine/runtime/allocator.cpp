#include "engine/runtime/allocator.h"

#include <cstdlib>  // defines __GLIBC__ where it is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

namespace {

bool settle() {
#if defined(__GLIBC__)
  mallopt(M_ARENA_MAX, 2);
  mallopt(M_TRIM_THRESHOLD, 128 * 1024);
#endif
  return true;
}

// As the program starts, before any thread or library has made pools of its
// own: set later, much of the saving is lost.
const bool settled_at_start = settle();

}  // namespace

void keep_allocator_small() {
  static const bool done = settle();
  (void)done;
  (void)settled_at_start;
}

}  // namespace engine
