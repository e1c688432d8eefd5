#include "app/window_run.h"

#include <SDL2/SDL.h>

#include <cstdio>
#include <memory>

#include "app/frame_limit.h"
#include "app/options.h"
#include "app/script_runner.h"
#include "engine/audio/audio.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/render/gl/gl_renderer.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/window/event_feed.h"
#include "engine/window/frame_pacer.h"
#include "engine/window/game_window.h"
#include "engine/window/gamepads.h"
#include "engine/window/letterbox.h"
#ifdef __EMSCRIPTEN__
#include "app/web_frames.h"
#endif

namespace app {

namespace {

// The canvas, the device and the renderer follow the game's screen: the
// window's pixels, or the letterbox in them a scene the other way up gets.
engine::Letterbox sync_size(engine::Runtime& rt, const engine::GameWindow& win,
                            engine::GlRenderer& renderer, engine::EventFeed& feed, bool upright,
                            glm::ivec2& last) {
  glm::ivec2 px = win.drawable_size();
  engine::Letterbox box = engine::Letterbox::fit(px, upright);
  feed.set_geometry(win.size(), px, box.origin);
  if (box.size == last) return box;
  last = box.size;
  renderer.set_frame_size(box.size);
  rt.service<engine::Canvas>().set_screen_size(glm::vec2(box.size));
  rt.service<engine::Device>().set_screen_size(box.size.x, box.size.y);
  return box;
}

double since(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}

// Everything one frame needs, kept between frames: on desktop the loop below
// calls frame() until it says stop; in a browser the page's frame callback
// does, and run_window() returns before the first frame.
struct WindowLoop {
  engine::Runtime& rt;
  Options o;
  ScriptRunner* script;
  std::chrono::steady_clock::time_point started;
  std::unique_ptr<engine::GameWindow> win;
  std::unique_ptr<engine::GlRenderer> renderer;
  engine::Device& device;
  engine::Input& input;
  engine::Audio& audio;
  engine::EventFeed feed;
  engine::Gamepads pads;
  engine::FramePacer pacer;
  bool shot;
  bool vsync = false;
  bool upright = false;
  engine::Letterbox box;
  glm::ivec2 window_px{0};
  long limit = -1;
  long frame_number = 0;
  int status = 0;
  bool paused = false;
  glm::ivec2 size{-1};

  WindowLoop(engine::Runtime& r, const Options& options, ScriptRunner* s,
             std::chrono::steady_clock::time_point t)
      : rt(r),
        o(options),
        script(s),
        started(t),
        device(r.service<engine::Device>()),
        input(r.service<engine::Input>()),
        audio(r.service<engine::Audio>()),
        feed(input),
        pads(input),
        shot(!options.screenshot.empty()) {}

