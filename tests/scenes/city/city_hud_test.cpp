#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/render/pictures/picture_book.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "game/core/hand_over.h"
#include "tests/scenes/city/city_world.h"

namespace {

using engine::Entity;
using testing_support::CityWorld;

std::string text_of(CityWorld& w, const std::string& name) {
  return w.get(name).get<engine::Label>()->text;
}

void words_and_icons(const Entity& e, std::vector<std::string>& words,
                     std::vector<std::string>& icons) {
  if (auto* l = e.get<engine::Label>())
    if (l->text.size() >= 2) words.push_back(l->text);
  if (e.name() == "Icon")
    if (auto* i = e.get<engine::Image>()) icons.push_back(i->picture);
  for (const Entity* c : e.children()) words_and_icons(*c, words, icons);
}

// Each control a player meets while driving says what it is: every button of
// the driving screen has a word, and an icon if it has one is a known
// picture; every button of the panels has a word or a known icon.
TEST(CityHud, EveryControlIsLabelled) {
  CityWorld w;
  w.open(0);
  int checked = 0;
  for (const auto& e : w.rt.scene().entities()) {
    if (!e->get<engine::Button>()) continue;
    const Entity* up = e.get();
    bool driving = false;
    for (; up; up = up->parent()) driving = driving || up->name() == "DrivingScreen";
    std::vector<std::string> words, icons;
    words_and_icons(*e, words, icons);
    for (const std::string& icon : icons) EXPECT_TRUE(engine::PictureBook::has(icon)) << icon;
    if (driving) {
      EXPECT_FALSE(words.empty()) << e->name() << " has no word";
    } else {
      EXPECT_FALSE(words.empty() && icons.empty()) << e->name() << " says nothing";
    }
    ++checked;
  }
  EXPECT_GT(checked, 0);
  // One speed read-out on the driving screen, with its gear mark.
  EXPECT_TRUE(w.shown("Kph"));
  EXPECT_FALSE(w.shown("Kmh"));
  EXPECT_EQ(text_of(w, "Gear"), "N");
  // The maker's links wait in the pause panel.
  for (const char* link : {"SiteButton", "TrucksButton", "BusButton"})
    EXPECT_EQ(w.get(link).parent()->name(), "Box") << link;
}

// The engine stopped and started again, each time by another way a player
// would: the start button is back after every stop and the truck drives.
TEST(CityHud, AStoppedEngineStartsAgainAndDrives) {
  struct Case {
    const char* how;
  };
  CityWorld w;
  w.open(0);
  auto& input = w.rt.service<engine::Input>();
  engine::Body& body = *w.truck().entity().get<engine::Body>();
  for (Case c : {Case{"button"}, Case{"Return"}, Case{"Space"}, Case{"button"}}) {
    SCOPED_TRACE(c.how);
    ASSERT_TRUE(w.shown("EngineStartButton"));
    std::string how = c.how;
    if (how == "button") {
      w.hud().ButtonFunction("EngineStart");
    } else {
      engine::Key k = how == "Return" ? engine::Key::Return : engine::Key::Space;
      input.press_key(k);
      w.frames(1);
      input.release_key(k);
    }
    w.seconds(0.5);
    EXPECT_FALSE(w.shown("EngineStartButton"));
    EXPECT_FALSE(body.kinematic());
    glm::vec3 from = w.truck().entity().position();
    input.press_key(engine::Key::Up);
    w.seconds(3);
    input.release_key(engine::Key::Up);
    EXPECT_GT(glm::length(w.truck().entity().position() - from), 3.0f) << "it drives";
    EXPECT_EQ(text_of(w, "Gear"), "D");
    input.press_key(engine::Key::Down);
    w.seconds(4);
    input.release_key(engine::Key::Down);
    w.hud().ButtonFunction("EngineStop");
    w.seconds(0.5);
    EXPECT_TRUE(body.kinematic());
    EXPECT_EQ(text_of(w, "Gear"), "N");
  }
}

// In either control layout the buttons kept over the steering (START and the
// forklift's fork, with their words) stand clear of the pedals and the
// steering buttons, and of their words.
TEST(CityHud, ButtonsOverTheSteeringClearTheControlsOfEitherLayout) {
  auto rects = [](Entity& e) {
    std::vector<engine::ScreenRect> out{e.get<engine::Rect>()->screen_rect()};
    if (Entity* word = e.find_child("Word"))
      out.push_back(word->get<engine::Rect>()->screen_rect());
    return out;
  };
  for (int layout : {0, 1}) {
    SCOPED_TRACE(layout);
    CityWorld w;
    game::MenuChoices::controlNumber = layout;
    w.open(0);
    w.frames(2);
    ASSERT_TRUE(w.shown("Control" + std::to_string(layout)));
    for (const char* over : {"EngineStartButton", "LiftUpButton", "LiftDownButton"}) {
      for (const char* name : {"GasPedal", "BrakePedal", "Handbrake", "SteerLeft", "SteerRight"}) {
        Entity& c = *w.get("Control" + std::to_string(layout)).find_child(name);
        for (const engine::ScreenRect& a : rects(w.get(over)))
          for (const engine::ScreenRect& b : rects(c))
            EXPECT_TRUE(a.intersect(b).empty()) << over << " on " << name;
      }
    }
  }
  game::MenuChoices::controlNumber = 0;
}

// The gear mark says what the truck does: D or R rolling, N standing with no
// pedal held, even in reverse after backing up (as under a trailer), R again
// while the brake backs it off.
TEST(CityHud, TheGearMarkReadsNAtAStandstill) {
  CityWorld w;
  w.open(0);
  auto& input = w.rt.service<engine::Input>();
  engine::Body& body = *w.truck().entity().get<engine::Body>();
  w.hud().ButtonFunction("EngineStart");
  w.seconds(0.5);
  EXPECT_EQ(text_of(w, "Gear"), "N");
  struct Step {
    engine::Key key;
    const char* rolling;
  };
  for (Step s :
       {Step{engine::Key::Up, "D"}, Step{engine::Key::Down, "R"}, Step{engine::Key::Down, "R"}}) {
    SCOPED_TRACE(s.rolling);
    input.press_key(s.key);
    w.seconds(1.5);
    EXPECT_EQ(text_of(w, "Gear"), s.rolling);
    input.release_key(s.key);
    body.set_velocity({0, 0, 0});
    w.frames(2);
    EXPECT_EQ(text_of(w, "Gear"), "N") << "standing, no pedal held";
  }
}

// The toll's PAY and the fuel stop's FULL TANK with too few coins, just
// enough and more: a refusal says how many are needed and takes nothing, and
// each panel shows the coins of the moment it opens (not of the scene's start).
TEST(CityHud, TollAndFuelSayWhyTheyRefuseAndShowTheCoinsOfNow) {
  struct Case {
    int coins;
    bool paid;
  };
  for (bool toll : {true, false}) {
    for (Case c : {Case{0, false}, Case{499, false}, Case{500, true}, Case{1200, true}}) {
      SCOPED_TRACE(std::string(toll ? "toll " : "fuel ") + std::to_string(c.coins));
      CityWorld w;
      w.open(0);
      w.store->set_int("coins", c.coins);  // after the scene opened
      game::ControlButton& hud = w.hud();
      const std::string panel = toll ? "TollPanel" : "FuelPanel";
      const std::string count = toll ? "TollCoins" : "FuelCoins";
      const std::string message = toll ? "TollMessage" : "FuelMessage";
      toll ? hud.coin() : hud.fuel();
      w.frames(1);
      EXPECT_TRUE(w.shown(panel));
      EXPECT_EQ(text_of(w, count), std::to_string(c.coins));
      toll ? hud.coinpnlbtn() : hud.fuelpnlbtn();
      w.frames(1);
      int left = c.paid ? c.coins - 500 : c.coins;
      EXPECT_EQ(w.store->get_int("coins"), left);
      EXPECT_EQ(text_of(w, count), std::to_string(left));
      EXPECT_EQ(text_of(w, message),
                c.paid ? "" : "NOT ENOUGH COINS: 500 NEEDED, YOU HAVE " + std::to_string(c.coins));
      if (toll) {
        EXPECT_EQ(w.shown(panel), !c.paid);
      }
    }
  }
  CityWorld w;
  w.open(0);
  EXPECT_EQ(w.get("TollPayButton").find_child("Text")->get<engine::Label>()->text, "PAY 500");
  EXPECT_EQ(w.get("FuelBuyButton").find_child("Text")->get<engine::Label>()->text, "FULL TANK 500");
}

// A place that fails the mission says why on the failure panel: the harbour
// past the quay edge, the one-way ramp (in the first mission that has each).
TEST(CityHud, AFailureSaysWhy) {
  const scenes::CityMap& map = scenes::CityMap::game();
  const glm::vec2 ramp = map.site("ramp").spot.at;
  auto in_water = [&](glm::vec2 p) {
    glm::vec2 lo = glm::min(map.water_from, map.water_to),
              hi = glm::max(map.water_from, map.water_to);
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
  };
  struct Case {
    const char* why;
    std::function<bool(glm::vec2)> here;
  };
  for (const Case& c : {Case{"YOU DROVE INTO THE HARBOUR", in_water},
                        Case{"WRONG WAY: THAT RAMP IS ONE-WAY",
                             [&](glm::vec2 p) { return glm::length(p - ramp) < 1.0f; }}}) {
    SCOPED_TRACE(c.why);
    int mission = -1;
    glm::vec2 at{0.0f};
    const auto& all = scenes::CityMissions::game().missions;
    for (size_t i = 0; i < all.size() && mission < 0; ++i)
      for (const auto& v : all[i].volumes)
        if (v.tag == "fail" && c.here(v.spot.at)) {
          mission = static_cast<int>(i);
          at = v.spot.at;
        }
    ASSERT_GE(mission, 0) << "no mission has such a place";
    CityWorld w;
    w.open(mission);
    Entity* volume = nullptr;
    for (const auto& e : w.rt.scene().entities()) {
      glm::vec3 p = e->position();
      if (e->tag() == "fail" && e->shown() && glm::length(glm::vec2(p.x, p.z) - at) < 1.0f)
        volume = e.get();
    }
    ASSERT_NE(volume, nullptr);
    game::PlayerScript::Instance->on_trigger_enter(*volume);
    w.frames(1);
    EXPECT_TRUE(w.shown("FailPanel"));
    EXPECT_EQ(text_of(w, "FailReason"), c.why);
  }
}

}  // namespace

// The first frames of a mission show the truck on its start spot from the
// follow camera, not a glide from wherever the camera was built.
TEST(CityHud, TheFirstFrameWatchesTheTruckWhereItStarts) {
  for (int mission : {0, 9, 24}) {
    SCOPED_TRACE(mission);
    CityWorld w;
    w.open(mission);
    const glm::vec3 truck = w.truck().entity().position();
    const glm::vec3 lens = w.get("VehicleCamera").position();
    EXPECT_LT(glm::length(lens - truck), 30.0f);
    EXPECT_GT(glm::dot(w.get("VehicleCamera").forward(), truck - lens), 0.0f)
        << "it faces the truck";
  }
}
