/*
 * Keeps states, flags and transitions in vectors that refer to one another by index, so choosing a
 * transition needs no name lookup. Each frame animate() binds the clips' targets to joints if
 * states were added, enters a state or advances the current one, and ends in pose(), which samples
 * the clip, mixes in the blend and writes the joints. The last pose written stays in pose_, where
 * enter() picks it up as the start of the next blend.
 */
#include "engine/anim/anim_controller.h"

#include <algorithm>

#include "engine/runtime/entity.h"
#include "engine/runtime/fault.h"
#include "engine/runtime/runtime.h"

namespace engine {

AnimController& AnimController::add_state(const std::string& name, MotionClipPtr clip) {
  if (!clip) throw Fault("animation state '" + name + "' has no clip");
  if (state_index(name) >= 0) throw Fault("animation state '" + name + "' added twice");
  states_.push_back({name, std::move(clip), glm::vec3(0.0f), {}});
  // The new state has no joint indices yet, so the next animate() has to bind again before pose()
  // reads them.
  bound_ = false;
  return *this;
}

AnimController& AnimController::set_entry(const std::string& state) {
  entry_ = checked_state(state);
  return *this;
}

AnimController& AnimController::set_travel(const std::string& state, glm::vec3 velocity) {
  states_[static_cast<size_t>(checked_state(state))].travel = velocity;
  return *this;
}

// A known flag keeps its index and only changes value, so transitions that already refer to it
// stay valid.
AnimController& AnimController::add_flag(const std::string& name, bool value) {
  int i = flag_index(name);
  if (i < 0)
    flags_.push_back({name, value});
  else
    flags_[static_cast<size_t>(i)].value = value;
  return *this;
}

AnimController& AnimController::add_transition(const std::string& from, const std::string& to,
                                               const std::string& flag, bool value, float blend) {
  // Both states are checked first, so a Fault leaves no stray flag behind.
  int f = checked_state(from);
  int t = checked_state(to);
  if (flag_index(flag) < 0) add_flag(flag);
  transitions_.push_back({f, t, flag_index(flag), value, std::max(blend, 0.0f)});
  return *this;
}

AnimController& AnimController::add_transition_from_any(const std::string& to,
                                                        const std::string& flag, bool value,
                                                        float blend) {
  int t = checked_state(to);
  if (flag_index(flag) < 0) add_flag(flag);
  transitions_.push_back({-1, t, flag_index(flag), value, std::max(blend, 0.0f)});
  return *this;
}

// Only stores the value: transitions look at flags in animate(), so a change undone before then
// has no effect, and taking a transition does not reset its flag.
void AnimController::set_flag(const std::string& name, bool value) {
  int i = flag_index(name);
  if (i < 0) return unknown_flag(name);
  flags_[static_cast<size_t>(i)].value = value;
}

bool AnimController::flag(const std::string& name) const {
  int i = flag_index(name);
  if (i < 0) {
    unknown_flag(name);
    return false;
  }
  return flags_[static_cast<size_t>(i)].value;
}

const std::string& AnimController::state() const {
  static const std::string none;
  return current_ < 0 ? none : states_[static_cast<size_t>(current_)].name;
}

int AnimController::state_index(const std::string& name) const {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimController::flag_index(const std::string& name) const {
  for (size_t i = 0; i < flags_.size(); ++i)
    if (flags_[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimController::checked_state(const std::string& name) const {
  int i = state_index(name);
  if (i < 0) throw Fault("no animation state named '" + name + "'");
  return i;
}

void AnimController::unknown_flag(const std::string& name) const {
  if (std::find(reported_.begin(), reported_.end(), name) != reported_.end()) return;
  reported_.push_back(name);
  runtime().log().write("animation controller on '" + entity().name() + "' has no flag '" + name +
                        "'");
}

void AnimController::bind() {
  bound_ = true;
  joints_.clear();
  for (auto& s : states_) {
    s.joints.clear();
    for (auto& track : s.clip->tracks()) {
      int j = joints_.find_or_add(entity(), track.target);
      if (j < 0)
        runtime().log().write("animation on '" + entity().name() + "': clip '" + s.clip->name() +
                              "' moves '" + track.target + "', which is not below it");
      // Pushed even when -1, which keeps these indices in step with the clip's tracks for pose().
      s.joints.push_back(j);
    }
  }
  rest_.resize(joints_.size());
  for (size_t i = 0; i < joints_.size(); ++i) rest_[i] = joints_.read(i);
  pose_ = rest_;
  from_ = rest_;
}

void AnimController::enter(int state, float blend) {
  current_ = state;
  time_ = 0.0;
  blend_time_ = blend;
  blend_elapsed_ = 0.0;
  // pose_ may itself be partway through a blend, so an interrupted blend goes on from there
  // without a jump.
  if (blend > 0.0f) from_ = pose_;
}

void AnimController::animate(double dt) {
  if (states_.empty()) return;
  if (!bound_) bind();
  if (current_ < 0) {
    enter(entry_, 0.0f);
  } else {
    const Transition* taken = nullptr;
    for (auto& t : transitions_) {
      if (t.to == current_ || (t.from >= 0 && t.from != current_)) continue;
      if (flags_[static_cast<size_t>(t.flag)].value != t.value) continue;
      taken = &t;
      break;
    }
    if (taken) {
      // This frame shows the new clip at time 0: no time is added and no travel applied.
      enter(taken->to, taken->blend);
    } else {
      time_ += dt;
      if (blend_time_ > 0.0f) blend_elapsed_ += dt;
      const glm::vec3& v = states_[static_cast<size_t>(current_)].travel;
      if (v != glm::vec3(0.0f)) {
        Entity& e = entity();
        // The rotation turns the velocity into the parent's axes: facing 90 degrees about Y, (0,
        // 0, 2) over 0.5 s moves it 1 along +X. If any state's clip has a track for "", pose()
        // then writes the root's position over this.
        e.set_local_position(e.local_position() + e.local_rotation() * v * static_cast<float>(dt));
      }
    }
  }
  pose();
}

void AnimController::pose() {
  const State& s = states_[static_cast<size_t>(current_)];
  // Starting from rest keeps parts moved by an earlier state from staying where it left them.
  std::copy(rest_.begin(), rest_.end(), pose_.begin());
  float t = static_cast<float>(s.clip->clip_time(time_));
  const auto& tracks = s.clip->tracks();
  for (size_t k = 0; k < tracks.size(); ++k)
    if (s.joints[k] >= 0) MotionClip::sample(tracks[k], t, pose_[static_cast<size_t>(s.joints[k])]);
  if (blend_time_ > 0.0f) {
    // 0.1 s into a 0.25 s blend gives 0.4; the cap holds 1 when a frame overshoots the end.
    float w = static_cast<float>(std::min(1.0, blend_elapsed_ / blend_time_ + 1e-9));
    for (size_t j = 0; j < pose_.size(); ++j) pose_[j] = blend_poses(from_[j], pose_[j], w);
    if (w >= 1.0f) blend_time_ = 0.0f;
  }
  for (size_t j = 0; j < pose_.size(); ++j) joints_.write(j, pose_[j]);
}

std::string AnimController::describe() const {
  return "state " + (current_ < 0 ? std::string("(not started)") : state());
}

}  // namespace engine
