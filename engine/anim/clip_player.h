#pragma once
#include <string>

#include "engine/anim/animated.h"
#include "engine/anim/joint_set.h"
#include "engine/anim/motion_clip.h"

namespace engine {

// One clip that plays from its start each time the component is enabled (a
// gate door swinging open when the gate is opened). It starts disabled and
// stays so until something enables it; disabling it stops the clip where it
// is. Only the channels the clip has are written.
class ClipPlayer : public Animated {
 public:
  explicit ClipPlayer(MotionClipPtr clip = nullptr, bool enabled = false)
      : clip_(std::move(clip)), enabled_(enabled) {}

  const MotionClipPtr& clip() const { return clip_; }
  void set_clip(MotionClipPtr clip);
  bool enabled() const { return enabled_; }
  // Enabling a disabled player restarts its clip.
  void set_enabled(bool on);
  // Enabled and not yet at the end of a clip that plays once.
  bool playing() const;
  double time() const { return time_; }

  void animate(double dt) override;
  std::string describe() const override;

 protected:
  bool wants_frames() const override { return enabled_ && clip_ != nullptr; }

 private:
  void bind();

  MotionClipPtr clip_;
  bool enabled_;
  bool bound_ = false;
  bool fresh_ = true;  // the next frame shows the clip's start
  double time_ = 0.0;
  JointSet joints_;
  std::vector<int> track_joints_;
};

}  // namespace engine
