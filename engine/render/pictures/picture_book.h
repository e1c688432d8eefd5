#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/render/pictures/picture.h"

namespace engine {

// Every picture the interface can show by name, drawn in code. The book starts
// with the shapes (panel button pill frame shadow circle ring gradient
// vignette); the game adds its icons and art through `add`.
//
// Nothing is kept: each call paints the picture afresh, and whoever shows it
// keeps the result (on the GPU) as long as needed.
class PictureBook {
 public:
  static const std::vector<std::string>& names();
  // A picture the game draws for itself, under a name of its own (the book
  // then has it like the rest). Added at start-up, before the first screen is
  // drawn; a name the book has is painted anew by `painter`.
  static void add(const std::string& name, std::function<Picture()> painter);
  static bool has(const std::string& name);
  // An empty picture (no pixels) for a name the book does not have.
  static Picture paint(const std::string& name);
  // Paints several at once, side by side on the machine's cores.
  static std::vector<Picture> paint_all(const std::vector<std::string>& names);
};

}  // namespace engine
