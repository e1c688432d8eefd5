#pragma once
#include <string>
#include <vector>

#include "engine/anim/animated.h"
#include "engine/anim/joint_pose.h"
#include "engine/anim/joint_set.h"
#include "engine/anim/motion_clip.h"

namespace engine {

// Named states, each playing one clip on the entity and the parts below it,
// and transitions between them driven by named true/false flags. Scripts set
// flags and read the state; the controller moves on at the animation point of
// the frame:
//   - the first transition, in the order they were added, whose flag holds its
//     value and which leaves the current state (or any state, for the ones
//     added with from_any) is taken; one per frame; a transition never leads
//     into the state it leaves;
//   - entering a state starts its clip from the beginning; over the
//     transition's blend time the pose moves from where it stood to the clip's;
//   - parts a state's clip does not move stand in the pose they had when the
//     controller first ran.
// A state may travel: while it plays, the animated entity moves along its own
// axes at a set speed (a walk that carries the figure forward at the pace its
// feet are planted; its clips should then leave the entity itself alone).
// A flag name the controller does not know is written to the development log
// once and otherwise ignored.
class AnimController : public Animated {
 public:
  // States; the first one added is the entry state unless another is named.
  AnimController& add_state(const std::string& name, MotionClipPtr clip);
  AnimController& set_entry(const std::string& state);
  // Metres per second in the entity's own axes (+Z forward) while in that state.
  AnimController& set_travel(const std::string& state, glm::vec3 velocity);
  // Flags start false unless given.
  AnimController& add_flag(const std::string& name, bool value = false);
  // Both states must exist; the flag is added if it is new.
  AnimController& add_transition(const std::string& from, const std::string& to,
                                 const std::string& flag, bool value, float blend = 0.25f);
  AnimController& add_transition_from_any(const std::string& to, const std::string& flag,
                                          bool value, float blend = 0.25f);

  void set_flag(const std::string& name, bool value);
  bool flag(const std::string& name) const;
  bool has_flag(const std::string& name) const { return flag_index(name) >= 0; }

  // The current state's name ("" before the controller first runs).
  const std::string& state() const;
  bool in_state(const std::string& name) const { return state() == name; }
  // Seconds played in the current state.
  double state_time() const { return time_; }
  bool blending() const { return blend_time_ > 0.0f; }

  void animate(double dt) override;
  std::string describe() const override;

 private:
  struct State {
    std::string name;
    MotionClipPtr clip;
    glm::vec3 travel{0.0f};
    std::vector<int> joints;  // joint of each track of the clip, -1 if not found
  };
  struct Flag {
    std::string name;
    bool value;
  };
  struct Transition {
    int from;  // -1: any state
    int to;
    int flag;
    bool value;
    float blend;
  };

  int state_index(const std::string& name) const;
  int flag_index(const std::string& name) const;
  int checked_state(const std::string& name) const;
  void unknown_flag(const std::string& name) const;
  void bind();
  void enter(int state, float blend);
  void pose();

  std::vector<State> states_;
  std::vector<Flag> flags_;
  std::vector<Transition> transitions_;
  int entry_ = 0;
  int current_ = -1;
  double time_ = 0.0;
  float blend_time_ = 0.0f;  // 0 when not blending
  double blend_elapsed_ = 0.0;
  bool bound_ = false;
  JointSet joints_;
  std::vector<JointPose> rest_, from_, pose_;
  mutable std::vector<std::string> reported_;  // unknown flag names already logged
};

}  // namespace engine
