/*
 * Turns JSON text into MotionClip objects, checking the shape of the data on the way. read() loads
 * the text and hands it to parse(), which gives the clips one by one to read_clip(); that walks
 * the tracks and feeds their keys to the clip through read_keys(). The helpers here check types,
 * counts and number ranges, while MotionClip itself checks key times and their order. A failed
 * check throws a Fault saying where in the document it arose, and parse() puts the file name in
 * front.
 */
#include "engine/anim/clip_file.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/runtime/fault.h"

namespace engine {

namespace {

using nlohmann::json;

// A count equal to its limit still passes. kMaxTracks applies to one clip and kMaxKeys to one
// channel of one track, not to the file as a whole.
constexpr size_t kMaxBytes = 8u << 20;
constexpr size_t kMaxClips = 1024;
constexpr size_t kMaxTracks = 256;
constexpr size_t kMaxKeys = 10000;

// Without this check a misspelt optional field, say "lopp" for "loop", would be ignored and the
// clip would quietly play once.
void only_fields(const json& obj, std::initializer_list<const char*> known,
                 const std::string& where) {
  for (auto it = obj.begin(); it != obj.end(); ++it)
    if (std::none_of(known.begin(), known.end(), [&](const char* k) { return it.key() == k; }))
      throw Fault(where + ": unknown field '" + it.key() + "'");
}

// The result refers into obj, so it must not outlive the parsed document.
const json& field(const json& obj, const char* key, const std::string& where) {
  auto it = obj.find(key);
  if (it == obj.end()) throw Fault(where + ": missing '" + key + "'");
  return *it;
}

float finite_number(const json& v, const std::string& where) {
  if (!v.is_number()) throw Fault(where + " is not a number");
  double d = v.get<double>();
  if (!std::isfinite(d)) throw Fault(where + " is not a finite number");
  // Tested on the double, before it is narrowed to float: 1000000 and -1000000 pass, 1000001 does
  // not.
  if (std::abs(d) > 1e6) throw Fault(where + " is out of range");
  return static_cast<float>(d);
}

std::vector<float> numbers(const json& v, const std::string& where) {
  if (!v.is_array()) throw Fault(where + " is not a list of numbers");
  std::vector<float> out;
  for (size_t i = 0; i < v.size(); ++i) out.push_back(finite_number(v[i], where));
  return out;
}

glm::vec3 vec3(const json& v, const std::string& where) {
  auto n = numbers(v, where);
  if (n.size() != 3) throw Fault(where + " needs 3 numbers");
  return {n[0], n[1], n[2]};
}

// An absent channel or an empty list adds no keys, and sampling then leaves that part of the pose
// alone. The value reaches add still as JSON because its shape depends on the channel; the string
// that goes with it is the place to name in messages.
template <class Add>
void read_keys(const json& track, const char* channel, const std::string& where, Add add) {
  auto it = track.find(channel);
  if (it == track.end()) return;
  if (!it->is_array()) throw Fault(where + ": '" + channel + "' is not a list of keys");
  if (it->size() > kMaxKeys) throw Fault(where + ": too many " + channel + " keys");
  for (size_t k = 0; k < it->size(); ++k) {
    const json& key = (*it)[k];
    std::string at = where + ", " + channel + " key " + std::to_string(k);
    if (!key.is_array() || key.size() != 2) throw Fault(at + ": a key is [time, value]");
    add(finite_number(key[0], at + ": time"), key[1], at + ": value");
  }
}

// The clip goes into out as the very last step, so a Fault halfway leaves no partly filled clip
// there.
void read_clip(const json& c, size_t index, const std::vector<std::string>& targets,
               std::vector<MotionClipPtr>& out) {
  std::string where = "clip " + std::to_string(index);
  if (!c.is_object()) throw Fault(where + " is not an object");
  only_fields(c, {"name", "length", "loop", "tracks"}, where);
  const json& name = field(c, "name", where);
  // The type is tested first because get<std::string>() on another type throws a JSON exception,
  // which parse() would report as unreadable JSON.
  if (!name.is_string() || name.get<std::string>().empty())
    throw Fault(where + ": 'name' is not a name");
  where = "clip '" + name.get<std::string>() + "'";
  // find() returns the first match, so a second clip of the same name could not be reached.
  for (auto& other : out)
    if (other->name() == name.get<std::string>()) throw Fault(where + " appears twice");
  float length = finite_number(field(c, "length", where), where + ": length");
  bool loop = false;
  if (auto it = c.find("loop"); it != c.end()) {
    if (!it->is_boolean()) throw Fault(where + ": 'loop' is not true or false");
    loop = it->get<bool>();
  }
  // The constructor refuses a zero or negative length, which finite_number() lets through.
  auto clip = std::make_shared<MotionClip>(name.get<std::string>(), length, loop);
  const json& tracks = field(c, "tracks", where);
  if (!tracks.is_array()) throw Fault(where + ": 'tracks' is not a list");
  if (tracks.size() > kMaxTracks) throw Fault(where + ": too many tracks");
  // Two tracks may name the same target: MotionClip keeps one track per target, so the keys of the
  // later one must continue in time after those of the earlier one. A track with a target but no
  // keys adds nothing to the clip.
  for (size_t t = 0; t < tracks.size(); ++t) {
    const json& tr = tracks[t];
    std::string at = where + ", track " + std::to_string(t);
    if (!tr.is_object()) throw Fault(at + " is not an object");
    only_fields(tr, {"target", "position", "rotation", "scale"}, at);
    const json& target_json = field(tr, "target", at);
    if (!target_json.is_string()) throw Fault(at + ": 'target' is not a name");
    std::string target = target_json.get<std::string>();
    at = where + ", target '" + target + "'";
    // With targets {"Arm"}, a track for "Leg" is a Fault here. With no targets given it passes,
    // and a ClipPlayer that can't find the part logs it and skips the track.
    if (!target.empty() && !targets.empty() &&
        std::find(targets.begin(), targets.end(), target) == targets.end())
      throw Fault(at + ": no such part to move");
    read_keys(tr, "position", at, [&](float time, const json& v, const std::string& w) {
      clip->position(target, time, vec3(v, w));
    });
    read_keys(tr, "rotation", at, [&](float time, const json& v, const std::string& w) {
      auto n = numbers(v, w);
      // The count of numbers picks the form: [0, 0, 80] is read as angles, [1, 0, 0, 0] as the
      // quaternion of no turn.
      if (n.size() == 3)
        clip->euler(target, time, {n[0], n[1], n[2]});
      else if (n.size() == 4)
        clip->rotation(target, time, glm::quat(n[0], n[1], n[2], n[3]));
      else
        throw Fault(w + " needs 3 angles or a quaternion of 4 numbers");
    });
    read_keys(tr, "scale", at, [&](float time, const json& v, const std::string& w) {
      clip->scale(target, time, vec3(v, w));
    });
  }
  out.push_back(std::move(clip));
}

}  // namespace

std::vector<MotionClipPtr> ClipFile::read(const std::string& path,
                                          const std::vector<std::string>& targets) {
  // Binary mode keeps line ends as they are stored, so the size check below counts the bytes of
  // the file itself.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw Fault(path + ": cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  if (text.str().size() > kMaxBytes) throw Fault(path + ": too large for a clip file");
  return parse(text.str(), path, targets);
}

std::vector<MotionClipPtr> ClipFile::parse(const std::string& text, const std::string& file,
                                           const std::vector<std::string>& targets) {
  std::vector<MotionClipPtr> out;
  try {
    json doc = json::parse(text);
    if (!doc.is_object()) throw Fault("the file does not hold an object");
    only_fields(doc, {"clips"}, "the file");
    const json& clips = field(doc, "clips", "the file");
    if (!clips.is_array()) throw Fault("'clips' is not a list");
    if (clips.size() > kMaxClips) throw Fault("too many clips");
    for (size_t i = 0; i < clips.size(); ++i) read_clip(clips[i], i, targets, out);
  } catch (const json::exception& e) {
    // A throw from one handler is not caught by the handler next to it, so the file name is added
    // just once.
    throw Fault(file + ": not readable JSON: " + e.what());
  } catch (const Fault& e) {
    // Faults from MotionClip, such as keys out of order, pass through here too and get the same
    // prefix.
    throw Fault(file + ": " + e.what());
  }
  return out;
}

MotionClipPtr ClipFile::find(const std::vector<MotionClipPtr>& clips, const std::string& name,
                             const std::string& file) {
  for (auto& c : clips)
    if (c->name() == name) return c;
  throw Fault(file + ": no clip named '" + name + "'");
}

}  // namespace engine
