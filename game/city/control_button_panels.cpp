// The HUD's panels: fuel, toll, and the mission's outcome with its reward.
#include <array>

#include "engine/audio/audio.h"
#include "engine/audio/sound_source.h"
#include "engine/kit/vehicle.h"
#include "engine/physics/body.h"
#include "engine/store/store.h"
#include "engine/ui/label.h"
#include "game/city/control_button.h"
#include "game/city/player_script.h"
#include "game/core/city_prices.h"
#include "game/core/hand_over.h"
#include "game/core/keys.h"
#include "game/core/money.h"
#include "game/core/required.h"
#include "game/shared/capped_sum.h"

namespace game {

namespace {

// Coins each mission pays when it is finished.
constexpr std::array<int, 30> kRewards = {
    2000, 3500, 3800, 4000, 4500, 4700, 5100, 5350, 5600, 5800,  //
    6000, 6200, 6400, 6600, 6800, 1000, 1000, 1000, 1000, 1000,  //
    1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000};

}  // namespace

// Missions count from 0: 0 pays 2000, 14 pays 6800, 15 to 29 pay 1000 each, and -1 or 30 gives 0.
int ControlButton::reward_of(int level) {
  if (level < 0 || level >= static_cast<int>(kRewards.size())) return 0;
  return kRewards[static_cast<size_t>(level)];
}

// --- Fuel ---

void ControlButton::fuel() {
  // Newly opened: the coins of now, no old refusal. (A dry tank calls this
  // every frame, which must not wipe what the panel says.)
  if (!fuelpnl->shown_self()) {
    // Has to come before set_shown(true), which would make the panel look already open.
    show_coins(fuelpnlcoins);
    if (fuelpnlmsg) fuelpnlmsg->text.clear();
  }
  fuelpnl->set_shown(true);
  // Heavy drag holds the truck back while the panel is open; fuelclose() and cancel() return it to
  // 0.05.
  set_drag(2);
}

void ControlButton::fuelclose() {
  fuelpnl->set_shown(false);
  set_drag(0.05f);
}

void ControlButton::fuelpnlbtn() {
  engine::Store& saved = store();
  // Read before pay(), so that a refusal can name the balance the player had.
  int coins = saved.get_int(keys::kCoins);
  show_coins(fuelpnlcoins);
  if (!pay(saved, kTankPrice)) {
    if (fuelpnlmsg) fuelpnlmsg->text = coins_short(kTankPrice, coins);
    return;
  }
  if (fuelpnlmsg) fuelpnlmsg->text.clear();
  // Shown a second time because pay() has changed the balance.
  show_coins(fuelpnlcoins);
  fuelfull = true;
}

// The free refill: the same fuelfull flag without a payment. The pending flag is dropped so that
// on_update() does not grant another.
void ControlButton::fuelpnlbtn1() {
  fuelfull = true;
  rewardedvideoGame = false;
}

// Unlike fuelclose(), this also turns the sound back on.
void ControlButton::cancel() {
  audio().set_master_volume(1);
  fuelpnl->set_shown(false);
  set_drag(0.05f);
}

// --- Toll ---

void ControlButton::coinpnlbtn() {
  engine::Store& saved = store();
  int coins = saved.get_int(keys::kCoins);
  show_coins(Coinspnltxt);
  // Having exactly the price is enough. The test stands apart from pay() so that the truck check
  // can come between them: if it throws, no coins are gone and the panel stays open.
  if (coins < kTollPrice) {
    if (coinpnlmsg) coinpnlmsg->text = coins_short(kTollPrice, coins);
    return;
  }
  if (coinpnlmsg) coinpnlmsg->text.clear();
  // Without a truck to let through, nothing is paid.
  if (!PlayerScript::Instance) throw engine::MissingReference("PlayerScript.Instance");
  coinpnl->set_shown(false);
  pay(saved, kTollPrice);  // enough coins: checked above
  show_coins(Coinspnltxt);
  PlayerScript::Instance->barrierOpn();
}

void ControlButton::coinpnlbtn1() {
  // Cleared first: on_update() calls this whenever the flag is set, and a throw below would
  // otherwise come back every frame.
  rewardedvideotool = false;
  if (!PlayerScript::Instance) throw engine::MissingReference("PlayerScript.Instance");
  PlayerScript::Instance->barrierOpn();
  coinpnl->set_shown(false);
}

// --- Outcome ---

void ControlButton::complete() {
  // PlayerScript calls this on both HUDs, so all of it may run twice for one finish.
  engine::Entity* music = find_tag("music");
  if (!music) throw engine::MissingReference("object tagged 'music'");
  required<engine::SoundSource>(*music).stop();
  engine::Vehicle& v = truck_vehicle();
  v.max_volume = 0;
  v.idle_volume = 0;
  completepanel->set_shown(true);
  mapbtn->set_shown(false);
  drvcanvas->set_shown(false);

  int level = MenuChoices::LevelNo;
  // For a level outside the table nothing is paid and lvlcoins keeps its text, but the total is
  // still shown.
  if (level >= 0 && level < static_cast<int>(kRewards.size())) {
    int reward = reward_of(level);
    if (!levelpaid) {
      engine::Store& saved = store();
      saved.set_int(keys::kCoins, capped_sum(saved.get_int(keys::kCoins), reward));
      // Starting from 500 coins in mission 0, the first HUD stores 2500; the second finds the flag
      // set and pays nothing, yet shows the same reward.
      levelpaid = true;
    }
    lvlcoins->text = std::to_string(reward);
  }
  show_coins(TotalCoins);
}

void ControlButton::fail() {
  failpnl->set_shown(true);
  mapbtn->set_shown(false);
}

void ControlButton::fail(const std::string& why) {
  // Written before the panel appears; an empty reason wipes the text of an earlier failure.
  if (failreason) failreason->text = why;
  fail();
}

void ControlButton::restart() {
  // Pause() may have left the volume at 0.
  audio().set_master_volume(1);
  load_scene("city");
}

void ControlButton::next() {
  Loadingpanel->set_shown(true);
  completepanel->set_shown(false);
  start_routine(nextcall());
}

engine::Routine ControlButton::nextcall() {
  co_await engine::wait(3);
  co_await engine::wait(1);
  // Raised before the load, since the new scene's scripts read LevelNo when they start. From 27 it
  // becomes 28 and the city loads; from 28 it becomes 29 and the menu opens.
  MenuChoices::LevelNo += 1;
  load_scene(MenuChoices::LevelNo >= 29 ? "Menu" : "city");
}

void ControlButton::Home() {
  audio().set_master_volume(1);
  main = true;
  load_scene("Menu");
}

}  // namespace game
