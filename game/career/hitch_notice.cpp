/*
 * Compares the trailer's hitched state with the previous frame's, so one coupling starts one Show
 * routine and unhitching cuts the message short.
 */
#include "game/career/hitch_notice.h"

#include "engine/audio/sound_source.h"
#include "engine/kit/trailer.h"

namespace game {

void HitchNotice::on_start() {
  if (message) message->set_shown(false);
  // A trailer already hitched at the start counts as known, so it sets off no notice.
  was_hitched_ = trailer && trailer->hitched();
}

void HitchNotice::on_update() {
  bool hitched = trailer && trailer->hitched();
  if (hitched && !was_hitched_) {
    // A new coupling starts the message's time again.
    stop_routine(shown_);
    shown_ = start_routine(Show());
  }
  if (!hitched && showing()) {
    stop_routine(shown_);
    message->set_shown(false);
  }
  was_hitched_ = hitched;
}

engine::Routine HitchNotice::Show() {
  if (sound) sound->play_once(clip);
  if (message) message->set_shown(true);
  co_await engine::wait(seconds);
  if (message) message->set_shown(false);
}

}  // namespace game
