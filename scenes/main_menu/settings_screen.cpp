/*
 * Builds the settings dialog and the audio component behind its two sliders. The sliders and the
 * sound sources are handed to that component, and pressing a slider tells it which volume is being
 * changed. Closing the dialog hides its panel and brings the main panel back, which is why the
 * main screen has to exist before this one is built.
 */
#include "engine/audio/sound_source.h"
#include "engine/runtime/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_root.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_listener.h"
#include "engine/ui/rect.h"
#include "engine/ui/slider.h"
#include "game/career/audio_system.h"
#include "scenes/build/materials.h"
#include "scenes/build/ui_builder.h"
#include "scenes/main_menu/main_menu_screens.h"

namespace scenes {

using engine::Entity;
using engine::ref_to;

SettingsScreen build_settings_screen(UiBuilder& ui, Entity& canvas, Entity& main,
                                     const MenuSound& sound) {
  engine::Scene& scene = ui.scene();
  Entity& settings = ui.screen(canvas, "SettingPanel", false);
  ui.backdrop(settings, "", look::kShade);
  Entity& box = ui.node(settings, "Dialog", ref(960, 520), {1100, 640});
  box.add<engine::Image>("panel").colour = look::kPanelSolid;
  ui.text(box, "Heading", "SETTINGS", {0, 240}, {900, 90}, 68, look::kAccent);
  ui.picture(box, "MusicIcon", "music", {-420, 90}, {90, 90});
  ui.text(box, "MusicCaption", "MUSIC", {-200, 90}, {260, 60}, 40, look::kText,
          engine::TextAlign::Left);
  auto& music_slider = ui.slider(box, "MusicSlider", {230, 90}, {520, 36}, 1.0f);
  ui.picture(box, "SoundIcon", "sound_on", {-420, -50}, {90, 90});
  ui.text(box, "SoundCaption", "EFFECTS", {-200, -50}, {260, 60}, 40, look::kText,
          engine::TextAlign::Left);
  auto& sound_slider = ui.slider(box, "SoundSlider", {230, -50}, {520, 36}, 1.0f);
  auto& close = ui.button(box, "SettingsBackButton", "BACK", {0, -225}, {300, 110}, look::kPlain,
                          "arrow_left");

  // The component sits on a root entity of its own, not under the panel, so hiding the dialog does
  // not hide it as well.
  auto& volumes = scene.create("VolumeSettings").add<game::AudioSystem>();
  volumes.Music = ref_to(music_slider);
  volumes.Sound = ref_to(sound_slider);
  volumes.MusicClip = engine::Ref<engine::SoundSource>(sound.music);
  volumes.SoundClip = engine::Ref<engine::SoundSource>(sound.effects);
  // Pressing a slider makes it the one that is applied and saved.
  music_slider.entity().add<engine::PointerListener>().down.add(
      [&volumes](const engine::PointerEvent&) { volumes.Button(1); }, &volumes);
  // Music is 1 and effects 2, and the numbers must match the slider they are attached to. As
  // volumes is itself a reference, the capture reaches the component in the scene and not a local
  // that ends with this function.
  sound_slider.entity().add<engine::PointerListener>().down.add(
      [&volumes](const engine::PointerEvent&) { volumes.Button(2); }, &volumes);
  // The handler outlives this call, so it keeps its own copies of these references.
  engine::Ref<Entity> settings_ref(settings), main_ref(main);
  close.on_click([settings_ref, main_ref] {
    settings_ref->set_shown(false);
    main_ref->set_shown(true);
  });

  return {&settings, &close};
}

}  // namespace scenes
