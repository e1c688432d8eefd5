#include <gtest/gtest.h>
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"

#include <cstdio>
#include <set>

#include "engine/audio/audio.h"
#include "engine/audio/sound_source.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/kit/minimap.h"
#include "engine/kit/rig_shape.h"
#include "engine/kit/vehicle_camera.h"
#include "engine/physics/body.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/store/store.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/career/attacher.h"
#include "game/career/player.h"
#include "game/career/vehicle_selection.h"
#include "tests/scenes/gameplay_world.h"

using engine::Entity;
using testing_support::GameplayWorld;

namespace {

float ground_distance(glm::vec3 a, glm::vec3 b) {
  return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

float yaw_gap(const Entity& a, const Entity& b) {
  float d = std::fmod(std::fabs(a.euler().y - b.euler().y), 360.0f);
  return std::min(d, 360.0f - d);
}

}  // namespace

TEST(GamePlay, OpensOnTheChosenLevelWithTruckAndTrailerOnItsMarkers) {
  for (int level : {0, 4, 9}) {
    SCOPED_TRACE(level);
    GameplayWorld w;
    w.play(level);
    w.frames(1);
    EXPECT_EQ(w.text("LevelsNo"), std::to_string(level + 1)) << "from the first frame";
    std::string p = w.prefix();
    EXPECT_LT(ground_distance(w.truck().position(), w.get(p + "TruckStart").position()), 0.05f);
    EXPECT_LT(
        ground_distance(w.get("SemiTrailer").position(), w.get(p + "TrailerStart").position()),
        0.05f);
    EXPECT_LT(yaw_gap(w.truck(), w.get(p + "TruckStart")), 0.5f);
    EXPECT_LT(yaw_gap(w.get("SemiTrailer"), w.get(p + "TrailerStart")), 0.5f);
    for (int other = 1; other <= 10; ++other)
      EXPECT_EQ(w.shown("Level" + std::to_string(other)), other == level + 1) << other;
    // Only this level's load rides on the trailer.
    int loads = 0;
    for (Entity* c : w.get("SemiTrailer").children())
      if (c->name().rfind("Cargo", 0) == 0 && c->shown()) ++loads;
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(w.shown(p + "Approach"));
    EXPECT_FALSE(w.shown(p + "Delivery"));
    EXPECT_TRUE(w.shown("TrailerMarker"));
    EXPECT_EQ(w.get<engine::Minimap>("Minimap routes").destination(), &w.get("SemiTrailer"));
    EXPECT_TRUE(w.get<engine::SoundSource>("Ambience").is_playing());
    EXPECT_TRUE(w.log().lines().empty()) << w.log().lines().front();
  }
}

// The truck in play is the showroom's choice when it is owned (else the
// first), wearing the showroom's hood when that is owned; the others are put away.
TEST(GamePlay, TheShowroomsOwnedTruckAndHoodAreDriven) {
  struct Case {
    int shown_truck;
    bool truck_owned;
    int shown_hood;
    bool hood_owned;
    int driven;
    int worn;  // -1: its own bonnet
  };
  for (Case c :
       {Case{0, true, 0, false, 0, -1}, Case{2, true, 1, true, 2, 1}, Case{2, false, 1, true, 0, 1},
        Case{3, true, 3, false, 3, -1}, Case{1, true, 0, true, 1, 0}}) {
    SCOPED_TRACE(testing::Message() << "truck " << c.shown_truck << ", hood " << c.shown_hood);
    GameplayWorld w;
    game::VehicleSelection::_index = c.shown_truck;
    game::VehicleSelection::hoodindex = c.shown_hood;
    if (c.truck_owned) w.store->set_int("Vehicle" + std::to_string(c.shown_truck), 1);
    if (c.hood_owned) w.store->set_int("hood" + std::to_string(c.shown_hood), 1);
    w.play(0);
    w.frames(2);
    auto& trucks = w.manager().Trucks;
    ASSERT_EQ(trucks.count(), 4) << "one for each truck of the showroom";
    EXPECT_EQ(w.manager().SemiTruck.get(), trucks[c.driven].get());
    EXPECT_EQ(&w.truck(), trucks[c.driven].get()) << "the HUD's truck is the one in play";
    for (int t = 0; t < trucks.count(); ++t) EXPECT_EQ(trucks[t]->shown(), t == c.driven) << t;
    Entity& body = *w.truck().find_child("Body");
    for (int h = 0; h < 4; ++h)
      EXPECT_EQ(body.find_child("HoodSlot" + std::to_string(h + 1))->shown(), h == c.worn) << h;
    if (Entity* own = body.find_child("Hood")) {
      EXPECT_EQ(own->shown(), c.worn < 0);
    }
    // The level's paint still goes on the truck in play (level 1: the first livery).
    auto& player = w.get<game::Player>("SemiTruck");
    EXPECT_EQ(player.targetMaterial->texture(), player.textures[0]);
  }
}

TEST(GamePlay, HitchingSwitchesToTheDeliveryPhaseOnTheFrameOfTheHitch) {
  GameplayWorld w;
  w.play(0);
  w.frames(1);
  auto& camera = w.get<engine::VehicleCamera>("VehicleCamera");
  float distance = camera.distance, height = camera.height;
  ASSERT_TRUE(w.hitch()) << "the truck drove into the bay and the coupling took it";
  std::string p = w.prefix();
  EXPECT_EQ(w.get<engine::Minimap>("Minimap routes").destination(), &w.get(p + "ParkingPoint"));
  EXPECT_EQ(camera.distance, 11.0f);
  EXPECT_EQ(camera.height, 5.0f);
  EXPECT_NE(distance, 11.0f) << "untouched before the hitch";
  EXPECT_NE(height, 5.0f);
  EXPECT_FALSE(w.shown(p + "Approach"));
  EXPECT_FALSE(w.shown("TrailerMarker"));
  EXPECT_TRUE(w.shown(p + "Delivery"));
  EXPECT_TRUE(w.shown(p + "Finish")) << "the finish exists only now";
  // The driver is told: a sound and a short message.
  EXPECT_TRUE(w.shown("AttachedMessage"));
  EXPECT_EQ(w.get("AttachedMessage").find_child("Text")->get<engine::Label>()->text,
            "TRAILER ATTACHED");
  bool heard = false;
  for (const auto& s : w.rt.service<engine::Audio>().playing()) heard = heard || s.clip == "hitch";
  EXPECT_TRUE(heard);
  EXPECT_FALSE(w.shown("LandingGear"));
  EXPECT_FALSE(w.shown("AttachHelper"));
  // The coupled truck stands where the attach marker put it, in line ahead of the trailer.
  EXPECT_LT(ground_distance(w.truck().position(), w.get("AttachHelper").position()), 0.3f);

  w.seconds(2.1);
  EXPECT_FALSE(w.shown("AttachedMessage")) << "gone after a couple of seconds";

  // The phases follow the hitch flag: letting go brings the approach back.
  w.trailer().uncouple();
  w.frames(1);
  EXPECT_TRUE(w.shown(p + "Approach"));
  EXPECT_TRUE(w.shown("TrailerMarker"));
  EXPECT_FALSE(w.shown(p + "Delivery"));
  EXPECT_EQ(w.get<engine::Minimap>("Minimap routes").destination(), &w.get("SemiTrailer"));
}

TEST(GamePlay, TheFinishSavesProgressAndCashAtOnceAndShowsTheResultTwoSecondsLater) {
  struct Case {
    int level;
    int saved_done, saved_cash;
    int done_after, cash_after;
    bool next_shown;
  };
  for (Case c : {Case{0, 0, 0, 1, 1000, true},         // first finish, no save
                 Case{0, 5, 700, 5, 1700, true},       // a replay pays again, progress stays
                 Case{9, 9, 100, 10, 5600, false}}) {  // the last level: no next
    SCOPED_TRACE(c.level);
    GameplayWorld w;
    if (c.saved_done) w.store->set_int("semitruck", c.saved_done);
    if (c.saved_cash) w.store->set_int("TotalCash", c.saved_cash);
    w.play(c.level);
    ASSERT_TRUE(w.drive_to_finish());
    EXPECT_EQ(w.store->get_int("semitruck"), c.done_after);
    EXPECT_EQ(w.store->get_int("TotalCash"), c.cash_after);
    EXPECT_EQ(w.text("LevelReward"), std::to_string(w.layout().reward));
    EXPECT_FALSE(w.shown("ControlButtons"));
    EXPECT_FALSE(w.shown("Minimap"));
    EXPECT_FALSE(w.shown("DriveControls"));
    EXPECT_TRUE(w.get<engine::SoundSource>("Ambience").muted());
    EXPECT_EQ(w.get<engine::Body>("SemiTruck").drag(), 10.0f);

    // The two seconds before the panel show the delivery.
    w.frames(2);
    EXPECT_TRUE(w.shown("DeliveredBanner"));
    bool hiss = false;
    for (const auto& p : w.rt.service<engine::Audio>().playing())
      hiss = hiss || p.clip == "air_brake";
    EXPECT_TRUE(hiss);
    w.seconds(1.9 - 2.0 / 60);
    EXPECT_FALSE(w.shown("CompletePanel"));
    EXPECT_EQ(w.text("TotalReward"), "");
    w.seconds(0.2);
    EXPECT_TRUE(w.shown("CompletePanel"));
    EXPECT_EQ(w.text("TotalReward"), std::to_string(c.cash_after));
    EXPECT_EQ(w.shown("NextButton"), c.next_shown);
    EXPECT_FALSE(w.shown("DeliveredBanner")) << "the panel takes over";
    w.seconds(2);
    EXPECT_LT(std::fabs(w.vehicle().speed()), 0.2f) << "the truck has stopped";
    EXPECT_EQ(w.store->get_int("TotalCash"), c.cash_after) << "paid once";
  }
}

TEST(GamePlay, NextOpensTheFollowingLevelAtOnceAndAfterTheTenthGoesHome) {
  GameplayWorld w;
  w.play(0);
  ASSERT_TRUE(w.drive_to_finish());
  w.seconds(2.1);
  w.tap("NextButton");
  EXPECT_EQ(w.scene(), "GamePlay");
  EXPECT_EQ(w.level(), 1);
  EXPECT_EQ(w.curtain_panels_shown(), 0) << "no curtain for the next level";
  w.frames(1);
  EXPECT_EQ(w.text("LevelsNo"), "2");

  // Next from the tenth level (its button is hidden; the handler still knows
  // the way): the main menu, at the end of that frame.
  game::Level_Selection::SemiTruck = 9;
  w.in_frame([&] { w.manager().NextBtn(); });
  EXPECT_EQ(w.scene(), "MainMenu");
  EXPECT_EQ(w.level(), 10) << "until the level list chooses again";
}

TEST(GamePlay, PauseHoldsTheGameAndRestartReloadsTheLevelSilentUntilItStarts) {
  GameplayWorld w;
  w.play(3);
  w.seconds(1);
  auto& audio = w.rt.service<engine::Audio>();
  w.tap("PauseButton");
  EXPECT_TRUE(w.shown("PausePanel"));
  EXPECT_EQ(w.rt.clock().time_scale(), 0.0f);
  EXPECT_EQ(audio.master_volume(), 0.0f);
  double t = w.rt.clock().time();
  w.seconds(1);
  EXPECT_EQ(w.rt.clock().time(), t) << "game time stands still";
  // Escape continues, like the continue button.
  w.rt.service<engine::Input>().press_key(engine::Key::Escape);
  w.frames(1);
  w.rt.service<engine::Input>().release_key(engine::Key::Escape);
  w.frames(1);
  EXPECT_FALSE(w.shown("PausePanel"));
  EXPECT_EQ(w.rt.clock().time_scale(), 1.0f);
  EXPECT_EQ(audio.master_volume(), 1.0f);

  w.tap("PauseButton");
  int loads = 0;
  float volume_at_load = -1.0f;
  w.rt.on_scene_loaded = [&](const std::string& name) {
    loads += name == "GamePlay";
    volume_at_load = audio.master_volume();
  };
  w.tap("RestartButton");
  EXPECT_EQ(w.curtain_panels_shown(), 1);
  EXPECT_EQ(w.rt.clock().time_scale(), 1.0f) << "the curtain resumes game time";
  w.seconds(2.4);
  EXPECT_EQ(loads, 0);
  EXPECT_EQ(audio.master_volume(), 0.0f);
  for (int f = 0; f < 10 && loads == 0; ++f) w.frames(1);
  ASSERT_EQ(loads, 1) << "reloaded";
  EXPECT_EQ(volume_at_load, 0.0f) << "silent until the level starts";
  // The reloaded level's first frame has run: it started.
  EXPECT_EQ(audio.master_volume(), 1.0f);
  EXPECT_EQ(w.text("LevelsNo"), "4") << "the same level";
  EXPECT_FALSE(w.shown("PausePanel"));
}

TEST(GamePlay, HomeGoesToTheMainMenuBehindTheCurtain) {
  GameplayWorld w;
  w.play(2);
  w.seconds(0.5);
  w.tap("PauseButton");
  w.tap("HomeButton");
  EXPECT_EQ(w.curtain_panels_shown(), 1);
  w.seconds(2.4);
  EXPECT_EQ(w.scene(), "GamePlay");
  w.seconds(0.15);
  EXPECT_EQ(w.scene(), "MainMenu");
}

TEST(GamePlay, TheControlModeButtonCyclesTouchButtonsTiltAndWheel) {
  GameplayWorld w;
  w.play(0);
  w.frames(1);
  using M = engine::InputMode;
  struct Step {
    M mode;
    const char* caption;
    const char* steering;  // the control on screen
  };
  for (Step s :
       {Step{M::kButtons, "BUTTONS", "SteerButtons"}, Step{M::kTilt, "TILT", "TiltHint"},
        Step{M::kWheel, "WHEEL", "SteeringWheel"}, Step{M::kButtons, "BUTTONS", "SteerButtons"}}) {
    SCOPED_TRACE(s.caption);
    w.tap("ControlModeButton");
    EXPECT_EQ(w.vehicle().input_mode(), s.mode);
    EXPECT_EQ(w.get("ControlModeButton").find_child("Text")->get<engine::Label>()->text, s.caption);
    for (const char* control : {"SteerButtons", "TiltHint", "SteeringWheel"})
      EXPECT_EQ(w.shown(control), std::string(control) == s.steering) << control;
  }
  EXPECT_EQ(w.manager().clickcounter, 1);
}

TEST(GamePlay, PaintFollowsTheLevelAndTwoLevelsPickAtRandom) {
  const int fixed[10] = {0, 1, 2, 0, -1, 0, -1, 1, 2, 0};  // -1: at random
  std::map<int, std::set<const engine::Texture*>> seen;
  for (int seed = 1; seed <= 6; ++seed)
    for (int level = 0; level < 10; ++level) {
      if (seed > 1 && fixed[level] >= 0) continue;
      SCOPED_TRACE(level);
      GameplayWorld w;
      w.rt.random().seed(static_cast<uint64_t>(seed));
      w.play(level);
      w.frames(1);
      auto& player = w.get<game::Player>("SemiTruck");
      const engine::Material& paint = *player.targetMaterial;
      ASSERT_TRUE(paint.texture());
      EXPECT_EQ(paint.emission_texture(), paint.texture());
      if (fixed[level] >= 0) {
        EXPECT_EQ(paint.texture(), player.textures[fixed[level]]);
        EXPECT_FALSE(paint.emission()) << "the fixed paints leave the emission off";
      } else {
        EXPECT_TRUE(paint.emission());
        seen[level].insert(paint.texture().get());
      }
    }
  EXPECT_GT(seen[4].size(), 1u) << "level 5 is painted differently from one opening to another";
  EXPECT_GT(seen[6].size(), 1u);
}

TEST(GamePlay, DeviceMemoryChoosesQualityAndHowFarTheCameraSees) {
  struct Case {
    int memory;
    int quality;  // -1: left as the device started
    float far_clip;
  };
  for (Case c : {Case{6001, 5, 450}, Case{5500, -1, 0}, Case{5000, -1, 0}, Case{4999, 0, 200},
                 Case{2051, 0, 200}, Case{2050, -1, 0}, Case{2049, 0, 180}}) {
    SCOPED_TRACE(c.memory);
    GameplayWorld w;
    auto& device = w.rt.service<engine::Device>();
    device.set_memory_override(c.memory);
    int quality = device.quality();
    w.play(0);
    auto& camera = w.get<engine::Camera>("MainCamera");
    float far_clip = camera.far_clip();
    w.frames(1);
    EXPECT_EQ(device.quality(), c.quality < 0 ? quality : c.quality);
    EXPECT_EQ(camera.far_clip(), c.quality < 0 ? far_clip : c.far_clip);
    EXPECT_EQ(device.target_frame_rate(), 60);
  }
}

TEST(GamePlay, IndicatorButtonsTintTheirPicturesAndTheHoodViewShowsTheMirrors) {
  GameplayWorld w;
  w.play(0);
  w.frames(1);
  const glm::vec4 white{1, 1, 1, 1}, green{0, 1, 0, 1};
  auto& left = *w.manager().LeftIndicatorImg;
  auto& right = *w.manager().RightIndicatorImg;
  struct Step {
    const char* button;
    engine::Indicator state;
    glm::vec4 left, right;
  };
  for (Step s : {Step{"LeftIndicator", engine::Indicator::kLeft, green, white},
                 Step{"RightIndicator", engine::Indicator::kRight, white, green},
                 Step{"RightIndicator", engine::Indicator::kOff, white, white},
                 Step{"LeftIndicator", engine::Indicator::kLeft, green, white},
                 Step{"HazardButton", engine::Indicator::kHazard, green, white}}) {
    SCOPED_TRACE(s.button);
    w.tap(s.button);
    EXPECT_EQ(w.vehicle().indicator(), s.state);
    EXPECT_EQ(left.colour, s.left);
    EXPECT_EQ(right.colour, s.right);
  }

  auto& camera = w.get<engine::VehicleCamera>("VehicleCamera");
  EXPECT_FALSE(w.shown("LeftMirrorCamera"));
  w.tap("CameraButton");
  ASSERT_EQ(camera.view(), engine::CameraView::kHood);
  EXPECT_TRUE(w.shown("LeftMirrorCamera"));
  EXPECT_TRUE(w.shown("RightMirrorCamera"));
  // The mirrors stand either side at one height and cover no control, on
  // either kind of screen.
  glm::vec4 lv = w.get<engine::Camera>("LeftMirrorCamera").viewport;
  glm::vec4 rv = w.get<engine::Camera>("RightMirrorCamera").viewport;
  EXPECT_EQ(lv.y, rv.y);
  EXPECT_NEAR(lv.x, 1.0f - rv.x - rv.z, 1e-5f);
  for (glm::vec2 screen : {glm::vec2(1280, 720), glm::vec2(720, 1280)}) {
    w.rt.service<engine::Canvas>().set_screen_size(screen);
    w.frames(1);
    std::vector<engine::Button*> buttons;
    for (engine::Entity* root : w.rt.service<engine::Canvas>().roots())
      root->collect_in_children<engine::Button>(buttons);
    for (glm::vec4 v : {lv, rv}) {
      engine::ScreenRect m{glm::vec2(v.x, v.y) * screen, glm::vec2(v.x + v.z, v.y + v.w) * screen};
      for (engine::Button* b : buttons) {
        if (!b->entity().shown()) continue;
        engine::ScreenRect r = b->entity().get<engine::Rect>()->screen_rect();
        bool apart =
            r.max.x <= m.min.x || r.min.x >= m.max.x || r.max.y <= m.min.y || r.min.y >= m.max.y;
        EXPECT_TRUE(apart) << b->entity().name() << " at " << screen.x << "x" << screen.y;
      }
    }
  }
  w.tap("CameraButton");
  EXPECT_FALSE(w.shown("LeftMirrorCamera"));
  EXPECT_FALSE(w.shown("RightMirrorCamera"));
}

TEST(GamePlay, WithoutBackgroundClipsTheLevelPlaysSilently) {
  GameplayWorld w;
  w.play(0);
  w.manager().soundClips.clear();  // before the level's first frame
  w.seconds(1);
  EXPECT_FALSE(w.get<engine::SoundSource>("Ambience").is_playing());
  EXPECT_TRUE(w.log().lines().empty()) << w.log().lines().front();
}

// The career's ten levels one after another on one save, each driven from its
// start to its reward and moved on by the next button.
TEST(GamePlay, EveryLevelIsDrivenToItsRewardAndTheNextOneOpens) {
  GameplayWorld w;
  w.play(0);
  int cash = 0;
  for (int level = 0; level < 10; ++level) {
    SCOPED_TRACE(level);
    ASSERT_EQ(w.level(), level);
    ASSERT_TRUE(w.drive_to_finish());
    cash += w.layout().reward;
    EXPECT_EQ(w.store->get_int("semitruck"), level + 1);
    EXPECT_EQ(w.store->get_int("TotalCash"), cash);
    w.seconds(2.1);
    ASSERT_TRUE(w.shown("CompletePanel"));
    if (level < 9) w.tap("NextButton");
  }
  EXPECT_FALSE(w.shown("NextButton"));
  EXPECT_TRUE(w.log().lines().empty()) << w.log().lines().front();
}

// Every level leads the truck round in front of its trailer; the autopilot
// backs it under the nose, and the hitching volume's nudge stays small.
TEST(GamePlay, EveryTrailerIsHitchedBackingUnderItsNoseWithASmallCorrection) {
  for (int level = 0; level < 10; ++level) {
    SCOPED_TRACE(level);
    GameplayWorld w;
    w.play(level);
    bool backed = false;
    ASSERT_TRUE(w.hitch([&] { backed = backed || w.vehicle().speed() < -0.5f; }));
    EXPECT_TRUE(backed) << "it backed in";
    auto& bay = w.get<game::Attacher>("HitchBay");
    std::printf("level %d: hitch correction %.2f m, %.1f degrees\n", level + 1, bay.lastShift,
                bay.lastTurn);
    EXPECT_LE(bay.lastShift, 1.0f);
    EXPECT_LE(bay.lastTurn, 15.0f);
    EXPECT_LT(yaw_gap(w.truck(), w.get("SemiTrailer")), 15.0f) << "in line, facing away";
  }
}

// The hitching volume answers only to the player's truck, and only nudges
// it: a truck within a metre and 15 degrees of the coupled pose is put there
// (the trailer held still for the moment); one further off, turned across or
// nose first is left alone, as is any truck once the trailer is hitched.
TEST(GamePlay, TheHitchBayNudgesOnlyAPlayersTruckThatIsNearlyThere) {
  struct Case {
    const char* what;
    float back;   // metres ahead of the coupled spot, along the trailer
    float side;   // metres to its side
    float turn;   // degrees off its heading
    bool player;  // else the yard's parked truck drives in
    bool snaps;
  };
  const Case cases[] = {
      {"nearly there", 0.7f, 0.3f, 6.0f, true, true},
      {"just under a metre off", 0.95f, 0.0f, 0.0f, true, true},
      {"too far out", 1.6f, 0.0f, 0.0f, true, false},
      {"turned across", 0.3f, 0.0f, 25.0f, true, false},
      {"nose first", 0.5f, 0.0f, 180.0f, true, false},
      {"another truck", 0.0f, 0.0f, 0.0f, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameplayWorld w;
    w.play(0);
    w.frames(2);
    auto& bay = w.get<game::Attacher>("HitchBay");
    auto& trailer_body = w.get<engine::Body>("SemiTrailer");
    Entity& helper = w.get("AttachHelper");
    glm::vec3 at = helper.position() + helper.forward() * c.back + helper.right() * c.side;
    w.truck().set_position(at + glm::vec3(0, 0.1f, 0));
    w.truck().set_rotation(helper.rotation() *
                           glm::angleAxis(glm::radians(c.turn), glm::vec3(0, 1, 0)));
    w.in_frame([&] { bay.on_trigger_enter(c.player ? w.truck() : w.get("YardTruck")); });
    EXPECT_EQ(!w.truck().shown(), c.snaps) << "hidden for the moment of the snap";
    EXPECT_EQ(trailer_body.kinematic(), c.snaps);
    if (!c.snaps) {
      EXPECT_LT(ground_distance(w.truck().position(), at), 0.3f) << "left where it was";
      continue;
    }
    EXPECT_LT(ground_distance(w.truck().position(), helper.position()), 0.01f);
    w.frames(1);
    EXPECT_TRUE(w.truck().shown());
    EXPECT_FALSE(trailer_body.kinematic());
    EXPECT_FALSE(w.shown("LandingGear"));
    EXPECT_FALSE(w.shown("AttachHelper"));
    w.frames(2);
    EXPECT_TRUE(w.trailer().hitched()) << "the coupling takes the truck where it was put";
    // Hitched, the bay leaves the rig alone.
    glm::vec3 coupled = w.truck().position();
    w.in_frame([&] { bay.on_trigger_stay(w.truck()); });
    EXPECT_TRUE(w.truck().shown());
    EXPECT_LT(ground_distance(w.truck().position(), coupled), 0.1f);
  }
}

// The truck's sweep under the bumper switches off the cones it runs into, so
// they never stop it.
TEST(GamePlay, TrafficConesStopCollidingOnceTheTruckHitsThem) {
  GameplayWorld w;
  w.play(2);  // starts facing west, a row of cones across its way
  w.frames(1);
  std::vector<engine::BoxCollider*> row;
  for (const auto& e : w.rt.scene().entities())
    if (e->name() == "Traffic cone" && std::fabs(e->position().z - 20.0f) < 0.5f &&
        e->position().x > 105.0f && e->position().x < 130.0f)
      row.push_back(e->get<engine::BoxCollider>());
  ASSERT_EQ(row.size(), 3u);
  w.vehicle().autopilot().follow({{136.0f, 0.0f, 20.0f}, {95.0f, 0.0f, 20.0f}});
  w.vehicle().engage_autopilot(true);
  for (int f = 0; f < 30 * GameplayWorld::kPerSecond && !w.vehicle().autopilot().arrived(); ++f)
    w.frames(1);
  EXPECT_TRUE(w.vehicle().autopilot().arrived());
  int off = 0;
  for (auto* c : row) off += c->enabled() ? 0 : 1;
  EXPECT_EQ(off, 3) << "every cone in its way";
  EXPECT_TRUE(w.get("Land").find_child("Land collider")->get<engine::BoxCollider>()->enabled());
}

namespace {

// The corners of the camera's near plane (and its eye) that lie inside a box
// of the rig: truck, coupled trailer, load; "" when the lens is clear.
std::string lens_inside_rig(GameplayWorld& w) {
  Entity& eye = w.get("MainCamera");
  auto& camera = w.get<engine::Camera>("MainCamera");
  float n = camera.near_clip();
  float hy = n * std::tan(glm::radians(camera.field_of_view() * 0.5f));
  float hx = hy * 16.0f / 9.0f;
  std::vector<glm::vec3> points{eye.position()};
  for (float sx : {-1.0f, 1.0f})
    for (float sy : {-1.0f, 1.0f}) points.push_back(eye.to_world({sx * hx, sy * hy, n}));
  engine::RigShape rig = engine::RigShape::of(w.truck());
  for (const auto& b : rig.boxes())
    for (glm::vec3 p : points) {
      glm::vec3 d = p - b.centre;
      bool inside = true;
      for (int i = 0; i < 3; ++i) inside = inside && std::fabs(glm::dot(d, b.axis[i])) < b.half[i];
      if (inside)
        return "a box at " + std::to_string(b.centre.x) + ", " + std::to_string(b.centre.y) + ", " +
               std::to_string(b.centre.z);
    }
  return "";
}

}  // namespace

// Every view of the vehicle camera, with the truck alone and with each
// level's trailer and load coupled: the lens is never inside the rig, also
// while the chase view swings back after the hitch.
TEST(GamePlay, NoCameraViewLooksFromInsideTheRig) {
  using engine::CameraView;
  for (int level = 0; level < 10; ++level) {
    SCOPED_TRACE(level);
    GameplayWorld w;
    w.play(level);
    w.seconds(0.5);
    auto& camera = w.get<engine::VehicleCamera>("VehicleCamera");
    for (bool coupled : {false, true}) {
      SCOPED_TRACE(coupled ? "coupled" : "alone");
      if (coupled) {
        // Set the truck where the coupling takes it, as the bay's snap does.
        Entity& helper = w.get("AttachHelper");
        w.truck().set_position(helper.position() + glm::vec3(0, 0.1f, 0));
        w.truck().set_rotation(helper.rotation());
        camera.set_view(CameraView::kThirdPerson);
        for (int f = 0; f < 3 * GameplayWorld::kPerSecond; ++f) {
          w.frames(1);
          if (w.trailer().hitched()) {
            ASSERT_EQ(lens_inside_rig(w), "") << "frame " << f;
          }
        }
        ASSERT_TRUE(w.trailer().hitched());
      }
      for (CameraView v : camera.views) {
        SCOPED_TRACE(static_cast<int>(v));
        camera.set_view(v);
        for (int f = 0; f < GameplayWorld::kPerSecond; f += 10) {
          w.frames(10);
          ASSERT_EQ(lens_inside_rig(w), "");
        }
      }
    }
  }
}

// Each sound of the level belongs to the music or the effects group; the
// saved effects volume reaches the horn and the jingle, not the music's.
TEST(GamePlay, EverySoundBelongsToTheMusicOrTheEffectsGroup) {
  GameplayWorld w;
  w.store->set_float("Sound", 0.25f);
  w.store->set_float("Sound00", 1.0f);
  w.store->set_float("Music", 0.5f);
  w.store->set_float("Music00", 1.0f);
  w.play(0);
  w.frames(2);
  struct Case {
    const char* source;
    const char* lead;  // null: it leads its own group
  };
  const Case cases[] = {{"Ambience", nullptr},
                        {"Effects", nullptr},
                        {"Horn", "Effects"},
                        {"SemiTruck", "Effects"},
                        {"CompletePanel", "Effects"}};
  auto& effects = w.get<engine::SoundSource>("Effects");
  EXPECT_FLOAT_EQ(effects.volume(), 0.25f);
  EXPECT_FLOAT_EQ(w.get<engine::SoundSource>("Ambience").volume(), 0.5f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    engine::SoundSource* lead = w.get<engine::SoundSource>(c.source).group();
    if (!c.lead) {
      EXPECT_EQ(lead, nullptr);
    } else {
      ASSERT_NE(lead, nullptr);
      EXPECT_EQ(lead->entity().name(), c.lead);
    }
  }
  // Every source of the scene is one of these.
  auto& audio = w.rt.service<engine::Audio>();
  for (engine::SoundSource* s : audio.sources()) {
    bool listed = false;
    for (const Case& c : cases) listed = listed || s->entity().name() == c.source;
    EXPECT_TRUE(listed) << s->entity().name();
  }

  w.tap("HornButton");
  float horn = -1.0f;
  for (const auto& p : audio.playing())
    if (p.clip == "horn") horn = p.volume;
  EXPECT_FLOAT_EQ(horn, 0.25f) << "the horn at the effects volume";
  w.in_frame([&] { effects.set_volume(0.5f); });
  for (const auto& p : audio.playing()) {
    if (p.clip == "horn") {
      EXPECT_FLOAT_EQ(p.volume, 0.5f) << "and it follows the slider";
    }
  }
}

// The pause panel holds its sliders inside its box, and a finger dragging
// them moves them: music and effects reach their groups and are saved, the
// pedals follow theirs.
TEST(GamePlay, ThePausePanelsSlidersSitInItsBoxAndFollowAFinger) {
  GameplayWorld w;
  w.play(0);
  w.seconds(0.5);
  w.tap("PauseButton");
  engine::ScreenRect box = w.get<engine::Rect>("PausePanel").screen_rect();
  if (Entity* b = w.get("PausePanel").find_child("Box"))
    box = b->get<engine::Rect>()->screen_rect();
  auto drag_to = [&](const char* slider, float fraction) {
    engine::ScreenRect r = w.get<engine::Rect>(slider).screen_rect();
    auto& input = w.rt.service<engine::Input>();
    glm::vec2 from = r.center();
    glm::vec2 to{r.min.x + r.width() * fraction, from.y};
    input.touch_begin(1, from);
    w.frames(1);
    for (int i = 1; i <= 5; ++i) {
      input.touch_move(1, glm::mix(from, to, i / 5.0f));
      w.frames(1);
    }
    input.touch_end(1, to);
    w.frames(1);
  };
  for (const char* s : {"MusicSlider", "EffectsSlider", "PedalOpacity", "PeekSlider"}) {
    SCOPED_TRACE(s);
    engine::ScreenRect r = w.get<engine::Rect>(s).screen_rect();
    EXPECT_TRUE(r.min.x >= box.min.x && r.max.x <= box.max.x && r.min.y >= box.min.y &&
                r.max.y <= box.max.y)
        << "inside the box";
  }
  drag_to("MusicSlider", 0.2f);
  EXPECT_NEAR(w.get<engine::Slider>("MusicSlider").value(), 0.2f, 0.05f);
  EXPECT_NEAR(w.get<engine::SoundSource>("Ambience").volume(), 0.2f, 0.05f);
  EXPECT_NEAR(w.store->get_float("Music"), 0.2f, 0.05f);
  drag_to("EffectsSlider", 0.5f);
  EXPECT_NEAR(w.get<engine::SoundSource>("Effects").volume(), 0.5f, 0.05f);
  EXPECT_EQ(w.store->get_float("Sound00"), 1.0f);
  drag_to("PedalOpacity", 0.3f);
  EXPECT_NEAR(w.get<engine::Image>("GasPedal").colour.a, 0.3f, 0.05f);
}

// The loading curtain moves while it waits: its bar fills over its three
// seconds and its wheel turns.
TEST(GamePlay, TheLoadingCurtainMovesWhileItWaits) {
  GameplayWorld w;
  w.play(0);
  w.seconds(0.5);
  w.tap("PauseButton");
  w.tap("RestartButton");
  Entity* shown = nullptr;
  for (const auto& e : w.rt.scene().entities())
    if (e->name().rfind("Loading", 0) == 0 && e->find_child("ProgressBar") && e->shown())
      shown = e.get();
  ASSERT_NE(shown, nullptr);
  auto& bar = *shown->find_child("ProgressBar")->get<engine::Image>();
  Entity& wheel = *shown->find_child("Spinner");
  glm::quat before = wheel.local_rotation();
  EXPECT_LT(bar.fill(), 0.1f);
  w.seconds(0.4);
  EXPECT_LT(std::fabs(glm::dot(before, wheel.local_rotation())), 0.999f) << "the wheel turned";
  w.seconds(1.1);
  EXPECT_NEAR(bar.fill(), 0.5f, 0.06f);
}

// A word over the moving yard must read on bright sky and dark asphalt alike:
// every label shown on the driving screen stands on a backing of its own or
// of an element it belongs to.
TEST(GamePlay, EveryLabelOverTheYardHasABacking) {
  GameplayWorld w;
  w.play(0);
  w.seconds(3.5);
  auto unbacked = [&w] {
    std::vector<std::string> out;
    std::vector<engine::Label*> labels;
    for (engine::Entity* root : w.rt.service<engine::Canvas>().roots())
      root->collect_in_children<engine::Label>(labels);
    for (engine::Label* l : labels) {
      if (!l->entity().shown() || l->text.empty()) continue;
      glm::vec2 at = l->entity().get<engine::Rect>()->screen_center();
      bool backed = false;
      for (engine::Entity* e = &l->entity(); e && !backed; e = e->parent()) {
        auto* image = e->get<engine::Image>();
        auto* r = e->get<engine::Rect>();
        if (!image || !r || image->colour.a < 0.5f) continue;
        engine::ScreenRect s = r->screen_rect();
        backed = at.x >= s.min.x && at.x <= s.max.x && at.y >= s.min.y && at.y <= s.max.y;
      }
      if (!backed) out.push_back(l->entity().name() + " \"" + l->text + "\"");
    }
    return out;
  };
  for (int mode = 0; mode < 3; ++mode) {
    SCOPED_TRACE(w.text("LevelsNo") + ", mode " + std::to_string(mode));
    std::vector<std::string> out = unbacked();
    std::string list;
    for (const auto& o : out) list += "\n  " + o;
    EXPECT_TRUE(out.empty()) << list;
    w.tap("ControlModeButton");
    if (mode == 0) w.tap("ControlModeButton");  // the first tap keeps the buttons
  }
}
