/*
 * Adds opacity and volume scripts to a driving screen that has already been built, along with the
 * pause-panel sliders that drive them. Each part depends on its own anchors: where one is null or
 * empty that part is skipped, and its field in the returned HudDressing stays null or empty. The
 * sliders are stacked upward from the bottom of the pause box: peek, pedals, effects, music. The
 * slider and pointer handlers hold plain references or pointers to the scripts, so those must live
 * as long as the handlers can be called.
 */
#include "scenes/gameplay/hud_dressing.h"

#include "engine/audio/sound_source.h"
#include "engine/runtime/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_listener.h"
#include "engine/ui/rect.h"
#include "engine/ui/slider.h"
#include "game/career/audio_system.h"
#include "game/ui/banner_ads1.h"
#include "game/ui/button_alpha.h"
#include "game/ui/opacity_control1.h"
#include "game/ui/opacity_drag.h"
#include "game/ui/panel_opacity_controller.h"
#include "game/ui/resume_tint.h"

namespace scenes {

namespace {

using engine::Entity;

// A captioned slider near the bottom of a box, `row` rows up: the caption on
// the left half, the slider on the right, both inside the box.
engine::Slider& slider_row(engine::Scene& scene, Entity& box, const char* name, const char* caption,
                           int row, float value) {
  // Rows are 80 units apart and start 70 above the box's bottom edge. Row 3 has its lower edge at
  // 70 + 3 * 80 = 310 and its top at 346, so a box needs at least that much free height for four
  // rows.
  Entity& e = scene.create(name, &box);
  e.add<engine::Rect>().place({0.5f, 0.0f}, {150.0f, 70.0f + row * 80.0f}, {360.0f, 36.0f});
  e.add<engine::Image>("pill").colour = {0.3f, 0.33f, 0.38f, 1.0f};
  Entity& fill_e = scene.create("Fill", &e);
  fill_e.add<engine::Rect>().fill_parent();
  auto& fill = fill_e.add<engine::Image>("pill");
  fill.colour = {1.0f, 0.7f, 0.15f, 1.0f};
  fill.fill_method = engine::Image::FillMethod::Horizontal;
  // The fill and the handle let the pointer through, so a press on them still reaches the track,
  // where the Slider and the pointer listeners sit.
  fill.catches_pointer = false;
  Entity& handle_e = scene.create("Handle", &e);
  auto& handle = handle_e.add<engine::Rect>();
  handle.place({0.0f, 0.5f}, {0.0f, 0.0f}, {58.0f, 58.0f});
  // The pivot moves to the middle and the position is then set again, so the handle is centred on
  // the track's left end and does not start there.
  handle.set_pivot({0.5f, 0.5f});
  handle.set_anchored_position({0.0f, 0.0f});
  handle_e.add<engine::Image>("circle").catches_pointer = false;
  Entity& text = scene.create("Caption", &e);
  // Pivot at its left middle, like the anchor: the caption ends just short of the track.
  text.add<engine::Rect>().place({0.0f, 0.5f}, {-350.0f, 0.0f}, {320.0f, 56.0f});
  auto& label = text.add<engine::Label>(caption);
  label.font_size = 34.0f;
  label.align = engine::TextAlign::Right;
  auto& s = e.add<engine::Slider>();
  s.fill = engine::Ref<engine::Image>(fill);
  s.handle = engine::Ref<engine::Rect>(handle);
  // Set silently, so that building a row does not count as a move by the player.
  s.set_value_without_notify(value);
  return s;
}

// Reuses a Group that is already there, so an entity never gets a second one from this code.
engine::Group& group_of(Entity& e) {
  if (auto* g = e.get<engine::Group>()) return *g;
  return e.add<engine::Group>();
}

// Ties a slider to the fading of the pause panel: each move goes to OnDrag, letting go calls
// OnRelease. The value 1 is the resting state, both at the start and after a release.
void add_peek(engine::Scene& scene, Entity& panel, Entity& box, HudDressing& out) {
  engine::Slider& slider = slider_row(scene, box, "PeekSlider", "SEE THE YARD", 0, 1.0f);
  auto& peek = scene.create("PausePeek", &panel).add<game::OpacityControl1>();
  peek.panelCanvasGroup = group_of(panel);
  std::vector<engine::Button*> buttons;
  // Takes the buttons that exist at this moment, so the panel's buttons must be built before the
  // screen is dressed.
  panel.collect_in_children<engine::Button>(buttons, true);
  for (engine::Button* b : buttons) {
    // Called only to make sure the button has a Group; the result is not needed.
    group_of(b->entity());
    peek.buttons.push_back(engine::Ref<engine::Button>(b));
  }
  slider.on_change([&peek](float v) { peek.OnDrag(v); }, &peek);
  // Letting go puts the panel back, and the slider with it.
  engine::Ref<engine::Slider> slider_ref(slider);
  slider.entity().add<engine::PointerListener>().up.add(
      [&peek, slider_ref](const engine::PointerEvent&) {
        // The slider goes back without a notice, because a notified 1 would call OnDrag again
        // right after the release.
        peek.OnRelease();
        slider_ref->set_value_without_notify(1.0f);
      },
      &peek);
  out.peek = &peek;
  out.peek_slider = &slider;
}

}  // namespace

HudDressing dress_hud(engine::Scene& scene, const HudAnchors& at) {
  HudDressing out;
  if (at.steering) {
    auto& s = at.steering->add<game::PanelOpacityController>();
    s.dragOpacity = kSteeringHeldOpacity;
    out.steering = &s;
  }
  if (at.minimap) out.minimap = &at.minimap->add<game::OpacityDrag>();
  // Without a box the sliders go straight onto the pause panel. So box is null only when both
  // anchors are null.
  Entity* box = at.pause_box ? at.pause_box : at.pause_panel;
  if (box && !at.pedals.empty()) {
    out.pedal_opacity = &slider_row(scene, *box, "PedalOpacity", "PEDALS", 1, 1.0f);
    auto& pedals = scene.create("PedalOpacity", at.pause_panel).add<game::buttonAlpha>();
    pedals.volume = *out.pedal_opacity;
    for (Entity* p : at.pedals) pedals.buttons.push_back(*p);
    out.pedals = &pedals;
    // The grey marks the pedals only while the panel previews them.
    auto& tint = pedals.entity().add<game::ResumeTint>();
    for (Entity* p : at.pedals) {
      tint.controls.push_back(*p);
      // One colour is stored for each control, at the same index, and a pedal without an image
      // gets white to keep the two lists in step. Only red, green and blue are kept, not the
      // alpha.
      auto* image = p->get<engine::Image>();
      tint.colours.push_back(image ? glm::vec3(image->colour) : glm::vec3(1.0f));
    }
  }
  // box can be used without a check here, since it falls back to the pause panel, which is known
  // to be set.
  if (at.pause_panel) add_peek(scene, *at.pause_panel, *box, out);
  if (box && at.music && at.effects) {
    // Music and effects, saved as they are moved; pressing a slider makes it the one saved.
    auto& volumes = scene.create("Volumes", box).add<game::AudioSystem>();
    volumes.MusicClip = *at.music;
    volumes.SoundClip = *at.effects;
    int row = 2;
    // Here 1 stands for music and 2 for effects, and the same number is passed to Button when a
    // slider is pressed. Going through 2 first puts effects in row 2 and music above it in row 3.
    // Each slider starts at its source's current volume.
    for (int which : {2, 1}) {
      engine::SoundSource& source = which == 1 ? *at.music : *at.effects;
      engine::Slider& s = slider_row(scene, *box, which == 1 ? "MusicSlider" : "EffectsSlider",
                                     which == 1 ? "MUSIC" : "EFFECTS", row++, source.volume());
      (which == 1 ? volumes.Music : volumes.Sound) = s;
      auto* v = &volumes;
      s.entity().add<engine::PointerListener>().down.add(
          [v, which](const engine::PointerEvent&) { v->Button(which); }, v);
    }
    out.volumes = &volumes;
  }
  if (at.pause_button)
    for (Entity* panel : at.result_panels) {
      // Each result panel carries its own script, and all of them refer to the same pause button.
      auto& hide = panel->add<game::BannerAds1>();
      hide.pausebtn = *at.pause_button;
      out.results.push_back(&hide);
    }
  return out;
}

}  // namespace scenes
