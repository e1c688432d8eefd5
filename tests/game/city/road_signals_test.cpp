/*
 * Moves boxes by hand in and out of trigger volumes and checks what the road scripts do on entry
 * and exit: toll arm, vehicle barrier, train signal, gate and checkpoint. The helpers build the
 * parts; a test wires them together inside PhysicsWorld::load, lets the world settle for two
 * steps, then places a mover and reads flags, lamps or markers. Overlaps are noticed while the
 * world steps, so a move has to be followed by steps before anything is checked.
 */
#include <gtest/gtest.h>

#include "engine/anim/anim_controller.h"
#include "engine/audio/audio.h"
#include "engine/audio/sound_source.h"
#include "engine/kit/path_follower.h"
#include "game/ambience/rotate.h"
#include "game/city/barrior_open.h"
#include "game/city/checkpoints.h"
#include "game/city/traffic_control.h"
#include "game/city/traffic_script.h"
#include "game/city/trainsxcript.h"
#include "game/traffic/trafficmode1_barrier.h"
#include "tests/support/physics_world.h"

using engine::AnimController;
using engine::Body;
using engine::BoxCollider;
using engine::Entity;
using testing_support::PhysicsWorld;

namespace {

// Flags must be added under the exact spelling the script uses: the toll takes AnimOn and AnimOff,
// the vehicle barrier Animon and Animoff.
AnimController& barrier_controller(Entity& e, std::initializer_list<const char*> flags) {
  auto& a = e.add<AnimController>();
  a.add_state("Still", std::make_shared<engine::MotionClip>("still", 1.0f));
  for (const char* f : flags) a.add_flag(f);
  return a;
}

// A kinematic box a test moves by hand, tagged as it says.
Entity& mover(engine::Scene& sc, const std::string& name, const std::string& tag, glm::vec3 at) {
  Entity& e = sc.create(name);
  e.set_tag(tag);
  e.set_local_position(at);
  // Kinematic, so gravity and contacts do not shift it and it stays where the test puts it.
  e.add<Body>(1000.0f).set_kinematic(true);
  e.add<BoxCollider>(glm::vec3(1.0f));
  return e;
}

// A box used as a trigger, not as a solid. The size is the full edge length, so the default
// reaches 2 from the centre.
Entity& volume(engine::Scene& sc, const std::string& name, const std::string& tag, glm::vec3 at,
               glm::vec3 size = glm::vec3(4.0f)) {
  Entity& e = sc.create(name);
  e.set_tag(tag);
  e.set_local_position(at);
  e.add<BoxCollider>(size, glm::vec3(0.0f), true);
  return e;
}

// Moves in one jump, without touching anything between the two places, then steps twice so that
// the entry or exit has been handled when the caller checks.
void put(Entity& e, glm::vec3 at, PhysicsWorld& w) {
  e.set_position(at);
  w.steps(2);
}

const glm::vec3 kInside{0, 0, 0};
// Far outside the largest volume here, which reaches 3 from its centre.
const glm::vec3 kAway{0, 0, 30};

}  // namespace

