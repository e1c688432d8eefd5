/*
 * Moves bodies into and out of trigger volumes and onto solid ground, and checks which hooks the
 * scripts on both sides receive, in what order and how many times. The trigger tests mostly share
 * one small scene, where a box is placed inside a volume by hand and journals on both entities
 * record each call as a line of text. Contacts are reported while the world steps, so every change
 * to the scene is followed by steps before the journals are read. The remaining tests build their
 * own scenes for child colliders and for a falling box.
 */
#include <gtest/gtest.h>

#include "tests/support/physics_world.h"

using engine::Body;
using engine::BoxCollider;
using engine::Entity;
using testing_support::ContactJournal;
using testing_support::PhysicsWorld;
using Lines = std::vector<std::string>;

namespace {

// A kinematic box that a test moves by hand, and a trigger volume at the origin.
struct VolumeScene {
  // Filled in while the scene loads. A test that destroys an entity must not use its pointers
  // again once the world has stepped.
  Entity* mover = nullptr;
  Entity* volume = nullptr;
  ContactJournal* mover_log = nullptr;
  ContactJournal* volume_log = nullptr;

  explicit VolumeScene(PhysicsWorld& w) {
    w.load([&](engine::Scene& sc) {
      mover = &sc.create("Mover");
      // The mover's box spans z -6.5 to -5.5 and the volume's -2 to 2, so they start well apart.
      mover->set_local_position({0, 0, -6});
      // Kinematic, so gravity does not carry it away and it stays where a test puts it.
      mover->add<Body>(1000.0f).set_kinematic(true);
      mover->add<BoxCollider>(glm::vec3(1.0f));
      mover_log = &mover->add<ContactJournal>();
      volume = &sc.create("Volume");
      volume->add<BoxCollider>(glm::vec3(4.0f)).set_trigger(true);
      volume_log = &volume->add<ContactJournal>();
    });
  }
};

// The ways an overlap can end: by moving apart, or by disabling, hiding or destroying either side.
enum class Leave {
  kMoveOut,
  kDisableCollider,
  kHideMover,
  kDestroyMover,
  kDisableVolume,
  kHideVolume,
  kDestroyVolume
};

}  // namespace

TEST(Trigger, EntersOnceAndExitsOnceHoweverTheContactEnds) {
  struct Case {
    const char* name;
    Leave how;
  };
  const Case cases[] = {{"moved out", Leave::kMoveOut},
                        {"collider disabled inside", Leave::kDisableCollider},
                        {"mover hidden inside", Leave::kHideMover},
                        {"mover destroyed inside", Leave::kDestroyMover},
                        {"volume disabled", Leave::kDisableVolume},
                        {"volume hidden", Leave::kHideVolume},
                        {"volume destroyed", Leave::kDestroyVolume}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh world for each case, because some of them destroy an entity.
    PhysicsWorld w;
    VolumeScene s(w);
    w.steps(5);
    EXPECT_TRUE(s.volume_log->lines.empty()) << "nothing while outside";

    s.mover->set_position({0, 0, 0});
    // The step that finds the overlap gives an enter and no stay; the stays start with the next
    // step, so four more steps give exactly four.
    w.steps(1);
    EXPECT_EQ(s.volume_log->lines, (Lines{"enter:Mover"}));
    EXPECT_EQ(s.mover_log->lines, (Lines{"enter:Volume"})) << "both entities hear of it";
    w.steps(4);
    EXPECT_EQ(s.volume_log->count("stay:Mover"), 4);

    switch (c.how) {
      case Leave::kMoveOut:
        s.mover->set_position({0, 0, 6});
        break;
      case Leave::kDisableCollider:
        s.mover->get<BoxCollider>()->set_enabled(false);
        break;
      case Leave::kHideMover:
        s.mover->set_shown(false);
        break;
      case Leave::kDestroyMover:
        s.mover->destroy();
        break;
      case Leave::kDisableVolume:
        s.volume->get<BoxCollider>()->set_enabled(false);
        break;
      case Leave::kHideVolume:
        s.volume->set_shown(false);
        break;
      case Leave::kDestroyVolume:
        s.volume->destroy();
        break;
    }
    // More steps than an exit needs, so a repeated exit or a late stay would show up in the
    // journals.
    w.steps(6);
    bool mover_gone = c.how == Leave::kDestroyMover;
    bool volume_gone = c.how == Leave::kDestroyVolume;
    bool mover_deaf = c.how == Leave::kHideMover;  // a hidden entity's scripts hear nothing
    bool volume_deaf = c.how == Leave::kHideVolume;
    // The journal of a destroyed entity is not read, so only the surviving side is checked.
    if (!volume_gone) {
      // changes() leaves out the stays, so the five steps inside count as a single enter here.
      EXPECT_EQ(s.volume_log->changes(),
                (volume_deaf ? Lines{"enter:Mover"} : Lines{"enter:Mover", "exit:Mover"}));
      // A hidden side's journal still ends with a stay, since its exit was not delivered, so its
      // last line is not checked.
      if (!volume_deaf) {
        EXPECT_EQ(s.volume_log->lines.back(), "exit:Mover") << "no stay after";
      }
    }
    if (!mover_gone) {
      EXPECT_EQ(s.mover_log->changes(),
                (mover_deaf ? Lines{"enter:Volume"} : Lines{"enter:Volume", "exit:Volume"}));
      if (!mover_deaf) {
        EXPECT_EQ(s.mover_log->lines.back(), "exit:Volume");
      }
    }

    // Switched back on inside the volume, it enters again, once.
    if (c.how == Leave::kDisableCollider || c.how == Leave::kHideMover ||
        c.how == Leave::kDisableVolume || c.how == Leave::kHideVolume) {
      // All four switches are set whatever the case; those that were already on must not cause an
      // extra enter.
      s.mover->get<BoxCollider>()->set_enabled(true);
      s.mover->set_shown(true);
      s.volume->get<BoxCollider>()->set_enabled(true);
      s.volume->set_shown(true);
      w.steps(3);
      // A side that was hidden gets this second enter without having heard an exit while hidden,
      // so a script cannot count on the two being paired.
      EXPECT_EQ(s.volume_log->count("enter:Mover"), 2);
      EXPECT_EQ(s.mover_log->count("enter:Volume"), 2);
    }
  }
}

