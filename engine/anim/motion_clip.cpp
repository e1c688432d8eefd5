/*
 * Builds clips key by key and samples them at a given time. Each added key goes through
 * check_key(), so the sampling code can rely on finite values and strictly rising times within a
 * channel. rotation() does the costly part of the spherical blend while keys are added, and
 * sample_quat() only applies it. A player turns its play time into clip time with clip_time() and
 * passes that to sample().
 */
#include "engine/anim/motion_clip.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/entity.h"
#include "engine/runtime/fault.h"

namespace engine {

namespace {

bool finite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Trims the fixed six decimals for messages: 1.5 gives "1.500000" and then "1.5", while 2 gives
// "2.000000", "2." and then "2".
std::string number(float f) {
  std::string s = std::to_string(f);
  while (s.size() > 1 && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

// The index of the last key at or before t (keys is not empty).
template <class K>
size_t key_before(const std::vector<K>& keys, float t) {
  // upper_bound finds the first key later than t, so the one before it is wanted. With keys at 0,
  // 1 and 2, t = 1 finds index 2 and gives 1. When t lies before the first key there is no earlier
  // one, and 0 is returned.
  auto it =
      std::upper_bound(keys.begin(), keys.end(), t, [](float x, const K& k) { return x < k.time; });
  return it == keys.begin() ? 0 : static_cast<size_t>(it - keys.begin()) - 1;
}

// Needs a key after i. The span cannot be zero because check_key() demands rising times. Keys at 1
// and 3 with t = 1.5 give 0.5 / 2 = 0.25.
template <class K>
float between(const std::vector<K>& keys, size_t i, float t) {
  float span = keys[i + 1].time - keys[i].time;
  return std::clamp((t - keys[i].time) / span, 0.0f, 1.0f);
}

glm::vec3 sample_vec(const std::vector<MotionClip::Key<glm::vec3>>& keys, float t) {
  size_t i = key_before(keys, t);
  // No blend when i is the last key, nor when t is on or before key i; the second case also covers
  // times before the first key.
  if (i + 1 >= keys.size() || t <= keys[i].time) return keys[i].value;
  return glm::mix(keys[i].value, keys[i + 1].value, between(keys, i, t));
}

glm::quat sample_quat(const std::vector<MotionClip::TurnKey>& keys, float t) {
  size_t i = key_before(keys, t);
  if (i + 1 >= keys.size() || t <= keys[i].time) return keys[i].value;
  const MotionClip::TurnKey& k = keys[i];
  const glm::quat& a = k.value;
  const glm::quat& b = keys[i + 1].value;
  float u = between(keys, i, t);
  float wa = 1.0f - u, wb = u;
  // For keys a quarter turn apart, angle is about 0.785 and inv_sin about 1.414. Halfway, both
  // weights are sin(0.393) * 1.414, about 0.541, where a straight blend would use 0.5. An inv_sin
  // of 0 keeps the straight weights.
  if (k.inv_sin > 0.0f) {
    wa = std::sin(wa * k.angle) * k.inv_sin;
    wb = std::sin(wb * k.angle) * k.inv_sin;
  }
  return glm::normalize(glm::quat(wa * a.w + wb * b.w, wa * a.x + wb * b.x, wa * a.y + wb * b.y,
                                  wa * a.z + wb * b.z));
}

}  // namespace

MotionClip::MotionClip(std::string name, float length, bool loop)
    : name_(std::move(name)), length_(length), loop_(loop) {
  if (name_.empty()) throw Fault("a clip needs a name");
  if (!std::isfinite(length) || length <= 0.0f)
    throw Fault("clip '" + name_ + "': length " + number(length) + " is not a positive number");
}

// The reference is good only until another target is added, since tracks_ may then move its
// elements.
MotionClip::Track& MotionClip::track(const std::string& target) {
  for (auto& t : tracks_)
    if (t.target == target) return t;
  tracks_.push_back({target, {}, {}, {}});
  return tracks_.back();
}

void MotionClip::check_key(const Track& track, const char* channel, size_t index, float time,
                           float last, bool finite_value) const {
  auto where = [&] {
    return "clip '" + name_ + "', target '" + track.target + "', " + channel + " key " +
           std::to_string(index) + ": ";
  };
  if (!std::isfinite(time)) throw Fault(where() + "time is not a number");
  // The small margin admits a key meant for the very end whose time rounds to just above length_.
  if (time < 0.0f || time > length_ + 1e-4f)
    throw Fault(where() + "time " + number(time) + " is outside the clip (0 to " + number(length_) +
                ")");
  // The first key has no predecessor, so the 0 passed as last is not compared and a key at time 0
  // is accepted. Equal times are refused because between() divides by the difference.
  if (index > 0 && !(time > last))
    throw Fault(where() + "time " + number(time) + " does not come after " + number(last));
  if (!finite_value) throw Fault(where() + "value is not a finite number");
}

MotionClip& MotionClip::position(const std::string& target, float time, glm::vec3 p) {
  Track& t = track(target);
  check_key(t, "position", t.position.size(), time,
            t.position.empty() ? 0.0f : t.position.back().time, finite(p));
  t.position.push_back({time, p});
  return *this;
}

MotionClip& MotionClip::rotation(const std::string& target, float time, glm::quat q) {
  Track& t = track(target);
  float len = glm::length(glm::vec4(q.x, q.y, q.z, q.w));
  // Runs before the division below: a quaternion of almost no length has no direction to
  // normalize.
  check_key(t, "rotation", t.rotation.size(), time,
            t.rotation.empty() ? 0.0f : t.rotation.back().time, std::isfinite(len) && len > 1e-6f);
  q /= len;
  if (!t.rotation.empty()) {
    TurnKey& last = t.rotation.back();
    // Both are unit quaternions, so the dot product is the cosine of half the turn. From 0 to 270
    // degrees about one axis it is cos(135), about -0.707; the flip makes it 0.707, a turn of 90
    // degrees the other way. To go the long way round, a clip needs keys in between.
    float cosine = glm::dot(last.value, q);
    if (cosine < 0.0f) {
      q = -q;
      cosine = -cosine;
    }
    // Nearly the same turn: the sine would vanish, and a straight blend is exact enough.
    if (cosine < 0.9995f) {
      // The turn is stored in the earlier key, so the final key keeps inv_sin at 0. This must
      // happen before push_back(), which may move the keys and leave last dangling.
      last.angle = std::acos(cosine);
      last.inv_sin = 1.0f / std::sin(last.angle);
    }
  }
  t.rotation.push_back({time, q});
  return *this;
}

MotionClip& MotionClip::euler(const std::string& target, float time, glm::vec3 degrees) {
  // Passing false makes check_key() throw in every case, so the conversion below sees only finite
  // angles. The message can then name the key.
  if (!finite(degrees)) {
    Track& t = track(target);
    check_key(t, "rotation", t.rotation.size(), time,
              t.rotation.empty() ? 0.0f : t.rotation.back().time, false);
  }
  return rotation(target, time, euler_rotation(degrees));
}

MotionClip& MotionClip::scale(const std::string& target, float time, glm::vec3 s) {
  Track& t = track(target);
  check_key(t, "scale", t.scale.size(), time, t.scale.empty() ? 0.0f : t.scale.back().time,
            finite(s));
  t.scale.push_back({time, s});
  return *this;
}

double MotionClip::clip_time(double played) const {
  if (played <= 0.0) return 0.0;
  if (!loop_) return std::min(played, static_cast<double>(length_));
  // For a length of 2, a play time of 5 gives 1 and exactly 2 gives 0, so a loop shows its start
  // again instead of its end. Played once, both give 2.
  return std::fmod(played, static_cast<double>(length_));
}

void MotionClip::sample(const Track& track, float t, JointPose& pose) {
  if (!track.position.empty()) pose.position = sample_vec(track.position, t);
  if (!track.rotation.empty()) pose.rotation = sample_quat(track.rotation, t);
  if (!track.scale.empty()) pose.scale = sample_vec(track.scale, t);
}

}  // namespace engine
