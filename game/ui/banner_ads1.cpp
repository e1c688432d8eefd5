/*
 * Switches pausebtn off at each showing; nothing here switches it back on.
 */
#include "game/ui/banner_ads1.h"

namespace game {

void BannerAds1::on_shown() { pausebtn->set_shown(false); }

}  // namespace game
