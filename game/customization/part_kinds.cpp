/*
 * Ties each part kind to its saved keys and its list in the truck record, so the same functions
 * serve all five kinds. Callers pick a row with part_kind and pass it to the ownership check, the
 * lock report or the saved-choice step, which build their keys from that row. The store is only
 * read here.
 */
#include "game/customization/part_kinds.h"

#include "engine/runtime/log.h"
#include "engine/store/store.h"
#include "game/core/keys.h"

namespace game {

namespace {

// Rows follow PartKindIndex, so a row's code is its index plus one: kSteelFrames is 2 and its code
// is 3.
const PartKind kKinds[kPartKindCount] = {
    {"hood", keys::current_hood, keys::hood_lock, 1, &truckObj::hoods},
    {"grill light", keys::current_grill, keys::grill_lock, 2, &truckObj::grillLights},
    {"steel frame", keys::current_steel, keys::steel_lock, 3, &truckObj::steelFrames},
    {"headlight frame", keys::current_headlight, keys::headlight_lock, 4, &truckObj::headLights},
    {"interior light", keys::current_ilight, keys::ilight_lock, 5, &truckObj::interiorLights},
};

}  // namespace

const PartKind& part_kind(int k) {
  if (k < 0 || k >= kPartKindCount) throw engine::IndexFault(k, kPartKindCount);
  return kKinds[k];
}

// A nonzero lock is not enough: a steel frame lock holding 1 is not owned, because the code must
// be 3.
bool part_owned(const engine::Store& store, const PartKind& kind, int i, int t) {
  return store.get_int(kind.lock(i, t)) == kind.code;
}

void report_odd_locks(const engine::Store& store, engine::Log& log, const PartKind& kind, int t,
                      int count) {
  for (int i = 0; i < count; ++i) {
    std::string lock = kind.lock(i, t);
    int code = store.get_int(lock);
    if (code != 0 && code != kind.code)
      log.write(lock + ": " + std::to_string(code) + " is not the " + kind.name + " code " +
                std::to_string(kind.code) + "; not owned");
  }
}

bool apply_saved_choice(const engine::Store& store, engine::Log& log, const PartKind& kind, int t,
                        const engine::List<engine::Ref<engine::Entity>>& parts) {
  std::string current = kind.current(t);
  int c = store.get_int(current);
  // Tested before the lock is read so that parts[c] below stays in range; with 4 parts, a saved 4
  // is refused.
  if (c < 0 || c >= parts.count()) {
    // An absent key reads 0; only a value really saved is worth a line.
    if (store.has(current))
      log.write("truck " + std::to_string(t) + ": saved " + kind.name + " " + std::to_string(c) +
                " is not one of its " + std::to_string(parts.count()) + "; left as it is");
    return false;
  }
  if (!part_owned(store, kind, c, t)) return false;
  parts[c]->set_shown(true);
  return true;
}

void hide_all(const engine::List<engine::Ref<engine::Entity>>& parts) {
  for (const auto& p : parts) p->set_shown(false);
}

}  // namespace game
