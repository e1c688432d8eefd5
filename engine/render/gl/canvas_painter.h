#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/ui/draw_item.h"

namespace engine {

class Canvas;
class Image;
class Label;
class Log;
class PictureTextures;
class TextPainter;
class UiPainter;

// Draws the canvas's shown elements in order: images (plain, pictured,
// nine-sliced, filled across, up or round), labels, with the groups' opacity,
// the scroll viewports' clipping, and the looks of controls: a pressed button
// darkens and dips a little, a disabled control (and everything on it) greys
// and fades.
class CanvasPainter {
 public:
  CanvasPainter(UiPainter& ui, TextPainter& text, PictureTextures& pictures);
  void draw(const Canvas& canvas, Log* log);

 private:
  struct Look {
    int depth;
    glm::vec4 tint;
    glm::mat4 screen;  // applied after the element's own matrix
  };
  void item(const DrawItem& d, Log* log);
  void image(const DrawItem& d, const Image& im, const glm::mat4& m, glm::vec4 tint, Log* log);
  void label(const DrawItem& d, const Label& l, const glm::mat4& m, glm::vec4 tint);
  // One quad in element space, cut to the fill fraction's region.
  void piece(const glm::mat4& m, glm::vec2 lo, glm::vec2 hi, glm::vec2 uv_lo, glm::vec2 uv_hi,
             glm::vec4 cut, glm::vec4 colour, const void* texture, bool coverage);
  void radial(const glm::mat4& m, glm::vec2 lo, glm::vec2 hi, float fill, glm::vec4 colour,
              const void* texture, bool coverage, glm::vec4 uv);

  UiPainter& ui_;
  TextPainter& text_;
  PictureTextures& pictures_;
  std::vector<Look> looks_;
};

}  // namespace engine
