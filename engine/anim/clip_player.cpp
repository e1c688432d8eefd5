/*
 * Plays a clip by keeping a play time and writing the sampled pose to the joints on each animate()
 * call. The first call after a clip is set looks up the tracks' targets once; later calls use the
 * stored joint indices. Setting a clip or enabling the player rewinds it.
 */
#include "engine/anim/clip_player.h"

#include "engine/runtime/entity.h"
#include "engine/runtime/runtime.h"

namespace engine {

void ClipPlayer::set_clip(MotionClipPtr clip) {
  clip_ = std::move(clip);
  bound_ = false;
  time_ = 0.0;
  fresh_ = true;
  refresh();
}

void ClipPlayer::set_enabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  // Disabling leaves time_ alone, so time() still tells where the clip stopped.
  if (on) {
    time_ = 0.0;
    fresh_ = true;
  }
  refresh();
}

bool ClipPlayer::playing() const {
  return enabled_ && clip_ && (clip_->loop() || time_ < clip_->length());
}

// Fills track_joints_ in step with the clip's tracks, entry k for track k. A target that is not
// found gets -1, which keeps the two lists aligned and is logged once per binding, not once per
// frame.
void ClipPlayer::bind() {
  bound_ = true;
  joints_.clear();
  track_joints_.clear();
  for (auto& track : clip_->tracks()) {
    int j = joints_.find_or_add(entity(), track.target);
    if (j < 0)
      runtime().log().write("animation on '" + entity().name() + "': clip '" + clip_->name() +
                            "' moves '" + track.target + "', which is not below it");
    track_joints_.push_back(j);
  }
}

void ClipPlayer::animate(double dt) {
  if (!clip_) return;
  if (!bound_) bind();
  // The first frame drops its dt so that the pose at time 0 is shown: with steps of 0.1 the frames
  // show 0, 0.1, 0.2.
  if (fresh_)
    fresh_ = false;
  else
    time_ += dt;
  float t = static_cast<float>(clip_->clip_time(time_));
  const auto& tracks = clip_->tracks();
  for (size_t k = 0; k < tracks.size(); ++k) {
    if (track_joints_[k] < 0) continue;
    size_t j = static_cast<size_t>(track_joints_[k]);
    Entity* e = joints_.entity(j);
    if (!e) continue;
    // The current pose is read first because sample() changes just the channels the track has,
    // while write() sets all three.
    JointPose p = JointSet::read(*e);
    MotionClip::sample(tracks[k], t, p);
    JointSet::write(*e, p);
  }
}

std::string ClipPlayer::describe() const {
  return (clip_ ? "clip " + clip_->name() : std::string("no clip")) +
         (enabled_ ? (playing() ? ", playing" : ", done") : ", disabled");
}

}  // namespace engine