  // Opens the window and the renderer; the exit status when they cannot be had.
  int open();
  // One frame; false once the game should stop.
  bool frame();
  // Writes the screenshot, closes the sound card; returns the exit status.
  int finish();
};

int WindowLoop::open() {
  engine::WindowSettings ws;
  ws.offscreen = shot;
  if (o.portrait) std::swap(ws.width, ws.height);
  std::string error;
  bool no_display = false;
  win = engine::GameWindow::open(ws, &error, &no_display);
  if (!win) {
    std::fprintf(stderr, "fifthwheel: %s\n", error.c_str());
    return no_display ? 2 : 1;
  }
  rt.log().write("window: " + win->gl_description() + " (" + win->video_driver() + ")");
  renderer = engine::GlRenderer::make(win->es(), &error);
  if (!renderer) {
    std::fprintf(stderr, "fifthwheel: the renderer cannot start: %s\n", error.c_str());
    return 1;
  }
  rt.add_system(*renderer);

  // Offscreen runs are for pictures: links go to the log and no sound is played.
  device.set_has_window(!shot);
  device.set_has_tilt_sensor(engine::GameWindow::has_accelerometer());
  if (!shot && !audio.open_device(rt.log()))
    std::fprintf(stderr, "fifthwheel: no sound device: playing without sound\n");
  // The window keeps the size the player gave it: a scene that turns the
  // screen is drawn that way up inside it.
  // (A first scene built already may have turned it.)
  upright = o.portrait || device.orientation() == engine::Orientation::portrait;
  device.on_orientation = [this](engine::Orientation want) {
    upright = want == engine::Orientation::portrait;
  };

  vsync = !shot && win->set_swap_interval(1);
  limit = frame_limit(o);
  if (shot && limit < 0 && !script) limit = 1;
  // Where the game's screen is in the window: pictures show the window.
  box = engine::Letterbox::fit(win->drawable_size(), upright);
  window_px = win->drawable_size();
  if (script)
    script->screenshot = [this](engine::Runtime&, const std::string& file) {
      return renderer->write_png(file, window_px, box.origin);
    };
  return 0;
}

bool WindowLoop::frame() {
  if ((limit >= 0 && frame_number >= limit) || rt.quit_requested()) return false;
  SDL_Event e;
  while (SDL_PollEvent(&e))
    if (!pads.handle(e)) feed.handle(e);
  if (feed.quit()) return false;
  // Typing flows only while a text field wants it (on a phone this opens
  // and closes the on-screen keyboard).
  if (input.text_wanted() != (SDL_IsTextInputActive() == SDL_TRUE)) {
    if (input.text_wanted())
      SDL_StartTextInput();
    else
      SDL_StopTextInput();
  }
  if (!shot && feed.in_background()) {
    // Away: no frames are stepped, so nothing in the game moves, and the
    // sound holds where it was.
    if (!paused) audio.set_paused(paused = true);
#ifndef __EMSCRIPTEN__
    SDL_WaitEventTimeout(nullptr, 100);
#endif
    pacer.reset();
    return true;
  }
  if (paused) audio.set_paused(paused = false);
  box = sync_size(rt, *win, *renderer, feed, upright, size);
  window_px = win->drawable_size();
#ifdef __EMSCRIPTEN__
  web_screen_at(box.origin);
#endif

  if (script && script->state() == ScriptRunner::State::Running) {
    auto state = script->before_frame(rt);
    if (state == ScriptRunner::State::Failed) {
      std::fprintf(stderr, "fifthwheel: %s\n", script->failure().c_str());
      status = 1;
      return false;
    }
    // An offscreen run with a script and no frame count ends with the script.
    if (state == ScriptRunner::State::Done && shot && limit < 0) return false;
  }
  // The display's own pace comes from waiting for it (vsync); the pacer then
  // only stops a driver that does not wait from running flat out.
  bool display_paced = vsync && device.target_frame_rate() <= 0;
  double rate = device.target_frame_rate() > 0 ? device.target_frame_rate() : win->display_rate();
  pacer.set_interval((display_paced ? 0.9 : 1.0) / rate);
  // Offscreen, every frame is the same 1/60 s, so pictures do not depend on
  // the machine's speed.
  double dt = shot ? 1.0 / 60.0 : pacer.begin_frame();
  rt.step(dt);
  // A scripted run cannot go on in a scene that failed; a player sees its error screen.
  if (script && rt.build_failure()) {
    status = 1;
    return false;
  }
  if (frame_number == 0) {
    char line[64];
    std::snprintf(line, sizeof line, "first frame drawn %.0f ms after start", since(started));
    rt.log().write(line);
  }
  if (!shot) {
    renderer->present(win->drawable_size(), box.origin, box.size);
    win->swap();
#ifndef __EMSCRIPTEN__
    // In a browser the next frame comes when the display wants it.
    pacer.wait();
#endif
  }
  ++frame_number;
  return true;
}

int WindowLoop::finish() {
  if (shot && status == 0 && !renderer->write_png(o.screenshot, window_px, box.origin)) {
    std::fprintf(stderr, "fifthwheel: cannot write the screenshot '%s'\n", o.screenshot.c_str());
    status = 1;
  }
  // The picture shows the error screen; the run still failed.
  if (shot && rt.build_failure()) status = 1;
  rt.remove_system(*renderer);
  audio.set_mixer(nullptr);  // the sound card closes before the window does
  device.on_orientation = nullptr;
  device.set_has_window(false);
  return status;
}

}  // namespace

int run_window(engine::Runtime& rt, const Options& o, ScriptRunner* script,
               std::chrono::steady_clock::time_point started) {
  auto loop = std::make_unique<WindowLoop>(rt, o, script, started);
  if (int status = loop->open(); status != 0) return status;
#ifdef __EMSCRIPTEN__
  web_frames(rt, [l = loop.release()] {
    if (l->frame()) return true;
    l->finish();
    return false;
  });
  return 0;
#else
  while (loop->frame()) {
  }
  return loop->finish();
#endif
}

}  // namespace app
