#pragma once
#include <optional>
#include <string>

#include <glm/vec4.hpp>

namespace engine {
class Store;
}

namespace game {

// The paints of the city career. One saved paint slot ("Paint", 1 ... 5) is
// what every city truck wears: in the store, the paint shop, the Garage and
// every mission. Slot 1 is the truck's own factory paint, free; slots 2 ... 5
// are bought, each with its own colour.
struct PaintColour {
  const char* name;  // the name a colour button passes
  glm::vec4 rgba;
};

inline constexpr int kPaints = 5;
// The paint shop's Paint list, in its order.
inline constexpr PaintColour kPaintColours[kPaints] = {{"red", {0.78f, 0.1f, 0.09f, 1}},
                                                       {"yellow", {0.95f, 0.78f, 0.12f, 1}},
                                                       {"blue", {0.12f, 0.32f, 0.82f, 1}},
                                                       {"black", {0.06f, 0.06f, 0.07f, 1}},
                                                       {"orange", {0.96f, 0.48f, 0.1f, 1}}};

inline constexpr int kPaintSlots = 5;
inline constexpr int kPaintSlotPrice = 3000;

// The Paint entry of a colour name, or -1 for a name not on the list.
int paint_of(const std::string& colour);
// The Paint entry slot 1 ... 5 wears: -1 for slot 1 (the factory paint) and
// for any number that is no slot. Slots 2 and 3 take entries 2 and 1.
int paint_of_slot(int slot);
// What a slot's button says: "STOCK", "BLUE", ...; "" for no slot.
std::string slot_caption(int slot);

// Paint slot k owned: slot 1 always; slots 2 ... 5 by their own keys.
bool paint_slot_owned(const engine::Store& store, int k);
// Takes a save from before the paint slots had their own keys over, once: a
// truck owned there ("car1" ... "car4" = 1) owns its paint slot too, so
// nothing a player had is lost. Later truck purchases own no paint.
void settle_paint_slots(engine::Store& store);

// The colour the city trucks wear now, or nothing for their factory paint.
std::optional<glm::vec4> worn_paint(const engine::Store& store);

}  // namespace game
