#include "engine/audio/sound_library_quiet.h"

#include <dlfcn.h>

namespace engine {

namespace {

// The library's error hook: file, line, function, error number, then a printf format.
using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetErrorHandler = int (*)(ErrorHandler);

void say_nothing(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void quiet_sound_library() {
  static bool done = false;
  if (done) return;
  done = true;
#ifdef __EMSCRIPTEN__
  return;  // a page plays through the browser's audio, with no system library to hush
#endif
  // SDL loads the same library by the same name later and gets this very copy,
  // hook included. It stays loaded for the life of the program.
  void* library = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
  if (!library) return;
  auto set = reinterpret_cast<SetErrorHandler>(::dlsym(library, "snd_lib_error_set_handler"));
  if (set) set(&say_nothing);
}

}  // namespace engine
