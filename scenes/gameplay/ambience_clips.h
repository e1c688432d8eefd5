#pragma once
#include <string>
#include <vector>

namespace engine {
class Clip;
class ClipLibrary;
}  // namespace engine

namespace scenes {

// The background sounds of the freight district, made in code: the yard's
// traffic rumble with a reversing alarm, and the harbour's waves, gulls and
// a ship's horn. Each loops seamlessly.
class AmbienceClips {
 public:
  static constexpr const char* kYard = "yard_ambience";
  static constexpr const char* kHarbour = "harbour_ambience";
  static const std::vector<std::string>& names() {
    static const std::vector<std::string> list = {kYard, kHarbour};
    return list;
  }
  // Registers both as recipes (made when first played), once per library.
  static void add_to(engine::ClipLibrary& library);
  static engine::Clip yard();
  static engine::Clip harbour();
};

}  // namespace scenes
