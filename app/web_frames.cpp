#ifdef __EMSCRIPTEN__
#include "app/web_frames.h"

#include <emscripten.h>

#include <cstdio>
#include <string>

#include "engine/runtime/runtime.h"
#include "engine/ui/rect.h"

namespace app {

namespace {

// What the page's frames use; they outlive the call that set them up.
struct WebGame {
  engine::Runtime* rt = nullptr;
  std::function<bool()> frame;
  long frames = 0;
  double busy_ms = 0;  // time spent inside frames, summed
  double first_frame_ms = -1;
  glm::ivec2 screen_origin{0};
};
WebGame* game = nullptr;

void one_frame() {
  double t = emscripten_get_now();
  bool go_on = game->frame();
  game->busy_ms += emscripten_get_now() - t;
  if (game->frames++ == 0) game->first_frame_ms = emscripten_get_now();
  if (!go_on) emscripten_cancel_main_loop();
}

}  // namespace

void web_frames(engine::Runtime& rt, std::function<bool()> frame) {
  game = new WebGame{&rt, std::move(frame)};
  // 0: at the browser's own frame rate. false: run() returns and the page goes on.
  emscripten_set_main_loop(one_frame, 0, false);
}

void web_screen_at(glm::ivec2 origin) {
  if (game) game->screen_origin = origin;
}

}  // namespace app

// Read by the page and its tests: what is on the screen, in plain text.
//   "scene"        the loaded scene's name
//   "find NAME"    "x y" of a shown interface element's centre, in the canvas's
//                  pixels from its bottom left; "" when not shown
//   "at NAME"      "x y z" of an entity's world position; "" when there is none
//   "stats"        frames drawn, ms spent in them, page time of the first one
extern "C" EMSCRIPTEN_KEEPALIVE const char* fw_probe(const char* what) {
  static std::string out;
  out.clear();
  if (!app::game || !what) return out.c_str();
  engine::Runtime& rt = *app::game->rt;
  std::string q = what;
  char line[128];
  auto entity = [&](size_t skip) {
    return rt.has_scene() ? rt.scene().find_any(q.substr(skip)) : nullptr;
  };
  if (q == "scene") {
    out = rt.has_scene() ? rt.scene().name() : "";
  } else if (q.rfind("find ", 0) == 0) {
    engine::Entity* e = entity(5);
    auto* rect = e && e->shown() ? e->get<engine::Rect>() : nullptr;
    if (rect) {
      glm::vec2 p = rect->screen_center() + glm::vec2(app::game->screen_origin);
      std::snprintf(line, sizeof line, "%.1f %.1f", p.x, p.y);
      out = line;
    }
  } else if (q.rfind("at ", 0) == 0) {
    if (engine::Entity* e = entity(3)) {
      glm::vec3 p = e->position();
      std::snprintf(line, sizeof line, "%.3f %.3f %.3f", p.x, p.y, p.z);
      out = line;
    }
  } else if (q == "stats") {
    std::snprintf(line, sizeof line, "%ld %.1f %.1f", app::game->frames, app::game->busy_ms,
                  app::game->first_frame_ms);
    out = line;
  }
  return out.c_str();
}
#endif
