#pragma once

namespace app {
struct Options;

// The number of frames --frames and --seconds allow (the smaller, at 60 a
// second), or -1 for no limit.
long frame_limit(const Options& options);

}  // namespace app
