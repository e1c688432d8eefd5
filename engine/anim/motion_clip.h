#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/joint_pose.h"

namespace engine {

// Keyframed local position, rotation and scale of named entities below the
// animated one, over a length of seconds, played once (holding the last pose)
// or looped. Values between keys are blended linearly (rotations by slerp the
// short way); before the first key and after the last a channel holds its end
// key. A looping clip should end on the pose it starts with.
//
// Built in code or read from a file (ClipFile). A key that does not make sense
// (time not after the one before, outside the clip, not a finite number) is a
// Fault naming the clip, the target and the key.
class MotionClip {
 public:
  template <class V>
  struct Key {
    float time;
    V value;
  };
  // A rotation key keeps the turn to the next one worked out, so sampling
  // needs no inverse cosine; its value sits on the same side as the key before
  // it (q and -q are the same turn), so every blend takes the short way.
  struct TurnKey {
    float time;
    glm::quat value;
    float angle = 0.0f;    // half the turn to the next key, radians
    float inv_sin = 0.0f;  // 1 / sin(angle); 0 when the turn is too small for slerp
  };
  struct Track {
    std::string target;  // a descendant's name; "" is the animated entity itself
    std::vector<Key<glm::vec3>> position;
    std::vector<TurnKey> rotation;
    std::vector<Key<glm::vec3>> scale;
  };

  MotionClip(std::string name, float length, bool loop = false);

  const std::string& name() const { return name_; }
  float length() const { return length_; }
  bool loop() const { return loop_; }
  const std::vector<Track>& tracks() const { return tracks_; }

  // Keys are added in time order, channel by channel.
  MotionClip& position(const std::string& target, float time, glm::vec3 p);
  MotionClip& rotation(const std::string& target, float time, glm::quat q);
  // Degrees, in the entity's Euler order.
  MotionClip& euler(const std::string& target, float time, glm::vec3 degrees);
  MotionClip& scale(const std::string& target, float time, glm::vec3 s);

  // Where in the clip a play time falls: wrapped when looping, held at the end otherwise.
  double clip_time(double played) const;
  // Sets the channels the track has on `pose` at clip time t; the others keep their value.
  static void sample(const Track& track, float t, JointPose& pose);

 private:
  Track& track(const std::string& target);
  void check_key(const Track& track, const char* channel, size_t index, float time, float last,
                 bool finite_value) const;

  std::string name_;
  float length_;
  bool loop_;
  std::vector<Track> tracks_;
};

using MotionClipPtr = std::shared_ptr<const MotionClip>;

}  // namespace engine
