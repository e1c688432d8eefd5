/*
 * Applies one opening rule to missions and traffic levels, which differ only in their count and
 * key builder.
 */
#include "game/core/progress.h"

#include "engine/store/store.h"
#include "game/core/keys.h"

namespace game {

namespace {

template <typename Key>
bool open_in_order(const engine::Store& store, int k, int count, Key key) {
  if (k < 1 || k > count) return false;
  if (k == 1) return true;
  // Level 5 opens when key 4 or key 5 holds 1; level 1 has returned already, so key 0 is not read.
  return store.get_int(key(k - 1)) == 1 || store.get_int(key(k)) == 1;
}

}  // namespace

bool mission_open(const engine::Store& store, int k) {
  return open_in_order(store, k, kCityMissions, keys::city_level);
}

bool traffic_level_open(const engine::Store& store, int k) {
  return open_in_order(store, k, kTrafficLevels, keys::traffic_level);
}

}  // namespace game
