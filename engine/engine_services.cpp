/*
 * Prepares a runtime in one call: it runs keep_allocator_small first, then installs the services
 * in a fixed order, handing the canvas and the device the same screen size so that both start from
 * one resolution.
 */
#include "engine/engine_services.h"

#include "engine/anim/animations.h"
#include "engine/audio/audio.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/render.h"
#include "engine/runtime/allocator.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/canvas.h"

namespace engine {

void install_engine_services(Runtime& rt, int screen_width, int screen_height) {
  keep_allocator_small();  // before the window and the GL driver's threads
  Input::install(rt);
  Canvas::install(rt).set_screen_size({screen_width, screen_height});
  Audio::install(rt);
  Render::install(rt);
  Device::install(rt).set_screen_size(screen_width, screen_height);
  Physics::install(rt);
  Animations::install(rt);
}

}  // namespace engine
