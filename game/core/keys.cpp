/*
 * Builds saved-data keys by joining fixed text with decimal indices. The public builders differ
 * only in their text and in which of three helpers they use: index last, index first, or an index
 * at both ends. Each index passes through number(), so the negative check lives in one place.
 */
#include "game/core/keys.h"

#include <stdexcept>

namespace game::keys {

namespace {

// Without the check, -1 would yield a key such as "car-1" that no save holds, and the mistake
// would pass silently.
std::string number(int n) {
  if (n < 0) throw std::out_of_range("saved key built with negative index " + std::to_string(n));
  return std::to_string(n);
}

std::string prefixed(std::string_view text, int n) { return std::string(text) + number(n); }

std::string suffixed(int n, std::string_view text) { return number(n) + std::string(text); }

// The item comes first and the truck last: lock(2, "_hoodLockTruck_", 0) gives
// "2_hoodLockTruck_0", so swapped arguments name another item's lock.
std::string lock(int i, std::string_view text, int t) {
  return number(i) + std::string(text) + number(t);
}

}  // namespace

std::string vehicle(int n) { return prefixed("Vehicle", n); }
std::string hood(int n) { return prefixed("hood", n); }
std::string city_level(int k) { return prefixed("l", k); }
// The "d" keeps these apart from city levels: traffic level 1 is "l2d1", city level 21 is "l21".
std::string traffic_level(int k) { return prefixed("l2d", k); }
std::string car(int k) { return prefixed("car", k); }
std::string paint_slot(int k) { return prefixed("paintslot", k); }

std::string current_hood(int t) { return suffixed(t, "truck_currentHood"); }
std::string current_grill(int t) { return suffixed(t, "truck_currentGrill"); }
std::string current_steel(int t) { return suffixed(t, "truck_currentsteel"); }
std::string current_headlight(int t) { return suffixed(t, "truck_currentheadlight"); }
std::string current_ilight(int t) { return suffixed(t, "truck_currentilight"); }

std::string hood_lock(int i, int t) { return lock(i, "_hoodLockTruck_", t); }
std::string grill_lock(int i, int t) { return lock(i, "_GrillLockTruck_", t); }
std::string steel_lock(int i, int t) { return lock(i, "_steelLockTruck_", t); }
// Both light locks spell "truck" in lower case, unlike the three above; changing it would orphan
// saved purchases.
std::string headlight_lock(int i, int t) { return lock(i, "_headlightLocktruck_", t); }
std::string ilight_lock(int i, int t) { return lock(i, "_ilightLocktruck_", t); }
std::string curtains_lock(int i) { return suffixed(i, "_curtainsLock"); }
std::string monumant_lock(int i) { return suffixed(i, "_monumantLock"); }

std::string shop_colour(int n) { return prefixed("colour", n); }
std::string shop_grill(int n) { return prefixed("grill", n); }
std::string shop_steel_frame(int n) { return prefixed("steelf", n); }
std::string shop_ornament(int n) { return prefixed("monmnt", n); }
std::string shop_headlight(int n) { return prefixed("head", n); }
std::string shop_interior_light(int n) { return prefixed("ilights", n); }

}  // namespace game::keys
