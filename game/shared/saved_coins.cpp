/*
 * Compares the raw saved coin entry with what get_int makes of it and logs any difference, leaving
 * the store untouched.
 */
#include "game/shared/saved_coins.h"

#include <string>

#include "engine/runtime/log.h"
#include "engine/store/store.h"
#include "game/core/keys.h"

namespace game {

void report_odd_coins(const engine::Store& store, engine::Log& log) {
  const engine::StoreValue* saved = store.find(keys::kCoins);
  // Nothing saved yet is normal, so it goes unreported.
  if (!saved) return;
  // Kind comes first: the number is compared only for an Int entry.
  if (saved->kind != engine::StoreKind::Int)
    log.write("coins: saved as " + std::string(engine::kind_name(saved->kind)) +
              ", not a number of coins; read as 0");
  else if (saved->i != store.get_int(keys::kCoins))
    log.write("coins: " + std::to_string(saved->i) + " is past what the game counts; read as " +
              std::to_string(store.get_int(keys::kCoins)));
}

}  // namespace game
