#pragma once
#include <string>
#include <vector>

#include "engine/anim/motion_clip.h"

namespace engine {

// Clips as data, one JSON file holding several:
//
//   {"clips": [{"name": "up", "length": 1.5, "loop": false,
//               "tracks": [{"target": "Arm",
//                           "rotation": [[0, [0, 0, 0]], [1.5, [0, 0, 80]]],
//                           "position": [[0, [0, 1, 0]]],
//                           "scale": [[0, [1, 1, 1]]]}]}]}
//
// A key is [time, value]. A rotation value is three Euler angles in degrees
// or a quaternion [w, x, y, z]. "loop" defaults to false; a track names the
// entity it moves, "" for the animated entity itself.
//
// Anything wrong is a Fault whose message begins with the file and names the
// clip, the target and the key: a malformed file never plays half a clip.
class ClipFile {
 public:
  // When `targets` is not empty, a track moving any other name is an error
  // (a rig's joints are known when its clips are read).
  static std::vector<MotionClipPtr> read(const std::string& path,
                                         const std::vector<std::string>& targets = {});
  // The same from text; `file` names it in messages.
  static std::vector<MotionClipPtr> parse(const std::string& text, const std::string& file,
                                          const std::vector<std::string>& targets = {});
  // The clip of that name among clips, or a Fault naming the file.
  static MotionClipPtr find(const std::vector<MotionClipPtr>& clips, const std::string& name,
                            const std::string& file);
};

}  // namespace engine
