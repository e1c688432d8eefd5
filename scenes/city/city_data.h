#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace scenes {

struct Layout;

// A place and the way it faces: a compass heading in degrees, 0 along +Z, 90 along +X.
struct CitySpot {
  glm::vec2 at{0.0f};
  float heading = 0.0f;
};

// The city as scenes/data/city_map.json lays it out: a grid of avenues (x)
// and streets (z) inside a square ring road, a rail line across it, the
// harbour's water on the east, and the sites the missions use.
struct CityMap {
  struct Site {
    std::string name, kind;
    CitySpot spot;
    glm::vec2 before{0.0f};  // gates: the side the trucks come from
  };
  struct Bay {
    CitySpot spot;
    glm::vec2 entry{0.0f};
  };
  // A named quarter of the city, a rectangle [from, to] on the ground.
  struct District {
    std::string name;
    glm::vec2 from{0.0f}, to{0.0f};
    std::string style;     // what its blocks are built as: "harbour", "downtown" ...
    std::string landmark;  // the kind of the landmark seen from far away
    glm::vec2 landmark_at{0.0f};
    bool contains(glm::vec2 p) const {
      return p.x >= from.x && p.x <= to.x && p.y >= from.y && p.y <= to.y;
    }
    glm::vec2 centre() const { return (from + to) * 0.5f; }
  };
  struct Lot {
    std::string name;
    glm::vec2 road{0.0f}, side{0.0f}, at{0.0f}, size{0.0f};
    std::vector<Bay> bays;
  };

  glm::vec2 ground_from{0.0f}, ground_to{0.0f};
  std::string ground_material;
  float road_width = 14.0f;
  float sidewalk = 8.0f;
  float ring = 700.0f;
  std::vector<float> avenues, streets;  // the ring's two lines are added to each
  float rail_z = 0.0f;
  glm::vec2 rail_span{0.0f};
  glm::vec2 water_from{0.0f}, water_to{0.0f};
  std::vector<District> districts;
  std::vector<std::string> avenue_names, street_names;  // west to east, south to north
  std::string ring_name;
  std::vector<glm::vec2> traffic_lights;  // junctions whose traffic goes by lights
  int building_seed = 1;
  int buildings_per_side = 2;
  float min_height = 8.0f, max_height = 40.0f;
  std::vector<std::string> building_materials;
  float lamps_every = 45.0f, trees_every = 36.0f;
  std::vector<Site> sites;
  std::vector<Lot> lots;

  static constexpr const char* kFile = "city_map.json";
  static const std::vector<std::string>& styles();
  static const std::vector<std::string>& landmarks();
  static const CityMap& game();
  static CityMap read(const std::string& file);
  // Reads the game's map on the calling thread (a worker) and leaves the copy
  // for game() to take, so its first call reads nothing; never waits for game().
  static std::shared_ptr<const CityMap> read_ahead();

  // Road lines across x (avenues and the ring) and across z (streets and the ring), sorted.
  std::vector<float> x_lines() const;
  std::vector<float> z_lines() const;
  const Site& site(const std::string& kind) const;  // the first of a kind; a fault if none
  // The site of a kind nearest a point; nullptr when the map has none.
  const Site* nearest(const std::string& kind, glm::vec2 at) const;
  // The district holding `p` (the first listed where two share an edge); null outside them all.
  const District* district_at(glm::vec2 p) const;
};

// One mission of scenes/data/city_missions.json.
struct CityMission {
  struct Volume {
    std::string tag;
    CitySpot spot;
    glm::vec3 size{14, 6, 4};
    bool barrier = false;   // a toll zone: carries the barrier arm
    bool has_wall = false;  // a "Collider" volume: the wall it raises
    glm::vec2 wall_at{0.0f};
    glm::vec3 wall_size{0.0f};
  };
  // What the garage menu's job briefing tells of the mission, as its record
  // states it: the districts it runs from and to, the places, the load, each
  // stop on the way (or, for a parking task, how to park) and a tip.
  struct Brief {
    std::string from, to, pickup, delivery, load, place, stops, tip;
  };
  struct Prop {
    std::string kind;  // "parked_truck" or "dock"
    CitySpot spot;
  };
  std::string name;
  int reward = 0;  // the game's own table (ControlButton::reward_of), not the file's
  bool parking = false;
  std::string trailer;        // the load on its trailer
  float trailer_mass = 0.0f;  // kg, trailer and load
  float traffic = 1.0f;       // the share of the city's traffic that runs with it
  CitySpot truck, trailer_spot, start, end;
  std::vector<glm::vec2> route;  // the way the autopilot drives it, hitching point included
  std::vector<Volume> volumes;
  std::vector<Prop> props;  // a parking task's parked trucks and loading dock
  Brief brief;

  // The first volume with the tag; nullptr when it has none.
  const Volume* volume(const std::string& tag) const;
};

struct CityMissions {
  struct Prop {
    std::string kind;
    CitySpot spot;
  };
  std::vector<CityMission> missions;
  std::vector<Prop> carts;
  std::vector<CitySpot> map_signs;

  static constexpr const char* kFile = "city_missions.json";
  static constexpr size_t kCount = 30;
  static const CityMissions& game();
  static CityMissions read(const std::string& file);
  static void read_ahead();  // as the map's
  static CityMissions from(const Layout& layout);
};

}  // namespace scenes
