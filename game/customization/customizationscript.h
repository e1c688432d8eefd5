#pragma once
#include <string>

#include "engine/render/material.h"
#include "engine/runtime/behaviour.h"
#include "engine/runtime/list.h"
#include "engine/runtime/ref.h"
#include "game/core/paint.h"

namespace engine {
class Label;
class MeshRenderer;
}  // namespace engine

namespace game {

class VehicleSelection;

// The older customization shop: one truck with fixed part lists shown one at a
// time, the paint slots of the paint shop (same colours, same keys), four
// colour buttons, and a camera that cuts
// straight to a station. Parts are free here and kept only as global flags;
// its hoods ("hood0" ... "hood3") count as owned in the semi-truck showroom.
class customizationscript : public engine::Behaviour {
 public:
  using Objects = engine::List<engine::Ref<engine::Entity>>;

  engine::List<engine::MaterialPtr> mat;  // 0 red, 1 blue: put on the body at start when bought
  engine::List<int> paintprice;           // not read
  engine::List<engine::Ref<engine::MeshRenderer>> truck;  // body of each truck, by truck index
  engine::List<engine::Ref<engine::MeshRenderer>> hood;   // take the paint with the body
  Objects hoods;                                          // 4
  Objects campos;                                         // grill, overview, interior, hood
  Objects grillights;                                     // 3
  Objects monuments;                                      // 4
  Objects steelframes;                                    // 3
  Objects headlightframes;                                // 4
  Objects interior_lights;                                // 8
  Objects curtains;                                       // 3
  Objects Panel;                                          // not read
  engine::Ref<engine::Entity> cam;
  static int indexno, indexno1, indexno2, indexno3, indexno4, indexno5, indexno6, indexno7,
      indexno8, indexno9;
  engine::Ref<VehicleSelection> mnger;  // not read
  engine::Ref<engine::Label> CoinsCars;
  engine::Ref<engine::Label> TotalCoins;
  engine::Ref<engine::Label> price;  // not read
  engine::Ref<engine::Entity> notEnoughMsg;
  engine::Ref<engine::Entity> SelectBtn;
  engine::Ref<engine::Entity> coinstext;
  Objects purchase;      // buy buttons of paint slots 2 ... 5
  Objects LocBtncolors;  // lock markers of paint slots 2 ... 5
  Objects lockhoods;
  Objects lockgrilllights;
  Objects lockmonumants;
  Objects lockheadlights;
  Objects locksteelframe;
  Objects lockinteriorlights;
  static int carNumber;       // the paint slot shown, 1 ... 5
  static int carNumberIndex;  // the paint slot last made current
  std::string truckpaint;
  std::string hoodaply;
  std::string grills;
  std::string steelgrillframe;
  std::string monumants;
  std::string headkilights;
  std::string ligtinterior;

  static constexpr int kPaintPrice = kPaintSlotPrice;

  void on_start() override;

  // Buttons.
  void CarNumber(int Num);
  void BuyMethodpaint();
  void redbtn(const std::string& name);
  void bluebtn(const std::string& name);
  void greenbtn(const std::string& name);
  void orangebtn(const std::string& name);
  void ButtonFunctionhood(const std::string& name);
  void ButtonFunctiongrilllights(const std::string& name);
  void ButtonFunctionsteelframes(const std::string& name);
  void ButtonFunctionmonumants(const std::string& name);
  void ButtonFunctionheadlightframe(const std::string& name);
  void ButtonFunctiointeriorlights(const std::string& name);
  void ButtonFunctiongcurtains(const std::string& name);
  void BuyMethodhoods();
  void BuyMethodgrills();
  void BuyMethodsteelgrillframe();
  void BuyMethodmounumats();
  void BuyMethodheadlights();
  void BuyMethodinteriorlights();
  void ButtonFunctioncam(const std::string& button);

  // The colour a colour name paints, and the index of its flag and lock
  // marker; -1 for any other name.
  static int colour_index(const std::string& name);
  static glm::vec4 colour_value(int index);

 private:
  void show_slot();
  void make_current(int k);
  void paint(glm::vec4 colour);
  void preview(int index, const std::string& name);
  void apply_bought_colour();
  void paint_slot(int k);  // slot k's colour (slot 1: the factory paint) on the truck
  glm::vec4 stock_{1.0f};  // the truck's factory paint
  bool may_buy_part();
};

}  // namespace game
