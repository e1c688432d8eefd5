#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Writes RGBA8 pixels as a PNG file.
class PngFile {
 public:
  // Rows from the bottom (as GL reads them) are turned over. False when the
  // file cannot be written.
  static bool write(const std::string& path, int width, int height,
                    const std::vector<uint8_t>& rgba, bool rows_from_bottom);
};

}  // namespace engine
