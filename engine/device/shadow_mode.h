#pragma once

namespace engine {

// How a light casts shadows: not at all, with hard edges, or softened. It sits
// with the quality levels that cap it, so the device needs nothing of the
// renderer while the renderer reads both.
enum class ShadowMode { none, hard, soft };

const char* shadow_mode_name(ShadowMode m);

}  // namespace engine
