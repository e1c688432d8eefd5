#pragma once
#include "engine/runtime/behaviour.h"
#include "engine/runtime/list.h"
#include "engine/runtime/ref.h"

namespace engine {
class Label;
class Store;
}  // namespace engine

namespace game {

// The semi-truck showroom: one truck and one hood on show, each with its
// price or "Owned"; trucks are browsed with the arrows and bought with cash.
// Only ownership is saved; the levels drive the truck on show when it is owned.
class VehicleSelection : public engine::Behaviour {
 public:
  // The truck and hood on show; kept across scene loads, so the showroom
  // reopens where the player left it. The city career's shop sets hoodindex.
  static int _index;
  static int hoodindex;

  // Panel[0]: not enough cash; Panel[1]: truck bought; Panel[2] (if there): hood bought.
  engine::List<engine::Ref<engine::Entity>> Panel;
  engine::List<engine::Ref<engine::Entity>> Vehicle;
  engine::List<engine::Ref<engine::Entity>> hoods;
  engine::List<engine::Ref<engine::Entity>> lockhoods;
  engine::List<int> VehiclePrice;
  engine::List<int> hoodprice;
  engine::Ref<engine::Entity> lockImage;
  engine::Ref<engine::Entity> buyButton;
  engine::Ref<engine::Entity> selectButton;
  engine::Ref<engine::Label> totalCoins;
  engine::Ref<engine::Label> price;
  engine::Ref<engine::Label> hoodvalue;
  engine::Ref<engine::Entity> buybtnhoods;
  // The cash icons before the prices, hidden while the price reads "Owned" (optional).
  engine::Ref<engine::Entity> priceIcon;
  engine::Ref<engine::Entity> hoodPriceIcon;

  // The truck the levels drive, of `count`: the one on show when it is owned,
  // else the first (always owned). Cash spent on a truck buys the drive.
  static int DrivenTruck(const engine::Store& saved, int count);
  // The hood that truck wears, of `count`: the one on show when owned, else -1.
  static int WornHood(const engine::Store& saved, int count);

  void on_start() override;

  // Buttons.
  void Left();
  void Right();
  void Buy();
  void buyhoods();
  void Ok();
  void SelectVehicle();
  void Back();

  void SetVehicle();
  void Sethoods();
  void DisableAllVehicles();
  void DisableAllhoods();

 private:
  void ShowCash();
};

}  // namespace game
