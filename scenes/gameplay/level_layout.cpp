/*
 * Turns the records of a layout file into checked levels, stopping at the first bad one, and keeps
 * the game's own list for later callers.
 */
#include "scenes/gameplay/level_layout.h"

#include <algorithm>

#include "scenes/build/cargo_builder.h"

namespace scenes {

std::vector<LevelLayout> LevelLayouts::parse(const Layout& layout) {
  if (layout.levels.empty()) throw DataError(layout.file, 0, "levels", "is missing");
  const auto& cargo_names = CargoBuilder::names();
  std::vector<LevelLayout> out;
  for (const LevelRecord& l : layout.levels) {
    LevelLayout level;
    level.name = l.name;
    level.truck = l.spot("truck");
    level.trailer = l.spot("trailer");
    level.cargo = l.shown("cargo");
    // Checked here so that a wrong name is reported against its record, before build_level looks
    // the cargo up on the trailer.
    if (std::find(cargo_names.begin(), cargo_names.end(), level.cargo) == cargo_names.end())
      l.fail("shows.cargo", "no cargo is named \"" + level.cargo + "\"");
    level.approach = l.route("approach");
    level.delivery = l.route("delivery");
    level.parking = l.spot("parking");
    // A reward written as 0 passes, since only its absence counts.
    if (!l.has_reward) l.fail("reward", "is missing");
    level.reward = l.reward;

    out.push_back(std::move(level));
  }
  return out;
}

// If reading throws, nothing is kept and the next call tries again.
const std::vector<LevelLayout>& LevelLayouts::all() {
  // Read once: the file is part of the install and does not change while the game runs.
  static const std::vector<LevelLayout> levels = parse(Layout::read(kFile));
  return levels;
}

}  // namespace scenes
