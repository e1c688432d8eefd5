#include "game/career/level_selection.h"

#include <algorithm>

#include "engine/kit/scroll_snap.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"

namespace game {

int Level_Selection::SemiTruck = 0;

namespace {

// Entry i of a picture list, wrapping; no picture when the list is empty.
std::string picture_for(const engine::List<std::string>& list, int i) {
  if (list.empty()) return {};
  return list[i % list.count()];
}

}  // namespace

void Level_Selection::on_shown() { Refresh(); }

void Level_Selection::Refresh() {
  int done = store().get_int(levelsPref);
  engine::Entity& list = *content;
  int n = static_cast<int>(list.child_count());
  for (int i = 0; i < n; ++i) {
    engine::Entity& child = list.child(i);
    auto* image = child.get<engine::Image>();
    auto* button = child.get<engine::Button>();
    if (!image || !button) continue;
    if (i < done) {
      image->picture = picture_for(completed, i);
      button->set_interactable(true);
    } else {
      image->picture = picture_for(lockImg, i);
      button->set_interactable(false);
    }
  }
  // The current level: the next one to play, or the last when all are done.
  current_ = std::clamp(done, 0, std::max(n - 1, 0));
  engine::Entity& now = list.child(current_);  // a fault when the list has no buttons
  if (auto* image = now.get<engine::Image>(); image && !activeImg.empty())
    image->picture = picture_for(activeImg, current_);
  if (auto* button = now.get<engine::Button>()) button->set_interactable(true);
  for (int i = 0; i < lockMarks.count(); ++i)
    if (lockMarks[i]) lockMarks[i]->set_shown(i < n && i != current_ && i >= done);
}

void Level_Selection::on_start() { snapScroll->go_to(current_); }

void Level_Selection::SemiTruckDriving(int level) {
  SemiTruck = level;
  start_routine(Level_Selected());
}

engine::Routine Level_Selection::Level_Selected() {
  Loading->set_shown(true);
  co_await engine::next_frame();
  auto load = load_scene_background("GamePlay");
  // The scene changes by itself once the load is done; this only waits for it.
  // The wait is a named local: g++ 12 destroys a temporary of a co_await twice
  // when the routine is stopped while suspended, and the new scene's arrival
  // stops this one (the captured load was released twice, corrupting the heap).
  auto loaded = engine::until([load] { return load->done(); });
  co_await loaded;
}

}  // namespace game
