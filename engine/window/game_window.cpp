#include "engine/window/game_window.h"

#include <SDL2/SDL.h>

#include <string>

#include "engine/render/gl/gl_api.h"

namespace engine {

namespace {

struct Profile {
  int mask;
  int major;
  int minor;
  bool es;
};

// Desktop first; the ES context is what a phone (or a desktop without 3.3) offers.
constexpr Profile kProfiles[] = {
    {SDL_GL_CONTEXT_PROFILE_CORE, 3, 3, false},
    {SDL_GL_CONTEXT_PROFILE_ES, 3, 0, true},
};

// SDL resolves GL names through the current context, so open hands this to the loader only after a
// context exists.
void* lookup(const char* name) { return SDL_GL_GetProcAddress(name); }

// Drivers that draw where nobody sees: a player's window must not land on one by itself.
bool unseen(const char* driver) {
  // SDL gives a null name when no video driver is running, and a std::string must not be built
  // from null.
  std::string d = driver ? driver : "";
  return d == "offscreen" || d == "dummy" || d == "evdev";
}

// Which display the system offers, for the message when it offers none.
std::string displays_looked_for() {
  std::string out;
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = SDL_getenv(name);
    if (!out.empty()) out += ", ";
    // With DISPLAY set to :0 and no WAYLAND_DISPLAY, the list reads "DISPLAY=:0 cannot be reached,
    // WAYLAND_DISPLAY is not set". A variable set to nothing counts as not set.
    out += value && *value ? std::string(name) + "=" + value + " cannot be reached"
                           : std::string(name) + " is not set";
  }
  return "no display to open the window on (" + out +
         "); --headless and --screenshot FILE run without one";
}

}  // namespace

std::unique_ptr<GameWindow> GameWindow::open(const WindowSettings& settings, std::string* error,
                                             bool* no_display) {
  if (no_display) *no_display = false;
  const char* chosen = SDL_getenv("SDL_VIDEODRIVER");
  const bool driver_chosen = chosen && *chosen;
  if (settings.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  // Fingers come in as touches; the mouse events SDL would make up from them are
  // dropped by the event feed, and touches are not made up from the mouse.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
#ifdef __EMSCRIPTEN__
  const bool must_be_seen = false;  // a page always has its canvas
  (void)driver_chosen;
#else
  const bool must_be_seen = !settings.offscreen && !driver_chosen;
#endif
  // Nothing to look for: probing would only print the display libraries' own complaints.
  auto set = [](const char* name) {
    const char* v = SDL_getenv(name);
    return v && *v;
  };
  if (must_be_seen && !set("DISPLAY") && !set("WAYLAND_DISPLAY")) {
    *error = displays_looked_for();
    if (no_display) *no_display = true;
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    *error = std::string("cannot start the video system: ") + SDL_GetError();
    return nullptr;
  }
  if (must_be_seen && unseen(SDL_GetCurrentVideoDriver())) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    *error = displays_looked_for();
    if (no_display) *no_display = true;
    return nullptr;
  }
  std::unique_ptr<GameWindow> w(new GameWindow);
  w->settings_ = settings;
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
  std::string why;
  for (const Profile& p : kProfiles) {
    if (settings.gles && !p.es) continue;
#ifdef __EMSCRIPTEN__
    if (!p.es) continue;  // WebGL 2 is OpenGL ES 3.0
#endif
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, p.mask);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, p.major);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, p.minor);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Frames are drawn in the renderer's own targets and only copied here,
    // so the window's framebuffer holds colour alone.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    w->window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                  SDL_WINDOWPOS_CENTERED, settings.width, settings.height, flags);
    if (!w->window_) {
      why = SDL_GetError();
      continue;
    }
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (w->context_) {
      w->es_ = p.es;
      break;
    }
    why = SDL_GetError();
    SDL_DestroyWindow(w->window_);
    w->window_ = nullptr;
  }
  if (!w->context_) {
    *error = "cannot make an OpenGL 3.3 or OpenGL ES 3.0 context: " + why;
    return nullptr;  // the destructor closes the video system
  }
  const char* missing = nullptr;
  if (!gl().load(&lookup, &missing)) {
    *error = std::string("the GL driver lacks ") + missing;
    return nullptr;
  }
  auto text = [](GLenum e) {
    const GLubyte* s = gl().GetString(e);
    return s ? std::string(reinterpret_cast<const char*>(s)) : std::string("?");
  };
  w->description_ = text(GL_VERSION) + " on " + text(GL_RENDERER);
  return w;
}

GameWindow::~GameWindow() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  // The loaded entry points belong to the context deleted above, so none are kept for a later
  // window to call.
  gl() = GlApi{};
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string GameWindow::video_driver() const {
  const char* d = SDL_GetCurrentVideoDriver();
  return d ? d : "";
}

glm::ivec2 GameWindow::size() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {w, h};
}

glm::ivec2 GameWindow::drawable_size() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return {w, h};
}

void GameWindow::set_size(glm::ivec2 points) { SDL_SetWindowSize(window_, points.x, points.y); }

int GameWindow::display_rate() const {
  SDL_DisplayMode mode;
  int display = SDL_GetWindowDisplayIndex(window_);
  // The mode is uninitialised until SDL fills it, so the rate is read only after the call
  // succeeds. SDL reports an unspecified rate as 0, which falls through to 60.
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
    return mode.refresh_rate;
  return 60;
}

bool GameWindow::set_swap_interval(int interval) { return SDL_GL_SetSwapInterval(interval) == 0; }

void GameWindow::swap() { SDL_GL_SwapWindow(window_); }

bool GameWindow::has_accelerometer() {
  if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return false;
  bool found = false;
  for (int i = 0; i < SDL_NumSensors(); ++i)
    found = found || SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL;
  SDL_QuitSubSystem(SDL_INIT_SENSOR);
  return found;
}

}  // namespace engine
