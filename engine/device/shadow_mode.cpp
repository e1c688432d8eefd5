/*
 * Turns a shadow mode into a word, or "?" for values outside the enum.
 */
#include "engine/device/shadow_mode.h"

namespace engine {

const char* shadow_mode_name(ShadowMode m) {
  switch (m) {
    case ShadowMode::none:
      return "none";
    case ShadowMode::hard:
      return "hard";
    case ShadowMode::soft:
      return "soft";
  }
  return "?";
}

}  // namespace engine
