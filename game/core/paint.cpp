/*
 * Maps paint slots to colours and reads or updates their ownership in the store. Captions and the
 * worn colour both go through paint_of_slot, so a button's name and the truck's paint cannot
 * disagree.
 */
#include "game/core/paint.h"

#include <cctype>

#include "engine/store/store.h"
#include "game/core/keys.h"

namespace game {

int paint_of(const std::string& colour) {
  for (int i = 0; i < kPaints; ++i)
    if (colour == kPaintColours[i].name) return i;
  return -1;
}

int paint_of_slot(int slot) {
  // Indexed by slot - 1: slot 2 reads entry 2, blue, and slot 3 reads entry 1, yellow.
  static constexpr int kEntries[kPaintSlots] = {-1, 2, 1, 3, 4};
  return slot >= 1 && slot <= kPaintSlots ? kEntries[slot - 1] : -1;
}

std::string slot_caption(int slot) {
  if (slot == 1) return "STOCK";
  int entry = paint_of_slot(slot);
  if (entry < 0) return "";
  std::string s = kPaintColours[entry].name;
  // The unsigned char cast matters because toupper is undefined for negative char values.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

bool paint_slot_owned(const engine::Store& store, int k) {
  if (k == 1) return true;
  return k >= 2 && k <= kPaintSlots && store.get_int(keys::paint_slot(k)) == 1;
}

void settle_paint_slots(engine::Store& store) {
  if (store.get_int(keys::kPaintSlotsSettled) == 1) return;
  for (int k = 2; k <= kPaintSlots; ++k)
    if (store.get_int(keys::car(k - 1)) == 1) store.set_int(keys::paint_slot(k), 1);
  // Set even when no truck was owned, so a later truck purchase cannot grant paint.
  store.set_int(keys::kPaintSlotsSettled, 1);
}

std::optional<glm::vec4> worn_paint(const engine::Store& store) {
  int entry = paint_of_slot(store.get_int(keys::kPaintSlot));
  if (entry < 0) return std::nullopt;
  return kPaintColours[entry].rgba;
}

}  // namespace game