TEST(TrafficScript, EachVehicleOpensTheTollAndTheFirstToLeaveClosesIt) {
  PhysicsWorld w;
  Entity *a = nullptr, *b = nullptr;
  AnimController* arm = nullptr;
  w.load([&](engine::Scene& sc) {
    // The cars carry the script but are given no reference to the arm, which sits two levels below
    // the zone tagged "stop". Keep that nesting and the tag when changing the scene.
    Entity& zone = volume(sc, "TollZone", "stop", kInside, glm::vec3(6.0f));
    Entity& holder = sc.create("Holder", &zone);
    arm = &barrier_controller(sc.create("Barrier", &holder), {"AnimOn", "AnimOff"});
    a = &mover(sc, "CarA", "Untagged", kAway);
    a->add<game::trafficScript>();
    b = &mover(sc, "CarB", "Untagged", kAway + glm::vec3(5, 0, 0));
    b->add<game::trafficScript>();
  });
  w.steps(2);
  EXPECT_FALSE(arm->flag("AnimOn"));
  put(*a, {-1, 0, 0}, w);
  EXPECT_TRUE(arm->flag("AnimOn"));
  EXPECT_FALSE(arm->flag("AnimOff"));
  EXPECT_TRUE(a->get<game::trafficScript>()->coins);
  // At -1 and 1.5, boxes of edge 1 both fit in the zone without overlapping each other.
  put(*b, {1.5f, 0, 0}, w);
  put(*a, kAway, w);
  EXPECT_FALSE(arm->flag("AnimOn")) << "the first to leave closes it, though B still waits";
  EXPECT_TRUE(arm->flag("AnimOff"));
  EXPECT_FALSE(a->get<game::trafficScript>()->coins);
  // coins belongs to the vehicle and lasts for its stay. B's is still set, so B does not open the
  // arm again after A has closed it; A's was cleared on leaving, so its next entry counts as new.
  EXPECT_TRUE(b->get<game::trafficScript>()->coins) << "B opened it once for its stay";
  put(*a, {-1, 0, 0}, w);
  EXPECT_TRUE(arm->flag("AnimOn")) << "a new stay opens it again";
}

// Entry and exit follow different rules: the van does not set Animon on entering, yet sets Animoff
// on leaving. Neither flag is cleared afterwards, so once the car has come and gone both are true
// together. The post needs its own Body because the car's entry raises that body's drag to 2.
TEST(TRAFFICMODE1, ACarHoldsTheBarrierBodyAndItsFlagsAreNeverReset) {
  PhysicsWorld w;
  Entity *car = nullptr, *van = nullptr, *post = nullptr;
  AnimController* arm = nullptr;
  w.load([&](engine::Scene& sc) {
    post = &volume(sc, "VehicleBarrier", "Untagged", kInside);
    post->add<Body>(10.0f).set_kinematic(true);
    Entity& b = sc.create("Arm");
    arm = &barrier_controller(b, {"Animon", "Animoff"});
    post->add<game::TRAFFICMODE1>().bariiers = &b;
    car = &mover(sc, "Car", "Car", kAway);
    van = &mover(sc, "Van", "Van", kAway + glm::vec3(5, 0, 0));
  });
  w.steps(2);
  put(*van, kInside, w);
  EXPECT_FALSE(arm->flag("Animon")) << "only a car raises it";
  put(*van, kAway, w);
  EXPECT_TRUE(arm->flag("Animoff")) << "anything leaving lowers it";
  put(*car, kInside, w);
  EXPECT_TRUE(arm->flag("Animon"));
  EXPECT_FLOAT_EQ(post->get<Body>()->drag(), 2.0f);
  put(*car, kAway, w);
  EXPECT_TRUE(arm->flag("Animon")) << "never set back";
  EXPECT_TRUE(arm->flag("Animoff"));
}

