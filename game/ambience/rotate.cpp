/*
 * Turns the entity by kStep on each update, without scaling by dt.
 */
#include "game/ambience/rotate.h"

namespace game {

void Rotate::on_update() { entity().rotate({kStep, 0.0f, 0.0f}); }

}  // namespace game
