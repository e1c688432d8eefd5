/*
 * Looks up the GL functions by name and keeps them in one table shared by the process.
 */
#include "engine/render/gl/gl_api.h"

namespace engine {

bool GlApi::load(void* (*lookup)(const char*), const char** missing) {
#define FW_GL_LOAD(name, upper)                                    \
  name = reinterpret_cast<PFNGL##upper##PROC>(lookup("gl" #name)); \
  if (!name) {                                                     \
    *missing = "gl" #name;                                         \
    return false;                                                  \
  }
  // Expands to one lookup and null check per listed function, stopping at the first failure.
  FW_GL_FUNCTIONS(FW_GL_LOAD)
#undef FW_GL_LOAD
  return true;
}

GlApi& gl() {
  static GlApi api;
  return api;
}

}  // namespace engine
