/*
 * Drives the mission from the truck's side. on_start() places truck and trailer at the scene's
 * markers and shows what the level needs; after that the tag of each trigger volume the truck
 * enters decides what happens. Timed events run as routines that change the drag, wait and change
 * it again, and both HUDs are told of tolls, fuel, failure and completion. Move and the police
 * flags are static, so other scripts can follow the events without a reference. Hitching has its
 * own path: consider_hitch() tests the pose and attachcall() carries out the coupling.
 */
#include "game/city/player_script.h"

#include <string>

#include "engine/anim/anim_controller.h"
#include "engine/anim/clip_player.h"
#include "engine/audio/sound_source.h"
#include "engine/device/device.h"
#include "engine/kit/hitch_reach.h"
#include "engine/kit/trailer.h"
#include "engine/kit/vehicle.h"
#include "engine/physics/body.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "game/city/control_button.h"
#include "game/city/fail_reason.h"
#include "game/core/hand_over.h"
#include "game/core/required.h"
#include "game/customization/store.h"

namespace game {

PlayerScript* PlayerScript::Instance = nullptr;
bool PlayerScript::Move = false;
bool PlayerScript::policemove = false;
bool PlayerScript::policeTalk = false;
bool PlayerScript::policemove1 = false;

namespace {

// Drag serves as the brake in scripted stops: a larger value slows the truck, and giving the road
// back means returning to kDriving.
constexpr float kDriving = 0.05f;
constexpr float kHeld = 2.0f;  // toll zone, fuel stop, gate
constexpr float kHitching = 2.5f;
constexpr float kFinish = 5.0f;
constexpr float kPolice = 8.0f;

// Turns a failed lookup into an error that names the object.
engine::Entity& named(engine::Entity* e, const char* name) {
  if (!e) throw engine::MissingReference(std::string("scene object '") + name + "'");
  return *e;
}

void take_pose(engine::Entity& e, const engine::Entity& from) {
  e.set_position(from.position());
  e.set_rotation(from.rotation());
}

}  // namespace

void PlayerScript::on_created() { Instance = this; }

engine::Body& PlayerScript::body() const { return required<engine::Body>(entity()); }

void PlayerScript::set_drag(float drag) const { body().set_drag(drag); }

// Both HUD references must be set.
template <class F>
void PlayerScript::both_huds(F&& call) {
  call(*CB);
  call(*CB2);
}

void PlayerScript::on_start() {
  const int level = MenuChoices::LevelNo;
  device().set_target_frame_rate(0);
  // A restart from the pause panel arrives here with the clock still at 0.01.
  clock().set_time_scale(1);
  coins = false;
  levels[level]->set_shown(true);
  take_pose(*truck[store::carNumber - 1], named(find("truckpos"), "truckpos"));
  engine::Entity& trailer = *Trailer[level];
  take_pose(trailer, named(find("trailerpos"), "trailerpos"));
  trailer.set_shown(true);
  if (level == 10) map[10]->set_shown(true);
  if (level >= 20) mapnl->set_shown(false);

  // Any other value keeps the camera's own far clip.
  switch (MenuChoices::camfar) {
    case 0:
      myCamera->set_far_clip(150);
      break;
    case 1:
      myCamera->set_far_clip(180);
      break;
    case 2:
      myCamera->set_far_clip(220);
      break;
    case 3:
      myCamera->set_far_clip(280);
      break;
    default:
      break;
  }
  MenuChoices::show_control_layout(control);

  // Missions 0 and 5 share a cart, as do 1 and 11; a level not listed gets none.
  switch (level) {
    case 0:
    case 5:
      Cart[0]->set_shown(true);
      break;
    case 1:
    case 11:
      Cart[4]->set_shown(true);
      break;
    case 2:
      Cart[7]->set_shown(true);
      break;
    case 6:
      Cart[1]->set_shown(true);
      break;
    case 8:
      boundry->set_shown(false);
      Cart[2]->set_shown(true);
      break;
    case 9:
      Cart[3]->set_shown(true);
      break;
    case 16:
      Cart[5]->set_shown(true);
      break;
    case 17:
      Cart[6]->set_shown(true);
      break;
    default:
      break;
  }
  // Static, so it would still be true after a reload and the guard would salute from the start.
  Move = false;
}

void PlayerScript::on_update() {
  // Levels count from 0 but the player reads them from 1: LevelNo 4 shows as 5.
  i = MenuChoices::LevelNo + 1;
  leveltext->text = std::to_string(i);
}

// Volumes meant to work once are destroyed or have their box switched off. The "complete" volume
// stays, so a driver sent back for the trailer can enter it again.
void PlayerScript::on_trigger_enter(engine::Entity& other) {
  const std::string& tag = other.tag();
  if (tag == "complete") {
    // A haul pays for the trailer it brings; without it the finish sends the
    // driver back for it.
    if (trailer_left()) {
      // Entering again after 2 seconds, the old routine would hide the new message 1 second later,
      // so it is stopped first.
      stop_routine(said_);
      said_ = start_routine(say("FETCH THE TRAILER FIRST"));
      return;
    }
    controlbtns->set_shown(false);
    start_routine(completecal());
  } else if (tag == "parking") {
    effects[0]->set_shown(true);
    required<engine::BoxCollider>(other).set_enabled(false);
    victorysound->play();
    controlbtns->set_shown(false);
    victorypnl->set_shown(true);
    mapnl->set_shown(false);
    start_routine(completecal());
  } else if (tag == "stop") {
    // Only the first toll entry of a mission counts; on_start() resets this.
    if (coins) return;
    coins = true;
    set_drag(kHeld);
    // Kept for barrierOpn(), which runs later, when the toll is settled.
    barrier = engine::Ref<engine::AnimController>(
        required<engine::AnimController>(other.child(0).child(0)));
    both_huds([](ControlButton& hud) { hud.coin(); });
  } else if (tag == "fuelfill") {
    other.destroy();
    start_routine(fuelcal());
  } else if (tag == "police") {
    other.destroy();
    start_routine(policecal());
  } else if (tag == "opndor") {
    required<engine::BoxCollider>(other).set_enabled(false);
    start_routine(dooropn());
  } else if (tag == "turnleft") {
    other.destroy();
    sign(turnleft);
  } else if (tag == "turnright") {
    other.destroy();
    sign(turnright);
  } else if (tag == "gostraight") {
    other.destroy();
    sign(gostraight);
  } else if (tag == "Collider") {
    // Together with on_trigger_exit(), this keeps the child's box solid only while the truck is in
    // the volume.
    required<engine::BoxCollider>(other.child(0)).set_enabled(true);
  } else if (tag == "massDec") {
    required<engine::Body>(*Trailer[MenuChoices::LevelNo]).set_mass(3000);
  } else if (tag == "massInc") {
    required<engine::Body>(*Trailer[MenuChoices::LevelNo]).set_mass(5000);
  } else if (tag == "fail") {
    // A volume without a FailReason still fails the mission, with an empty text.
    const FailReason* reason = other.get<FailReason>();
    std::string why = reason ? reason->why : std::string();
    both_huds([&why](ControlButton& hud) { hud.fail(why); });
  } else if (tag == "attach") {
    consider_hitch(other);
  }
}

// Checked while the truck stays in the volume too: backing in slowly, it is
// taken the moment it comes within reach.
void PlayerScript::on_trigger_stay(engine::Entity& other) {
  if (other.tag() == "attach") consider_hitch(other);
}

void PlayerScript::consider_hitch(engine::Entity& volume) {
  // Reached repeatedly while the truck stays in the volume, so a coupling under way must not start
  // another.
  if (hitching_) return;
  engine::Entity& spot = *Startposition[MenuChoices::LevelNo];
  // The help is a nudge onto the coupled pose, never a jump or a turn about:
  // a truck further off (or nose first) is left to back in closer.
  engine::HitchReach reach = engine::HitchReach::between(entity(), spot);
  if (!reach.within(maxShift, maxTurn)) return;
  lastShift = reach.shift;
  lastTurn = reach.turn;
  // Only an accepted approach uses the volume up; a refused one can be tried again.
  volume.destroy();
  start_routine(attachcall());
}

bool PlayerScript::trailer_left() const {
  const int level = MenuChoices::LevelNo;
  // Whatever has no trailer to couple counts as not left behind, so a parking task can finish.
  if (level < 0 || level >= Trailer.count() || !Trailer[level]) return false;
  const auto* coupling = Trailer[level]->get<engine::Trailer>();
  return coupling && !coupling->hitched();
}

void PlayerScript::sign(engine::Ref<engine::Entity>& lit) {
  // Compared by address, so lit has to be one of the three members themselves and not a copy.
  for (engine::Ref<engine::Entity>* s : {&turnleft, &turnright, &gostraight})
    if (*s && s != &lit) (*s)->set_shown(false);
  lit->set_shown(true);
}

// The text is taken by value because the routine outlives the call that started it.
engine::Routine PlayerScript::say(std::string text) {
  if (!notice) co_return;
  notice->text = std::move(text);
  notice->entity().set_shown(true);
  co_await engine::wait(3);
  notice->entity().set_shown(false);
}

void PlayerScript::on_trigger_exit(engine::Entity& other) {
  if (other.tag() == "Collider") required<engine::BoxCollider>(other.child(0)).set_enabled(false);
}

void PlayerScript::barrierOpn() {
  // No toll zone entered yet: nothing to open.
  if (!barrier) return;
  barrier->set_flag("AnimOn", true);
  barrier->set_flag("AnimOff", false);
  // Ends the hold set on entering the toll zone.
  set_drag(kDriving);
}

// ButtonClick() asks the truck for its mode, so a mode set here is passed over on the next tap
// there.
void PlayerScript::BtnControl() {
  required<engine::Vehicle>(entity()).set_input_mode(engine::InputMode::kButtons);
}

void PlayerScript::Steer() {
  required<engine::Vehicle>(entity()).set_input_mode(engine::InputMode::kWheel);
}

void PlayerScript::gyroControl() {
  required<engine::Vehicle>(entity()).set_input_mode(engine::InputMode::kTilt);
}

// Takes about 1.1 seconds: the truck is put on the coupled pose, stopped and frozen, and only
// after a second is the trailer freed.
engine::Routine PlayerScript::attachcall() {
  hitching_ = true;
  attachsound->play();
  co_await engine::wait(0.1);
  set_drag(kHitching);
  engine::Entity& spot = *Startposition[MenuChoices::LevelNo];
  take_pose(entity(), spot);
  // Standing on the spot, not still sliding in from the slant it came in at,
  // nor pushed on under the trailer by a foot still on the pedal: held there
  // until the coupling can take it.
  body().set_velocity(glm::vec3(0.0f));
  body().set_angular_velocity(glm::vec3(0.0f));
  body().set_kinematic(true);
  co_await engine::wait(1);
  set_drag(kDriving);
  required<engine::Body>(*Trailer[MenuChoices::LevelNo]).set_kinematic(false);
  // With the engine off the truck stays frozen, and EngnCal() releases it at the next start.
  if (ControlButton::enginestart) body().set_kinematic(false);
  hitching_ = false;
}

// The result appears 3.5 seconds after the finish is reached.
engine::Routine PlayerScript::completecal() {
  controlbtns->set_shown(false);
  co_await engine::wait(0.5);
  set_drag(kFinish);
  endpoint[MenuChoices::LevelNo]->set_shown(false);
  co_await engine::wait(3);
  victorypnl->set_shown(false);
  both_huds([](ControlButton& hud) { hud.complete(); });
}

// Counted from entry: braking and the other camera at 0.5 seconds, talk at 2.85, controls back at
// 12.35, policeman hidden at 32.35. The flags hand over in turn: policemove, policeTalk,
// policemove1.
engine::Routine PlayerScript::policecal() {
  policemove = true;
  co_await engine::wait(0.5);
  set_drag(kPolice);
  controlbtns->set_shown(false);
  policecam->set_shown(true);
  drvcam->set_shown(false);
  co_await engine::wait(2.35);
  policemove = false;
  policeTalk = true;
  co_await engine::wait(9.5);
  policeTalk = false;
  policemove1 = true;
  set_drag(kDriving);
  policecam->set_shown(false);
  drvcam->set_shown(true);
  controlbtns->set_shown(true);
  // The player is already driving during this wait.
  co_await engine::wait(20);
  policeman->set_shown(false);
}

engine::Routine PlayerScript::dooropn() {
  co_await engine::wait(0.5);
  set_drag(kHeld);
  co_await engine::wait(0.5);
  Move = true;
  // Needs six doors, each with a ClipPlayer. Move is raised just before, so the guard salutes as
  // they open.
  for (int d = 0; d < 6; ++d) required<engine::ClipPlayer>(*door[d]).set_enabled(true);
  co_await engine::wait(3);
  set_drag(kDriving);
}

engine::Routine PlayerScript::fuelcal() {
  co_await engine::wait(0.5);
  set_drag(kHeld);
  co_await engine::wait(0.5);
  set_drag(kDriving);
  // Comes after kDriving because fuel() sets the selected truck's drag to 2; in the other order
  // that hold would be lost.
  both_huds([](ControlButton& hud) { hud.fuel(); });
}

}  // namespace game