TEST(Trainsxcript, StopsAtOnceAndGoesTwelveSecondsAfterTheFirstTrigger) {
  PhysicsWorld w;
  Entity *train = nullptr, *red = nullptr, *green = nullptr;
  std::vector<Entity*> lamps;
  w.load([&](engine::Scene& sc) {
    // The train carries the script here; the volumes stand along the track.
    train = &mover(sc, "Train", "Untagged", {0, 0, -50});
    auto& s = train->add<game::trainsxcript>();
    red = &sc.create("Red");
    green = &sc.create("Green");
    // Red is hidden at the start so that passing the untagged volume can be seen to leave it
    // hidden.
    red->set_shown(false);
    s.trafficlightred = red;
    s.trafficlightgreen = green;
    for (int i = 0; i < 6; ++i) {
      lamps.push_back(&sc.create("Lamp" + std::to_string(i)));
      s.trafficlights.push_back(lamps.back());
    }
    volume(sc, "Lights", "lights", {0, 0, -20});
    volume(sc, "Lights1", "lights1", {0, 0, 20});
    volume(sc, "Other", "Untagged", {0, 0, 0});
  });
  // Even lamps go with red and odd lamps with green, so exactly one half of the six is shown in
  // either state.
  auto stop_shown = [&](bool stop) {
    EXPECT_EQ(red->shown(), stop);
    EXPECT_EQ(green->shown(), !stop);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(lamps[i]->shown(), stop == (i % 2 == 0)) << i;
  };
  w.steps(2);
  auto go_to = [&](float z) {
    train->set_position({0, 0, z});
    w.steps(1);
  };
  // The train jumps from -50 to 0 and so skips the volume at -20, leaving both signal volumes
  // untriggered.
  go_to(0);
  EXPECT_FALSE(red->shown()) << "an untagged volume does nothing";
  go_to(-20);
  stop_shown(true);
  w.seconds(4);
  go_to(20);  // the second trigger, 4 s later
  stop_shown(true);
  // With the 4 seconds before it this makes just over 12 since the first trigger but only about 8
  // since the second, so the first routine alone has switched to green. The 5 seconds that follow
  // take the second routine past its own 12.
  w.seconds(8.1);
  stop_shown(false);  // 12 s after the first
  w.seconds(5);
  stop_shown(false);  // the second routine ends on green too
}

TEST(BarriorOpen, OpensForTheTruckItsTrailerOrAnythingOnThePlayerLayer) {
  struct Case {
    const char* what;
    const char* tag;
    int layer;
    bool opens;
  };
  // The layer row uses a tag that opens nothing, so the layer alone must open the gate.
  const Case cases[] = {{"tag Player", "Player", 0, true},
                        {"tag Trailer", "Trailer", 0, true},
                        {"layer Player", "Crate", engine::Layers::kPlayer, true},
                        {"anything else", "Car", 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PhysicsWorld w;
    Entity* thing = nullptr;
    AnimController* gate = nullptr;
    w.load([&](engine::Scene& sc) {
      Entity& v = volume(sc, "GateVolume", "Untagged", kInside);
      gate = &barrier_controller(sc.create("Gate"), {"open"});
      v.add<game::BarriorOpen>().door = gate;
      thing = &mover(sc, "Thing", c.tag, kAway);
      thing->set_layer(c.layer);
    });
    w.steps(2);
    put(*thing, kInside, w);
    EXPECT_EQ(gate->flag("open"), c.opens);
    put(*thing, kAway, w);
    EXPECT_FALSE(gate->flag("open"));
  }
}

TEST(Checkpoints, SwitchesItsMarkerAndSoundsOnce) {
  PhysicsWorld w;
  Entity *truck = nullptr, *gate = nullptr;
  engine::SoundSource* sound = nullptr;
  w.load([&](engine::Scene& sc) {
    gate = &volume(sc, "Checkpoint", "Untagged", kInside);
    // Creation order fixes the child indices: Before is child 0, hidden on passing, and After is
    // child 1, shown on passing.
    sc.create("Before", gate);
    sc.create("After", gate).set_shown(false);
    sound = &gate->add<engine::SoundSource>();
    gate->add<game::checkpoints>().checkpointsounds = sound;
    truck = &mover(sc, "Truck", "Player", kAway);
  });
  w.steps(2);
  put(*truck, kInside, w);
  EXPECT_FALSE(gate->child(0).shown_self());
  EXPECT_TRUE(gate->child(1).shown_self());
  EXPECT_FALSE(gate->get<BoxCollider>()->enabled()) << "it reacts once";
  put(*truck, kAway, w);
  // Shown again by hand, so that a second reaction would be visible as the marker disappearing.
  gate->child(0).set_shown(true);
  put(*truck, kInside, w);
  EXPECT_TRUE(gate->child(0).shown_self()) << "passed again: nothing happens";
}
