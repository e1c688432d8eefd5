#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/render/texture.h"

namespace engine {
class FontFace;
class TextureLibrary;
}  // namespace engine

namespace scenes {

// The street's painted surfaces: building fronts (office glass, flats, houses,
// shop fronts, sheds), roof tiles, container sides and awnings, and the signs
// that carry a name. Painted in code once a run and shared by every scene;
// neither a worker painting them nor an asker ever waits on the other.
//
// On a box's four sides a texture's u runs up the wall and v along it, so a
// front is painted with its floors across u and its bays across v.
class StreetTextures {
 public:
  // The names below, as textures of the library (each painted on first use).
  static void add_to(engine::TextureLibrary& library);
  static constexpr const char* kNames[] = {"facade_office", "facade_flats", "facade_house",
                                           "shopfront",     "shed_ribs",    "container_ribs",
                                           "roof_tiles",    "awning"};
  static engine::TexturePtr painted(const std::string& name);  // null for an unknown name
  static void paint_all();                                     // every name above
  // The surfaces and sign faces painted so far (never painting or waiting):
  // for uploading them ahead of the scene that shows them.
  static std::vector<engine::TexturePtr> all_made();

  // Runs `job` (painting through painted() and sign()) on the street's
  // worker, so a scene can have the next one's surfaces ready before it opens;
  // a texture asked for before the worker has it is painted by the asker.
  static void in_background(std::function<void()> job);
  static size_t queued();
  static void wait_for_background();  // start-up and tests only, never in a frame

  // A sign board's face: `text` in `ink` on `ground`, 64 pixels high and as
  // wide as the text needs, stored turned half round (as a plane stood up
  // facing its reader shows it the right way up).
  static engine::TexturePtr sign(const std::string& text, glm::vec4 ground, glm::vec4 ink);
  // The same in a font of the caller's (a worker's own copy).
  static engine::TexturePtr sign(const std::string& text, glm::vec4 ground, glm::vec4 ink,
                                 const engine::FontFace& font);
};

}  // namespace scenes
