/*
 * Makes a palette on the render service's texture library and the shapes that use it.
 */
#include "scenes/build/painted_shapes.h"

#include "engine/render/render.h"
#include "engine/runtime/runtime.h"

namespace scenes {

// Members are built in declaration order, so palette exists before shapes takes it.
PaintedShapes::PaintedShapes(engine::Scene& scene)
    : palette(scene.runtime().service<engine::Render>().textures()), shapes(scene, palette) {}

}  // namespace scenes
