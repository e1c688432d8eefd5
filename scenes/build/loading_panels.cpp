/*
 * Builds one full-screen panel for each row of a small table of picture, sky colour and tip, all
 * on a single canvas. The panels share one layout and differ only in what their row supplies. Each
 * panel's bar and wheel are handed to a CurtainProgress on that panel, and the panels are returned
 * in table order.
 */
#include "scenes/build/loading_panels.h"

#include <string>

#include "engine/runtime/scene.h"
#include "engine/ui/canvas_root.h"
#include "engine/ui/image.h"
#include "scenes/build/curtain_progress.h"
#include "scenes/build/ui_builder.h"

namespace scenes {

namespace {

// What differs from one panel to the next. The sky fills the backdrop, so its alpha has to stay 1
// for the panel to hide the screen beneath.
struct PanelArt {
  const char* picture;
  glm::vec4 sky;
  const char* tip;
};

// Drawn over every other canvas of the scene.
constexpr int kCurtainOrder = 100;

}  // namespace

std::vector<engine::Entity*> build_loading_panels(UiBuilder& ui) {
  // The picture names must match those add_game_pictures puts in the picture book.
  static const PanelArt kPanels[] = {
      {"loading",
       {0.16f, 0.3f, 0.5f, 1.0f},
       "Line up straight with the trailer and reverse slowly to hitch it."},
      {"loading_day",
       {0.42f, 0.26f, 0.14f, 1.0f},
       "A loaded trailer needs more room to stop: brake early."},
      {"loading_city",
       {0.08f, 0.09f, 0.2f, 1.0f},
       "Finished levels stay open: replay them to earn their reward again."},
  };
  engine::Entity& canvas = engine::CanvasRoot::create(ui.scene(), "LoadingCanvas", kCurtainOrder);
  std::vector<engine::Entity*> panels;
  int n = 0;
  for (const PanelArt& art : kPanels) {
    // Counted up before use, so the panels are named Loading1, Loading2 and Loading3.
    ++n;
    engine::Entity& panel = ui.screen(canvas, "Loading" + std::to_string(n), false);
    ui.backdrop(panel, "", art.sky);  // opaque: nothing of the screen shows through
    // The picture above the progress bar, clear of it.
    ui.picture(panel, "Art", art.picture, ref(960, 655), {1152, 648});
    ui.band(panel, "Shade", 160, 320).add<engine::Image>("gradient").colour = look::kShade;
    ui.text(panel, "Title", "LOADING...", ref(960, 190), {1200, 90}, 72, look::kAccent);
    ui.text(panel, "Tip", art.tip, ref(960, 95), {1600, 80}, 38, look::kText);
    // The wait in motion: a bar over the curtain's time and a turning wheel.
    engine::Entity& track = ui.node(panel, "ProgressTrack", ref(960, 265), {900, 22});
    track.add<engine::Image>("pill").colour = {1, 1, 1, 0.25f};
    // Same size as the track and at no offset from it, so the filled part covers the pale track
    // exactly.
    engine::Image& bar = ui.picture(track, "ProgressBar", "pill", {0, 0}, {900, 22}, look::kAccent);
    bar.fill_method = engine::Image::FillMethod::Horizontal;
    // Starts empty; CurtainProgress gets the bar below and moves it from here.
    bar.set_fill(0.0f);
    engine::Image& wheel =
        ui.picture(panel, "Spinner", "steering_wheel", ref(1480, 190), {90, 90}, look::kAccent);
    auto& motion = panel.add<CurtainProgress>();
    motion.bar = engine::Ref<engine::Image>(bar);
    motion.spinner = engine::Ref<engine::Entity>(wheel.entity());
    // Borrowed pointers: the vector does not own the entities.
    panels.push_back(&panel);
  }
  return panels;
}

}  // namespace scenes
