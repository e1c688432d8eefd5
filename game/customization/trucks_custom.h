#pragma once
#include <string>

#include "engine/runtime/behaviour.h"
#include "engine/runtime/list.h"
#include "engine/runtime/ref.h"
#include "game/customization/truck_obj.h"

namespace engine {
class Label;
}

namespace game {

class camerascript;
struct PartKind;

// The per-truck customization shop: the player views, buys and selects parts
// for the truck chosen in the store. Ownership and choice of hoods, grill
// lights, steel frames, headlight frames and interior lights are saved per
// truck; curtains and ornaments are bought once for every truck. Its camera
// flags ask the garage camera to glide to a station; the camera reads and
// clears them.
class trucksCustom : public engine::Behaviour {
 public:
  static bool grillpos;
  static bool originalpos;
  static bool interiorpos;
  static bool hoodpos;

  engine::List<engine::Ref<truckObj>> trucks;        // entry t is truck t + 1
  engine::List<engine::Ref<engine::Entity>> campos;  // not read
  engine::Ref<engine::Entity> selctBtn;
  engine::Ref<engine::Entity> buyBtn;
  engine::Ref<engine::Entity> notenough;
  engine::Ref<engine::Entity> cam;  // not read
  engine::Ref<engine::Entity> priceimage;
  std::string currentCustomPanel;
  // Item-button containers: 0 hoods, 1 grill lights, 2 steel frames,
  // 3 headlight frames, 4 interior lights. Child i is item i's button; its
  // first child is the lock icon.
  engine::List<engine::Ref<engine::Entity>> hoodsPanelButtons;
  float speed = 0.0f;  // not read
  engine::Ref<camerascript> camera1;
  engine::Ref<engine::Label> priceobj;
  int hoodView = 0;
  int grillView = 0;
  int steelView = 0;
  int headlightview = 0;
  int curatinsview = 0;
  int Ilightsview = 0;
  int monumantsview = 0;

  void on_start() override;

  // Buttons.
  void setPanel(const std::string& panelName);
  void hoods(int hoodCount);
  void grilllights(int grillCount);
  void steelframe(int steelframeCount);
  void truckheadlights(int headlightCount);
  void interiorlights(int lightCount);
  void interiorcuratains(int CurtainCount);
  void interiormonumants(int MonumantsCount);
  void buy();
  void select();
  void hoodBuy();
  void grillBuy();
  void stelframeBuy();
  void headlightBuy();
  void interiorlightsBuy();
  void curtainsBuy();
  void monamentsBuy();
  void hoodsNotSelected();
  void grillsNotSelected();
  void steelframeNotSelected();
  void headlightNotSelected();
  void interiorlightsNotSelected();
  void curtainsNotSelected();
  void monumentsNotSelected();
  void colorSlect(const std::string& colorCode);
  void ButtonFunctionprice(const std::string& button);
  void ButtonFunctioncam(const std::string& button);

  static int price_of(int item) { return 100 * item + 100; }

 private:
  int truck_index() const;
  truckObj& current_truck() const;
  void view(int kind, int item, int& view_field);
  void buy_kind(int kind, int view_field);
  void revert(int kind);
  void view_shared(truckObj::Parts truckObj::*list, std::string (*lock)(int), int item,
                   int& view_field);
  bool buy_shared(std::string (*lock)(int), int view_field);
  void revert_shared(truckObj::Parts truckObj::*list, std::string (*lock)(int),
                     std::string_view revert_key);
  void offer_select(bool owned);
};

}  // namespace game