TEST(Trigger, DisabledColliderEntersNothingAndADestroyedOneExitsWhileStillReadable) {
  PhysicsWorld w;
  VolumeScene s(w);
  // Switched off before the move, so the boxes overlap for five steps without a contact.
  s.mover->get<BoxCollider>()->set_enabled(false);
  s.mover->set_position({0, 0, 0});
  w.steps(5);
  EXPECT_TRUE(s.volume_log->lines.empty());
  EXPECT_TRUE(s.mover_log->lines.empty());

  // The exit hook of a destroyed entity's contact still sees its name and tag.
  struct TagReader : engine::Behaviour {
    // Written only by the exit hook, so it stays empty if no exit arrives.
    std::string seen;
    void on_trigger_exit(Entity& other) override { seen = other.name() + "/" + other.tag(); }
  };
  auto& reader = s.volume->add<TagReader>();
  w.steps(1);
  s.mover->get<BoxCollider>()->set_enabled(true);
  s.mover->set_tag("Player");
  w.steps(2);
  // The hook takes the other entity by reference, so the mover has to stay readable after
  // destroy() until its exit has been delivered.
  s.mover->destroy();
  w.steps(2);
  EXPECT_EQ(reader.seen, "Mover/Player");
}

// A contact is reported when at least one of the two colliders belongs to a body, its own or a
// parent's. The scene holds an overlapping pair with no body at all, and a truck whose sensor is a
// trigger on a child entity.
TEST(Trigger, NeedsABodyOnOneSideAndReportsAChildTriggerToTheBodyToo) {
  PhysicsWorld w;
  ContactJournal *wall_log = nullptr, *truck_log = nullptr, *sensor_log = nullptr,
                 *zone_log = nullptr;
  Entity* truck = nullptr;
  w.load([&](engine::Scene& sc) {
    // A static trigger over a static wall: no body, no report.
    Entity& wall = sc.create("Wall");
    wall.set_local_position({10, 0, 0});
    wall.add<BoxCollider>(glm::vec3(2.0f));
    wall_log = &wall.add<ContactJournal>();
    Entity& puddle = sc.create("Puddle");
    puddle.set_local_position({10, 0, 0});
    puddle.add<BoxCollider>(glm::vec3(3.0f)).set_trigger(true);
    puddle.add<ContactJournal>();
    Entity& zone = sc.create("Zone");
    zone.add<BoxCollider>(glm::vec3(6.0f)).set_trigger(true);
    zone_log = &zone.add<ContactJournal>();

    truck = &sc.create("Truck");
    truck->set_local_position({0, 0, -20});
    truck->add<Body>(100.0f).set_kinematic(true);
    truck->add<BoxCollider>(glm::vec3(1.0f));
    truck_log = &truck->add<ContactJournal>();
    Entity& sensor = sc.create("Sensor", truck);
    // The sensor's box stays two metres clear of the truck's own, so the two can enter the zone at
    // different times.
    sensor.set_local_position({0, 0, 3});
    sensor.add<BoxCollider>(glm::vec3(1.0f)).set_trigger(true);
    sensor_log = &sensor.add<ContactJournal>();
  });
  w.steps(3);
  EXPECT_TRUE(wall_log->lines.empty());
  EXPECT_TRUE(zone_log->lines.empty());
  EXPECT_TRUE(w.rt.scene().find("Puddle")->get<ContactJournal>()->lines.empty());

  // Only the sensor, three metres ahead of the truck, reaches the zone.
  truck->set_position({0, 0, -4});
  // The zone starts at z -3. The truck's box ends at -3.5 and is still outside, while the sensor
  // spans -1.5 to -0.5 and is inside.
  w.steps(1);
  // Both colliders are triggers, and they still report each other because the sensor belongs to
  // the truck's body.
  EXPECT_EQ(zone_log->lines, (Lines{"enter:Sensor"}));
  EXPECT_EQ(sensor_log->lines, (Lines{"enter:Zone"}));
  EXPECT_EQ(truck_log->lines, (Lines{"enter:Zone"})) << "the body hears of its child's trigger";
  EXPECT_TRUE(wall_log->lines.empty());

  // The truck's own box enters too: the zone now holds two entities.
  truck->set_position({0, 0, -1.5f});
  // The truck's box now spans z -2 to -1 and the sensor 1 to 2, both inside. The zone lists them
  // as two entities, but the truck already had the zone through its sensor and gets no second
  // enter.
  w.steps(1);
  EXPECT_EQ(zone_log->changes(), (Lines{"enter:Sensor", "enter:Truck"}));
  EXPECT_EQ(truck_log->changes(), (Lines{"enter:Zone"})) << "one key, however many of its boxes";
}

