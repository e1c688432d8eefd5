#include "game/career/player.h"

#include <algorithm>
#include <string>

#include "engine/audio/sound_source.h"
#include "engine/physics/body.h"
#include "engine/store/store.h"
#include "engine/ui/label.h"
#include "game/career/game_manager.h"
#include "game/career/level_selection.h"
#include "game/career/levels_data.h"
#include "game/career/vehicle_selection.h"
#include "game/core/keys.h"
#include "game/core/required.h"
#include "game/shared/capped_sum.h"

namespace game {

void Player::on_start() {
  int worn = VehicleSelection::WornHood(store(), hoods.count());
  for (int h = 0; h < hoods.count(); ++h) hoods[h]->set_shown(h == worn);
  for (auto& plain : plainHood) plain->set_shown(worn < 0);

  // The fixed cases paint without switching the emission on.
  auto paint = [this](int i) {
    const engine::TexturePtr& t = textures[i];
    if (!targetMaterial) throw engine::MissingReference("Player.targetMaterial");
    targetMaterial->set_texture(t);
    targetMaterial->set_emission_texture(t);
  };
  switch (Level_Selection::SemiTruck) {
    case 0:
    case 3:
    case 5:
    case 9:
      paint(0);
      break;
    case 1:
    case 7:
      paint(1);
      break;
    case 2:
    case 8:
      paint(2);
      break;
    default:
      AssigningrandomTexture();
  }
}

void Player::AssigningrandomTexture() {
  if (textures.empty() || !targetMaterial) return;
  const engine::TexturePtr& t = textures[random().range(0, textures.count())];
  targetMaterial->set_texture(t);
  targetMaterial->set_emission_texture(t);
  targetMaterial->set_emission(true);
}

void Player::on_trigger_enter(engine::Entity& other) {
  start_routine(Finish(engine::Ref<engine::Entity>(other)));
}

engine::Routine Player::Finish(engine::Ref<engine::Entity> other) {
  engine::Ref<GameManager> manager = GameManager::Instance;
  if (other->tag() != "Finish") co_return;
  manager->audioSource->set_muted(true);
  required<engine::Body>(*manager->SemiTruck).set_drag(10);
  other->set_shown(false);
  manager->ControlBTns->set_shown(false);
  manager->Minimap->set_shown(false);
  manager->DrvCanvas->set_shown(false);

  // Progress and cash are saved now, before the pause, so quitting during it keeps them.
  // The reward is looked up before anything is written, so a bad level ends
  // this step with neither the progress nor the cash saved.
  int s = Level_Selection::SemiTruck;
  int reward = manager->Levels[s]->LevelReward;
  engine::Store& saved = store();
  int done = saved.get_int(keys::kSemiLevelsDone);
  // A count below zero (an edited save) counts as none done, so the finish still opens the next
  // level.
  if (s >= done) saved.set_int(keys::kSemiLevelsDone, std::max(done, 0) + 1);
  manager->LevelReward->text = std::to_string(reward);
  saved.set_int(keys::kTotalCash, capped_sum(saved.get_int(keys::kTotalCash), reward));

  co_await engine::wait(2);
  manager->TotalReward->text = std::to_string(saved.get_int(keys::kTotalCash));
  if (s == 9) manager->NextBtnn->set_shown(false);
  manager->CompletePanel->set_shown(true);
}

}  // namespace game
