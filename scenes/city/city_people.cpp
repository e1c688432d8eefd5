#include <string>

#include "engine/physics/box_collider.h"
#include "engine/runtime/scene.h"
#include "game/city/move.h"
#include "game/city/police_men.h"
#include "game/city/policeman.h"
#include "scenes/build/figures.h"
#include "scenes/build/shapes.h"
#include "scenes/city/city_data.h"
#include "scenes/city/city_map_builder.h"
#include "scenes/city/city_roadside.h"
#include "scenes/city/station_stop.h"

namespace scenes {

namespace {

using engine::Entity;
using engine::Primitive;

// The officer of the police stop walks up to the truck's side ("talk"), and
// turns back to his booth ("walk") when he has done.
void officer(Shapes& s, Entity& man, float road) {
  Entity& site = *man.parent();
  s.group(&site, "Police talk spot", {road * 0.5f - 4.5f, 1.5f, 1.0f}).set_tag("talk");
  s.group(&site, "Police walk spot", {road * 0.5f + 8.0f, 1.5f, 2.0f}).set_tag("walk");
  auto& script = man.add<game::policeman>();
  script.Character = engine::Ref<Entity>(man);
}

// A platform beside the avenue south of the rail, on the side of the trucks
// going south, where a porter carries a passenger's bag to the kerb.
Entity& station(Shapes& s, const CityMap& m) {
  const float road_x = 150.0f, z = m.rail_z - 25.0f;
  const float kerb = road_x - m.road_width * 0.5f - 1.0f;
  Entity& g = s.group(nullptr, "Station", {kerb - 12.0f, 0.0f, z});
  s.solid(&g, "Platform", Primitive::box, "concrete", {0, 0.25f, 0}, {20.0f, 0.5f, 10.0f});
  s.mesh(&g, "Shelter roof", Primitive::box, "roof_red", {-4.0f, 3.4f, 0}, {8.0f, 0.25f, 6.0f});
  for (float dz : {-2.6f, 2.6f})
    s.mesh(&g, "Shelter post", Primitive::cylinder, "post", {-7.5f, 1.9f, dz}, {0.2f, 3.0f, 0.2f});
  s.mesh(&g, "Name board", Primitive::box, "warehouse_blue", {-4.0f, 2.8f, 3.0f},
         {4.0f, 0.6f, 0.1f});

  // The porter's way from the shelter to the kerb, facing the road at its end.
  std::vector<glm::vec3> way = {
      {-6.0f, 0.5f, 1.5f}, {-2.0f, 0.5f, 2.5f}, {2.5f, 0.5f, 1.0f}, {8.5f, 0.5f, 0.0f}};
  Entity& porter = Figures::figure(s, &g, "Porter", way[0], 80.0f, Figures::porter());
  Figures::porter_controller(porter);
  auto& walker = porter.add<game::PoliceMen>();
  walker.Distance = 0.25f;
  walker.speed = 1.2f;
  walker.Bag = engine::Ref<Entity>(Figures::luggage(s, porter));
  for (size_t k = 0; k < way.size(); ++k) {
    Entity& p = s.group(&g, "Porter way " + std::to_string(k), way[k]);
    walker.MoveToW.push_back(engine::Ref<Entity>(p));
  }
  Entity& road = s.group(&g, "Porter faces", {14.0f, 0.5f, 0.0f});
  for (size_t k = 0; k < way.size(); ++k) walker.look.push_back(engine::Ref<Entity>(road));

  // The stop on the road beside it.
  float lift = Shapes::kSolidFloor + 3.0f;
  Entity& stop = s.group(nullptr, "Station stop", {road_x, lift, z});
  stop.set_tag("station");
  stop.add<engine::BoxCollider>(glm::vec3(m.road_width, 6.0f, 8.0f), glm::vec3(0.0f), true);
  stop.add<StationStop>().porter = engine::Ref<game::PoliceMen>(walker);
  return porter;
}

// Two guards inside the depot gate, facing the trucks that come, who salute
// once its doors open.
std::vector<Entity*> guards(Shapes& s, const CityMap& m, const CityAnchors& city) {
  std::vector<Entity*> out;
  if (city.doors.empty()) return out;
  Entity& gate = *city.doors[0]->parent();
  for (float side : {-1.0f, 1.0f}) {
    Entity& g = Figures::figure(s, &gate, side < 0 ? "Guard left" : "Guard right",
                                {side * (m.road_width * 0.5f + 2.2f), 0.0f, 3.0f}, 180.0f,
                                Figures::guard());
    Figures::guard_controller(g);
    g.add<game::move>().Character = engine::Ref<Entity>(g);
    out.push_back(&g);
  }
  return out;
}

}  // namespace

void build_city_people(Shapes& s, const CityMap& m, const CityAnchors& city, Roadside& out) {
  if (city.policeman) officer(s, *city.policeman, m.road_width);
  out.porter = &station(s, m);
  out.guards = guards(s, m, city);
}

}  // namespace scenes
