#pragma once

namespace engine {

// Tells the C allocator to keep few pools and to hand freed pages back soon.
// By default every thread that allocates (the GL driver starts one a core)
// may get a pool of its own that keeps what it once held; two pools shared
// by all and a small trim threshold keep the process near what it uses.
// Done as the program starts (calling this links it in); elsewhere than
// glibc it does nothing.
void keep_allocator_small();

}  // namespace engine
