#pragma once
#include <cstdlib>
#include <random>

namespace testing_support {

// The seed of a kill test's random moments: FW_KILL_SEED replays a run.
inline unsigned kill_seed() {
  if (const char* s = std::getenv("FW_KILL_SEED")) return static_cast<unsigned>(std::atol(s));
  return std::random_device{}();
}

}  // namespace testing_support
