/*
 * Turns the class-wide flags of PlayerScript into animation flags and a facing, anew on each
 * frame. Tagged objects are looked up when a frame needs them, and a tag that finds nothing throws
 * MissingReference.
 */
#include "game/city/policeman.h"

#include "game/city/player_script.h"
#include "game/core/required.h"
#include "game/shared/stepping.h"

namespace game {

namespace {

engine::Entity& tagged(const engine::Behaviour& b, const std::string& tag) {
  engine::Entity* e = b.find_tag(tag);
  if (!e) throw engine::MissingReference("an object tagged '" + tag + "'");
  return *e;
}

}  // namespace

void policeman::on_start() { Police = &required<engine::AnimController>(*Character); }

void policeman::on_update() {
  if (PlayerScript::policemove) {
    Police->set_flag("walk", true);
    face_towards(*Character, tagged(*this, "talk").position());
  }
  // Tested after policemove, so with both flags up "walk" ends the frame false.
  if (PlayerScript::policeTalk) {
    Police->set_flag("walk", false);
    Police->set_flag("talk", true);
  }
  if (PlayerScript::policemove1) face_towards(*Character, tagged(*this, "walk").position());
}

}  // namespace game
