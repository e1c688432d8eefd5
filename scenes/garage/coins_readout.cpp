/*
 * Compares the label with the stored coin count on each update and writes only when the text
 * differs.
 */
#include "scenes/garage/coins_readout.h"

#include <string>

#include "engine/store/store.h"
#include "engine/ui/label.h"
#include "game/core/keys.h"

namespace scenes {

void CoinsReadout::on_update() {
  std::string text = std::to_string(store().get_int(game::keys::kCoins));
  if (label->text != text) label->text = text;
}

}  // namespace scenes
