/*
 * Covers the game with a message when a scene cannot be built, and lets Escape end the program.
 * frame_begin asks the runtime for a failure each frame and builds the screen only if the current
 * scene lacks it, so the class keeps no state and a scene loaded later gets its own copy while a
 * failure stands.
 */
#include "app/scene_error_screen.h"

#include "engine/input/input.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/canvas_root.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"

namespace app {

namespace {

// Above every root, the save notice's included.
constexpr int kOrder = 2000;

// The root must carry kName: frame_begin searches for that name, and without it would build
// another screen every frame.
void build(engine::Scene& scene, const engine::Runtime::BuildFailure& failure) {
  engine::Entity& root = engine::CanvasRoot::create(scene, SceneErrorScreen::kName, kOrder);
  engine::Entity& back = scene.create("SceneErrorBack", &root);
  back.add<engine::Rect>().place({0.5f, 0.5f}, {0.0f, 0.0f}, {4000.0f, 4000.0f});
  back.add<engine::Image>().colour = {0.08f, 0.09f, 0.12f, 1.0f};
  auto line = [&](const char* name, const std::string& text, float y, float size) {
    engine::Entity& e = scene.create(name, &root);
    e.add<engine::Rect>().place({0.5f, 0.5f}, {0.0f, y}, {1100.0f, 300.0f});
    auto& label = e.add<engine::Label>(text);
    label.font_size = size;
  };
  line("SceneErrorTitle", SceneErrorScreen::kTitle, 230.0f, 48.0f);
  line("SceneErrorText", wrapped("'" + failure.scene + "': " + failure.what, 52), 0.0f, 32.0f);
  line("SceneErrorHint", "Press Esc to quit.", -230.0f, 32.0f);
}

}  // namespace

// Fills each line with as many words as fit, counted in bytes. With width 5, "ab cd efg" breaks
// after "cd": 2 + 1 + 2 is 5 and fits, 5 + 1 + 3 is 9 and does not. width must be above 0, or the
// cutting loop would never end.
std::string wrapped(const std::string& text, size_t width) {
  std::string out;
  size_t line = 0;  // characters on the current line
  size_t i = 0;
  while (i < text.size()) {
    size_t end = text.find(' ', i);
    if (end == std::string::npos) end = text.size();
    std::string word = text.substr(i, end - i);
    // A word longer than a line is cut into pieces of a line each.
    while (word.size() > width) {
      if (line > 0) out += '\n';
      out += word.substr(0, width);
      word.erase(0, width);
      // Marks the line as full, so what is left starts a new one: "abcdefghij" at width 4 gives
      // "abcd", "efgh" and "ij".
      line = width;
    }
    if (line > 0 && line + 1 + word.size() > width) {
      out += '\n';
      line = 0;
    } else if (line > 0) {
      out += ' ';
      ++line;
    }
    out += word;
    line += word.size();
    // Skips the space; after the last word i lands past the end and the loop stops.
    i = end + 1;
  }
  return out;
}

void SceneErrorScreen::frame_begin(engine::Runtime& rt) {
  const auto& failure = rt.build_failure();
  if (!failure || !rt.has_scene()) return;
  if (!rt.scene().find_any(kName)) build(rt.scene(), *failure);
  // The service may be absent; the screen then still shows, but no key is read.
  if (auto* input = rt.find_service<engine::Input>(); input && input->key_down(engine::Key::Escape))
    rt.request_quit();
}

}  // namespace app
