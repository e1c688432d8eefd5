#pragma once

namespace engine {

// How a light casts shadows: not at all, with hard edges, or softened.
enum class ShadowMode { none, hard, soft };

const char* shadow_mode_name(ShadowMode m);

}  // namespace engine
