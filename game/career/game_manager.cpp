/*
 * Runs one level from placement to delivery. Start picks the truck, places it and the trailer
 * through a routine, shows the level's record and hooks the camera and indicator callbacks. After
 * that each update reads the hitch state and sets the minimap goal and visible objects to match,
 * with no stored phase. The buttons act on wider state: master volume, time scale, the static
 * level index and the loaded scene.
 */
#include "game/career/game_manager.h"

#include "engine/audio/audio.h"
#include "engine/audio/sound_source.h"
#include "engine/device/device.h"
#include "engine/kit/minimap.h"
#include "engine/kit/trailer.h"
#include "engine/kit/vehicle.h"
#include "engine/kit/vehicle_camera.h"
#include "engine/render/camera.h"
#include "engine/store/store.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/career/graphics_quality.h"
#include "game/career/level_selection.h"
#include "game/career/levels_data.h"
#include "game/career/vehicle_selection.h"
#include "game/core/required.h"

namespace game {

engine::Ref<GameManager> GameManager::Instance;

namespace {

constexpr glm::vec4 kWhite{1, 1, 1, 1};
constexpr glm::vec4 kGreen{0, 1, 0, 1};

}  // namespace

void GameManager::on_created() { Instance = engine::Ref<GameManager>(*this); }

// The static index counts from zero, while LevelNo shows it plus one. It is read afresh on each
// call, not kept in the manager.
LevelsData& GameManager::record() { return *Levels[Level_Selection::SemiTruck]; }

void GameManager::on_start() {
  audio().set_master_volume(1);
  // Must come before LevelsStart and the indicator hook below, which both use SemiTruck.
  SemiTruck = Trucks[VehicleSelection::DrivenTruck(store(), Trucks.count())];
  for (auto& truck : Trucks)
    if (truck.get() != SemiTruck.get()) truck->set_shown(false);
  device().set_target_frame_rate(60);
  start_routine(LevelsStart());
  PlayRandomSound();
  record().entity().set_shown(true);

  // Hooked here, once the truck in play is known.
  engine::Ref<GameManager> self(*this);
  // The callback checks its reference on each call, so one that finds no manager does nothing.
  DrvCamera->on_view_change = [self](engine::CameraView v) {
    if (auto* gm = self.get()) gm->CameraViewChanged(v);
  };
  required<engine::Vehicle>(*SemiTruck).on_indicator =
      [self](engine::IndicatorButton b, engine::Indicator before, engine::Indicator) {
        if (auto* gm = self.get()) gm->IndicatorPressed(b, before);
      };

  // Smaller devices draw less and not as far.
  int memory = device().memory_mb();
  // With no level returned, both the quality setting and the camera's far clip stay as they were.
  if (auto level = quality_for_memory(memory)) {
    device().set_quality(*level);
    auto* camera = DrvCamera->entity().get_in_children<engine::Camera>();
    if (!camera) throw engine::MissingReference("camera under the vehicle camera");
    // By example, 8000 MB gives 450, 4000 gives 200 and 2000 gives 180; exactly 6000 and exactly
    // 2050 both fall in the middle case.
    camera->set_far_clip(memory > 6000 ? 450.0f : memory < 2050 ? 180.0f : 200.0f);
  }
}

engine::Routine GameManager::LevelsStart() {
  LevelsData& level = record();
  // Both are hidden while they are moved, so neither is shown at its old place or halfway through
  // the change.
  SemiTruck->set_shown(false);
  SemiTrailer->set_shown(false);
  SemiTruck->set_position(level.SemiTruckPos->position());
  SemiTruck->set_rotation(level.SemiTruckPos->rotation());
  SemiTrailer->set_position(level.SemiTrailerPos->position());
  SemiTrailer->set_rotation(level.SemiTrailerPos->rotation());
  SemiTruck->set_shown(true);
  SemiTrailer->set_shown(true);
  level.TrailerLoad->set_shown(true);
  co_await engine::next_frame();
  record().ObjectsTrailerAttchTotrue->set_shown(true);
}

void GameManager::PlayRandomSound() {
  // Leaves before an empty list is indexed, so a scene without clips keeps its source untouched.
  if (soundClips.empty()) return;
  audioSource->set_clip(soundClips[random().range(0, soundClips.count())]);
  audioSource->play();
}

void GameManager::LevelNo() {
  i = Level_Selection::SemiTruck + 1;
  LevelsNo->text = std::to_string(i);
}

void GameManager::on_update() {
  LevelNo();
  // Asked on every update, so a trailer that comes loose brings back the approach objects and its
  // own minimap goal.
  bool hitched = required<engine::Trailer>(*SemiTrailer).hitched();
  LevelsData& level = record();
  if (!hitched) {
    Minimaproutes->set_destination(SemiTrailer.get());
    SemiTrailer->child(0).set_shown(true);
    level.ObjectsTrailerAttchTotrue->set_shown(true);
    level.ObjectsAfterTrailerAttchTotrue->set_shown(false);
  } else {
    SemiTrailer->child(0).set_shown(false);
    level.ObjectsTrailerAttchTotrue->set_shown(false);
    level.ObjectsAfterTrailerAttchTotrue->set_shown(true);
    Minimaproutes->set_destination(level.ParkingPoint.get());
    DrvCamera->distance = 11;
    DrvCamera->height = 5;
  }
}

void GameManager::PauseBtn() {
  // Sound, game time and panel change together here, and Continue must undo all three.
  audio().set_master_volume(0);
  clock().set_time_scale(0);
  PausePanel->set_shown(true);
}

void GameManager::Continue() {
  audio().set_master_volume(1);
  clock().set_time_scale(1);
  PausePanel->set_shown(false);
}

void GameManager::restartBtn() { start_routine(Restart()); }
void GameManager::HomeBtn() { start_routine(Home()); }

void GameManager::StartLoadingProcess() {
  clock().set_time_scale(1);
  LoadingCurtain::StartLoadingProcess();
}

engine::Routine GameManager::Restart() {
  StartLoadingProcess();
  // Leaves the loading display up for 2.5 seconds before the scene is replaced.
  co_await engine::wait(2.5);
  load_scene("GamePlay");
}

engine::Routine GameManager::Home() {
  StartLoadingProcess();
  co_await engine::wait(2.5);
  load_scene("MainMenu");
}

void GameManager::NextBtn() {
  // The index is static and outlives the scene load, so the reopened scene starts on the next
  // level. Index 8 becomes 9 and plays level ten; 9 becomes 10 and takes the menu branch.
  Level_Selection::SemiTruck += 1;
  if (Level_Selection::SemiTruck <= 9) {
    load_scene("GamePlay");
  } else {
    // The tenth level was the last: back to the menu until the level list picks again.
    StartLoadingProcess();
    load_scene("MainMenu");
  }
}

void GameManager::changecontrol() {
  engine::Vehicle& truck = required<engine::Vehicle>(*SemiTruck);
  // The switch tests the value before the increment, and the third case resets the counter after
  // it. Starting from 0, presses give buttons, tilt, wheel, then buttons again.
  switch (clickcounter++) {
    case 0:
      truck.set_input_mode(engine::InputMode::kButtons);
      break;
    case 1:
      truck.set_input_mode(engine::InputMode::kTilt);
      break;
    case 2:
      truck.set_input_mode(engine::InputMode::kWheel);
      clickcounter = 0;
      break;
    default:
      break;
  }
}

void GameManager::CameraViewChanged(engine::CameraView view) {
  bool hood = view == engine::CameraView::kHood;
  HoodCamera[0]->set_shown(hood);
  HoodCamera[1]->set_shown(hood);
}

void GameManager::IndicatorPressed(engine::IndicatorButton button, engine::Indicator before) {
  using engine::IndicatorButton;
  // A hazard press leaves both images as they are.
  if (button == IndicatorButton::kHazard) return;
  bool left = button == IndicatorButton::kLeft;
  engine::Image& own = left ? *LeftIndicatorImg : *RightIndicatorImg;
  engine::Image& other = left ? *RightIndicatorImg : *LeftIndicatorImg;
  // The state before the press decides: left pressed while left was on turns both images white,
  // and left pressed while right was on turns left green and right white.
  bool was_on = before == (left ? engine::Indicator::kLeft : engine::Indicator::kRight);
  own.colour = was_on ? kWhite : kGreen;
  other.colour = kWhite;
}

}  // namespace game
