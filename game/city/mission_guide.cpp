/*
 * Each frame on_update() picks one of two legs, to the trailer or to the finish, and sets arrows,
 * minimap target and distance to match. All lists are indexed by LevelNo.
 */
#include "game/city/mission_guide.h"

#include <cmath>
#include <string>

#include "engine/kit/minimap.h"
#include "engine/kit/trailer.h"
#include "engine/ui/label.h"
#include "game/career/hitch_notice.h"
#include "game/core/hand_over.h"

namespace game {

void MissionGuide::on_start() {
  const int level = MenuChoices::LevelNo;
  if (map) {
    map->guides.clear();
    map->guides.push_back(approach[level]);
    map->guides.push_back(delivery[level]);
  }
  if (notice)
    if (auto* coupling = Trailer[level]->get<engine::Trailer>())
      notice->trailer = engine::Ref<engine::Trailer>(*coupling);
  // Sets the right arrows at once, without waiting for the first update.
  on_update();
}

bool MissionGuide::haul() const {
  const int level = MenuChoices::LevelNo;
  return !approach[level]->children().empty() && Trailer[level]->get<engine::Trailer>();
}

bool MissionGuide::hitched() const {
  // Call only after haul() was true: the coupling is used unchecked.
  return Trailer[MenuChoices::LevelNo]->get<engine::Trailer>()->hitched();
}

void MissionGuide::on_update() {
  const int level = MenuChoices::LevelNo;
  // The order matters: a mission without a coupling stops at haul().
  bool fetching = haul() && !hitched();
  approach[level]->set_shown(fetching);
  delivery[level]->set_shown(!fetching);
  if (!map) return;
  map->set_destination(fetching ? Trailer[level].get() : endpoint[level].get());
  if (distance)
    distance->text = std::to_string(static_cast<int>(std::lround(map->distance()))) + " m";
}

}  // namespace game
