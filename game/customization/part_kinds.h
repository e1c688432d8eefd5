#pragma once
#include <string>

#include "engine/runtime/entity.h"
#include "engine/runtime/list.h"
#include "engine/runtime/ref.h"
#include "game/customization/truck_obj.h"

namespace engine {
class Store;
class Log;
}  // namespace engine

namespace game {

// The five part kinds whose ownership and choice are kept per truck, in the
// order of their kind codes (1 ... 5) and of the shop's item containers.
struct PartKind {
  const char* name;                   // for the development log
  std::string (*current)(int t);      // key of truck t's current item
  std::string (*lock)(int i, int t);  // key of item i's lock on truck t
  int code;                           // the lock key holds this when owned
  truckObj::Parts truckObj::*parts;   // the kind's list in a truck's record
};

enum PartKindIndex { kHoods, kGrillLights, kSteelFrames, kHeadlightFrames, kInteriorLights };
inline constexpr int kPartKindCount = 5;
const PartKind& part_kind(int k);

// Item i is owned on truck t when its lock key holds the kind's code.
bool part_owned(const engine::Store& store, const PartKind& kind, int i, int t);

// Names in the log each lock of truck t's `count` items of a kind that holds
// a code other than its kind's (read as not owned).
void report_odd_locks(const engine::Store& store, engine::Log& log, const PartKind& kind, int t,
                      int count);

// Shows the item truck t has saved as current for this kind when it is owned;
// hides nothing. A saved index that is not a place in `parts` (saved data can
// hold one) skips this kind with a line in the log. True when it showed one.
bool apply_saved_choice(const engine::Store& store, engine::Log& log, const PartKind& kind, int t,
                        const engine::List<engine::Ref<engine::Entity>>& parts);

// Hides every item of a list.
void hide_all(const engine::List<engine::Ref<engine::Entity>>& parts);

}  // namespace game
