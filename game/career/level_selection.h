#pragma once
#include <memory>
#include <string>

#include "engine/runtime/behaviour.h"
#include "engine/runtime/list.h"
#include "engine/runtime/ref.h"

namespace engine {
class ScrollSnap;
}

namespace game {

// The semi-truck level list: a button per level, marked completed, current
// or locked from the saved count of levels done in order. A level button
// hands its number on through SemiTruck and loads "GamePlay".
class Level_Selection : public engine::Behaviour {
 public:
  // The chosen level, 0 ... 9; read by the level manager when "GamePlay" opens.
  static int SemiTruck;

  // Name of the saved count of completed levels; the scene sets "semitruck".
  std::string levelsPref;
  // Picture names; button i takes entry i modulo the list's length.
  engine::List<std::string> lockImg;
  engine::List<std::string> activeImg;
  engine::List<std::string> completed;
  // Entry i: the lock drawn on level i's button, shown while the level is locked.
  engine::List<engine::Ref<engine::Entity>> lockMarks;
  // Its children are the level buttons, in level order.
  engine::Ref<engine::Entity> content;
  engine::Ref<engine::ScrollSnap> snapScroll;
  engine::Ref<engine::Entity> Loading;

  void on_shown() override;
  void on_start() override;

  // Each level button, with its own 0-based level number.
  void SemiTruckDriving(int level);

 private:
  void Refresh();
  engine::Routine Level_Selected();
  // The current level's button of the last refresh: the count clamped to the list.
  int current_ = 0;
};

}  // namespace game