TEST(Trigger, AFaultInOneHookIsLoggedAndTheOthersStillRun) {
  struct Throws : engine::Behaviour {
    // The fault must not escape the step, or the test itself would fail.
    void on_trigger_enter(Entity&) override { throw engine::Fault("boom"); }
  };
  PhysicsWorld w;
  VolumeScene s(w);
  s.volume->add<Throws>();
  s.mover->set_position({0, 0, 0});
  w.steps(2);
  // Exactly one after two steps: the fault neither stops the other side's hook nor makes the enter
  // come again.
  EXPECT_EQ(s.mover_log->count("enter:Volume"), 1);
  // The log line names the script, the hook and the entity, followed by the fault's own message.
  EXPECT_TRUE(w.log().contains("Throws.trigger enter on 'Volume': boom"));
}

TEST(Collision, DroppedBoxPassesAVolumeAndLandsOnTheGroundOnce) {
  PhysicsWorld w;
  Entity* box = nullptr;
  ContactJournal *box_log = nullptr, *ground_log = nullptr;
  w.load([&](engine::Scene& sc) {
    Entity& ground = sc.create("Ground");
    ground.set_local_position({0, -0.5f, 0});
    ground.add<BoxCollider>(glm::vec3(50, 1, 50));
    ground_log = &ground.add<ContactJournal>();
    Entity& cloud = sc.create("Cloud");
    cloud.set_local_position({0, 5, 0});
    cloud.add<BoxCollider>(glm::vec3(4, 1, 4)).set_trigger(true);
    box = &sc.create("Box");
    box->set_local_position({0, 10, 0});
    // Not kinematic, unlike the other bodies here, so it falls.
    box->add<Body>(50.0f);
    box->add<BoxCollider>(glm::vec3(1.0f));
    box_log = &box->add<ContactJournal>();
  });
  w.seconds(4);
  EXPECT_NEAR(box->position().y, 0.5f, 0.05f) << "resting on the ground";
  // The trigger lets the box through and the solid ground stops it. Coming to rest must give one
  // hit, with no part and second hit from a bounce.
  EXPECT_EQ(box_log->changes(), (Lines{"enter:Cloud", "exit:Cloud", "hit:Ground"}));
  // The ground has no body of its own and hears of the hit through the box's.
  EXPECT_EQ(ground_log->changes(), (Lines{"hit:Box"}));

  box->set_position({0, 20, 0});  // a script lifts it: the body goes with the entity
  w.steps(2);
  // If the body had kept its old place, the box would be back near 0.5 by now.
  EXPECT_GT(box->position().y, 19.0f);
  EXPECT_EQ(ground_log->changes(), (Lines{"hit:Box", "part:Box"}));
}

TEST(Trigger, AHookThatSwitchesOffTheEnteringColliderGetsItsExitAfterTheNextStep) {
  // A volume that turns off the collider of whatever enters it.
  struct SwitchOff : engine::Behaviour {
    void on_trigger_enter(Entity& other) override {
      // An entity without a box collider is left alone.
      if (auto* c = other.get<BoxCollider>()) c->set_enabled(false);
    }
  };
  PhysicsWorld w;
  VolumeScene s(w);
  s.volume->add<SwitchOff>();
  s.mover->set_position({0, 0, 0});
  // The collider is switched off while this step's enters are being delivered, and the mover still
  // gets its own.
  w.steps(1);
  EXPECT_EQ(s.mover_log->lines, (Lines{"enter:Volume"}));
  EXPECT_FALSE(s.mover->get<BoxCollider>()->enabled());
  w.steps(1);
  EXPECT_EQ(s.mover_log->lines, (Lines{"enter:Volume", "exit:Volume"}));
  EXPECT_EQ(s.volume_log->lines, (Lines{"enter:Mover", "exit:Mover"}));
  w.steps(5);
  // Counts every line, stays included, so nothing more is reported after the exit.
  EXPECT_EQ(s.volume_log->lines.size(), 2u);
}
