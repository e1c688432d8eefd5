// The settings members of MenuScene: graphics defaults, the three selector
// rows, the shadow refresh, the control layout, the input mode and the music
// player.
#include <initializer_list>

#include "engine/audio/sound_source.h"
#include "engine/device/device.h"
#include "engine/kit/driving_settings.h"
#include "engine/render/light.h"
#include "engine/store/store.h"
#include "game/core/keys.h"
#include "game/menu/graphics_defaults.h"
#include "game/menu/menu_scene.h"

namespace game {

namespace {

using Objects = MenuScene::Objects;

// One step of a selector row: the index moves within 0 ... last, then each
// list shows the entry it lands on and hides the one it came from (at the
// ends: the neighbour it would have come from).
void row_step(int& i, int last, int step, std::initializer_list<Objects*> lists) {
  if (step > 0 && i <= last - 1) ++i;
  if (step < 0 && i >= 1) --i;
  for (Objects* list : lists) {
    (*list)[i]->set_shown(true);
    (*list)[i - step]->set_shown(false);
  }
}

constexpr int kQualityLast = 3;
constexpr int kShadowLast = 2;
constexpr int kFarLast = 2;

}  // namespace

void MenuScene::GraphicsDefaults() {
  carNumber = 0;
  controlNumber = 1;
  CityGraphics g = city_graphics_for_memory(device().memory_mb());
  device().set_quality(g.quality, true);
  camfar = g.camfar;
}

void MenuScene::CarNumberIncrease() {
  row_step(carNumber, kQualityLast, +1, {&bg, &qualitytext, &Qlines});
}
void MenuScene::CarNumberDecrease() {
  row_step(carNumber, kQualityLast, -1, {&bg, &qualitytext, &Qlines});
}
void MenuScene::shadowIncrease() {
  row_step(shadowNumber, kShadowLast, +1, {&shadowtext, &Shlines});
}
void MenuScene::shadowDecrease() {
  row_step(shadowNumber, kShadowLast, -1, {&shadowtext, &Shlines});
}
void MenuScene::camerafarIncrease() { row_step(camfar, kFarLast, +1, {&cameratxt, &cameralines}); }
void MenuScene::camerafarDecrease() { row_step(camfar, kFarLast, -1, {&cameratxt, &cameralines}); }

void MenuScene::ApplyShadow() {
  if (shadowNumber == 0) {
    store().set_int(keys::kShadowChoice, 0);
    light->shadows = engine::ShadowMode::soft;
  }
  if (shadowNumber == 1) {
    store().set_int(keys::kShadowChoice, 1);
    light->shadows = engine::ShadowMode::hard;
  }
  if (shadowNumber == 2) {
    store().set_int(keys::kShadowChoice, 2);
    light->shadows = engine::ShadowMode::none;
  }
}

void MenuScene::controlIncrease() {
  if (controlNumber == 0) controlNumber = 1;
}

void MenuScene::controlDecrease() {
  if (controlNumber == 1) controlNumber = 0;
}

void MenuScene::BtnControl() {
  engine::DrivingSettings::of(runtime()).set_input_mode(engine::InputMode::kButtons);
}

void MenuScene::steeringControl() {
  engine::DrivingSettings::of(runtime()).set_input_mode(engine::InputMode::kWheel);
}

void MenuScene::gyroControl() {
  engine::DrivingSettings::of(runtime()).set_input_mode(engine::InputMode::kTilt);
}

bool MenuScene::MusicButton(const std::string& name) {
  if (name == "musicpuse") {
    musicplay->stop();
    musicstopbtn->set_shown(true);
    musicplaybtn->set_shown(false);
    return true;
  }
  if (name == "musicresume") {
    musicplay->play();
    musicstopbtn->set_shown(false);
    musicplaybtn->set_shown(true);
    return true;
  }
  if (name == "nextmusic") {
    // No wrap-around at either end.
    if (musicL != audios.count() - 1) {
      ++musicL;
      musicplay->set_clip(audios[musicL]);
      musicplay->play();
    }
    return true;
  }
  if (name == "previousmusic") {
    if (musicL != 0) {
      --musicL;
      musicplay->set_clip(audios[musicL]);
      musicplay->play();
    }
    return true;
  }
  return false;
}

}  // namespace game
