/*
 * Runs the driving HUD. A button passes a name to ButtonFunction() or calls its own method, which
 * shows or hides panels at once or starts a routine when the effect needs a delay. Anything done
 * to the vehicle goes through truck(), the one chosen by store::carNumber. The static flags are
 * shared by the scene's HUDs and read or set by other scripts; on_update() turns the two pending
 * rewards into a refill or a toll opening. on_start() must run before the engine is used, because
 * it saves the idle volume and freezes the truck until EngnCal() releases it.
 */
#include "game/city/control_button.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/audio/sound_source.h"
#include "engine/device/device.h"
#include "engine/kit/vehicle.h"
#include "engine/physics/body.h"
#include "engine/store/store.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/core/hand_over.h"
#include "game/core/keys.h"
#include "game/core/required.h"
#include "game/customization/store.h"
#include "game/shared/saved_coins.h"

namespace game {

ControlButton* ControlButton::Instance = nullptr;
bool ControlButton::enginestart = false;
bool ControlButton::fuelfull = false;
bool ControlButton::rewardedvideoGame = false;
bool ControlButton::rewardedvideotool = false;
bool ControlButton::levelpaid = false;

namespace {

constexpr double kTrackSeconds = 150.0;  // each track of the background playlist

}  // namespace

// Each HUD overwrites this, so the one created last stays the Instance.
void ControlButton::on_created() { Instance = this; }

// carNumber counts from 1: car 1 is Truck[0], and 0 would ask for index -1.
engine::Entity& ControlButton::truck() const { return *Truck[store::carNumber - 1]; }
engine::Body& ControlButton::truck_body() const { return required<engine::Body>(truck()); }
engine::Vehicle& ControlButton::truck_vehicle() const { return required<engine::Vehicle>(truck()); }
void ControlButton::set_drag(float drag) const { truck_body().set_drag(drag); }

// Reads the store afresh, so a label shows the balance of its last call and must be refreshed
// after each payment.
void ControlButton::show_coins(engine::Ref<engine::Label>& label) const {
  label->text = std::to_string(store().get_int(keys::kCoins));
}

void ControlButton::on_start() {
  if (this == Instance) report_odd_coins(store(), log());  // one HUD says it
  // Statics outlive a scene load, so a flag left by the previous run has to be cleared here.
  enginestart = false;
  // A new mission pays its reward afresh.
  levelpaid = false;
  device().set_keep_awake(true);
  engine::Entity& t = truck();
  // Must be read before EngineStop or complete() sets the idle volume to 0; EngnCal() puts this
  // value back.
  idle_volume_ = truck_vehicle().idle_volume;
  t.set_shown(true);
  // Frozen until the engine is started.
  truck_body().set_kinematic(true);
  audio().set_master_volume(1);
  mapbtn->set_shown(true);
  show_coins(Coinspnltxt);
  show_coins(fuelpnlcoins);
  start_routine(soundcall());
  // Level 19 still shows all four, level 20 hides them.
  if (MenuChoices::LevelNo >= 20) {
    kph->set_shown(false);
    kmh->set_shown(false);
    traffic[0]->set_shown(false);
    traffic[1]->set_shown(false);
  }
}

void ControlButton::on_update() {
  // Until changealpha() sets a to 1 the buttons keep their own colours; after that the slider is
  // followed every frame, and the tint becomes plain white.
  if (a == 1) {
    alpha = volume->value();
    for (auto& b : buttons) required<engine::Image>(*b).colour = glm::vec4(1, 1, 1, alpha);
  }
  // The pending flag is cleared as it is used, so one reward gives one refill.
  if (rewardedvideoGame) {
    fuelfull = true;
    rewardedvideoGame = false;
  }
  // coinpnlbtn1() clears the flag itself.
  if (rewardedvideotool) coinpnlbtn1();
}

// An unknown name matches nothing and is ignored.
void ControlButton::ButtonFunction(const std::string& button) {
  if (button == "EngineStart") start_routine(EngnCal());
  if (button == "EngineStop") {
    engine::Vehicle& v = truck_vehicle();
    // Silenced at once; the freeze follows 0.2 seconds later in enginestop().
    v.max_volume = 0;
    v.idle_volume = 0;
    start_routine(enginestop());
  }
  if (button == "sidemirror") {
    // 0: right, 1: left, 2: both, 3: none.
    bool right = mirror == 0 || mirror == 2;
    bool left = mirror == 1 || mirror == 2;
    rightmirror->set_shown(right);
    leftmirror->set_shown(left);
    rightmirrorFrame->set_shown(right);
    leftmirrorFrame->set_shown(left);
    // The state is applied first and advanced after: from 0, four taps show right, left, both and
    // none, and (3 + 1) % 4 is 0 again.
    mirror = (mirror + 1) % 4;
  }
  if (button == "music") musicpanel->set_shown(!musicpanel->shown_self());
  if (button == "musicpuse") {
    musicplay->stop();
    musicstopbtn->set_shown(true);
    musicplaybtn->set_shown(false);
  }
  if (button == "musicresume") {
    musicplay->play();
    musicstopbtn->set_shown(false);
    musicplaybtn->set_shown(true);
  }
  // No wrapping: at the last track, or at track 0 for the button below, the tap does nothing.
  if (button == "nextmusic" && musicL != audios.count() - 1) {
    musicL += 1;
    musicplay->set_clip(audios[musicL]);
    musicplay->play();
  }
  if (button == "previousmusic" && musicL != 0) {
    musicL -= 1;
    musicplay->set_clip(audios[musicL]);
    musicplay->play();
  }
}

engine::Routine ControlButton::EngnCal() {
  EngnSound->play();
  co_await engine::wait(0.2);
  EngnBtn->set_shown(false);
  enginestart = true;
  // Only now can the truck move; attachcall() in PlayerScript uses enginestart to decide whether
  // it may release the truck too.
  truck_body().set_kinematic(false);
  engine::Vehicle& v = truck_vehicle();
  v.max_volume = 5;
  // A second start hums and drives as the first.
  v.idle_volume = idle_volume_;
}

engine::Routine ControlButton::enginestop() {
  co_await engine::wait(0.2);
  truck_body().set_kinematic(true);
  EngnSound->stop();
  enginestart = false;
  // Stopped, the truck would be frozen for good without a way to start it again.
  EngnBtn->set_shown(true);
}

// Needs at least four names in audios. One round takes 4 x 150 = 600 seconds, then track 0 plays
// again.
engine::Routine ControlButton::soundcall() {
  for (;;) {
    for (int track = 0; track < 4; ++track) {
      musicplay->set_clip(audios[track]);
      musicplay->play();
      co_await engine::wait(kTrackSeconds);
    }
  }
}

void ControlButton::Pause() {
  // Slowed to a hundredth, not stopped, so the clock still creeps forward behind the panel.
  clock().set_time_scale(0.01);
  audio().set_master_volume(0);
  pausepnl->set_shown(true);
  mapbtn->set_shown(false);
}

void ControlButton::resume() {
  clock().set_time_scale(1);
  audio().set_master_volume(1);
  pausepnl->set_shown(false);
  mapbtn->set_shown(MenuChoices::LevelNo < 20);
}

void ControlButton::ButtonClick() {
  engine::Vehicle& v = truck_vehicle();
  using M = engine::InputMode;
  constexpr M kCycle[3] = {M::kButtons, M::kTilt, M::kWheel};
  // Every tap changes the mode: one the truck already steers by is passed
  // over (so the first tap does something), and so is tilt on a device that
  // cannot feel it.
  for (int tries = 0; tries < 3; ++tries) {
    // The clamp keeps the index valid whatever value the public counter was given.
    int k = std::clamp(clickCounter, 0, 2);
    // Advanced before the tests below, so a mode passed over is also left behind. With the counter
    // at 0, the truck on buttons and no tilt sensor, buttons and tilt are skipped, the wheel is
    // set and the counter is back at 0.
    clickCounter = k == 2 ? 0 : k + 1;
    M mode = kCycle[k];
    if (mode == v.input_mode()) continue;
    if (mode == M::kTilt && !device().has_tilt_sensor()) continue;
    v.set_input_mode(mode);
    return;
  }
}

void ControlButton::map() {
  map_moved_ = !map_moved_;
  // Moves the map 135.5 units along x and back; kmh is hidden while it is moved.
  minimap->set_local_position(map_moved_ ? glm::vec3(-478, 300, 0) : glm::vec3(-342.5f, 300, 0));
  kmh->set_shown(!map_moved_);
}

void ControlButton::dragup() { set_drag(0.1f); }
void ControlButton::dragdown() { set_drag(0.05f); }
void ControlButton::coin() {
  // The coins the player has now, not when the scene opened (a fuel stop may
  // have taken some since).
  show_coins(Coinspnltxt);
  if (coinpnlmsg) coinpnlmsg->text.clear();
  coinpnl->set_shown(true);
}
void ControlButton::changealpha() { a = 1; }

void ControlButton::Open_URL(const std::string& link) { device().open_link(link); }
void ControlButton::carad(const std::string& link) { device().open_link(link); }
void ControlButton::BusAd(const std::string& link) { device().open_link(link); }

}  // namespace game
