/*
 * Checks the pixel buffer and passes it to stb_image_write, whose implementation is compiled here
 * with static linkage.
 */
#include "engine/render/png_file.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine {

bool PngFile::write(const std::string& path, int width, int height,
                    const std::vector<uint8_t>& rgba, bool rows_from_bottom) {
  // Extra bytes are allowed and ignored; too few are refused before the writer could read past the
  // end.
  if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width * height * 4))
    return false;
  // Bytes per row. Turning over a 4 by 3 picture starts at byte 32 and steps by −16.
  const int stride = width * 4;
  if (!rows_from_bottom)
    return stbi_write_png(path.c_str(), width, height, 4, rgba.data(), stride) != 0;
  // A negative stride from the last row turns the picture over without a copy.
  return stbi_write_png(path.c_str(), width, height, 4,
                        rgba.data() + static_cast<size_t>(stride) * (height - 1), -stride) != 0;
}

}  // namespace engine
