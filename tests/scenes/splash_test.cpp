/*
 * Drives the start-up scene headlessly through SemiWorld and checks the two ways it can go, chosen
 * by the stored integer "one". Without a confirmed value the welcome panel stays up; with one, a
 * curtain panel covers the screen for three seconds and then the main menu loads. Each test builds
 * its own world, and those that need a saved value write it before opening the scene.
 */
#include <gtest/gtest.h>

#include "engine/store/store.h"
#include "scenes/build/links.h"
#include "tests/scenes/semi_world.h"

using testing_support::SemiWorld;

TEST(SplashScene, FirstRunWaitsOnTheWelcomeForeverAndLoadsNothing) {
  SemiWorld w;
  w.open("Splash");
  w.seconds(10 * 60);
  EXPECT_EQ(w.scene(), "Splash");
  EXPECT_TRUE(w.shown("WelcomePanel"));
  EXPECT_EQ(w.curtain_panels_shown(), 0);
  EXPECT_FALSE(w.store->has("one"));
}

TEST(SplashScene, ConfirmingSavesFirstThenLoadsTheMainMenuThreeSecondsLater) {
  SemiWorld w;
  w.open("Splash");
  w.frames(5);
  w.tap("AcceptButton");
  EXPECT_EQ(w.store->get_int("one"), 1) << "saved before the curtain's wait";
  EXPECT_FALSE(w.shown("WelcomePanel"));
  EXPECT_EQ(w.curtain_panels_shown(), 1);
  // Stops one frame short of the three seconds, so the single frame that follows pins the load to
  // its exact frame.
  w.frames(3 * SemiWorld::kPerSecond - 1);
  EXPECT_EQ(w.scene(), "Splash");
  EXPECT_EQ(w.curtain_panels_shown(), 1);
  w.frames(1);
  EXPECT_EQ(w.scene(), "MainMenu");
}

TEST(SplashScene, AnyConfirmedValueGoesStraightBehindTheCurtain) {
  // Any nonzero value counts as confirmed, negative ones included.
  for (int saved : {1, 7, -3}) {
    SCOPED_TRACE(saved);
    SemiWorld w;
    w.store->set_int("one", saved);
    w.open("Splash");
    w.frames(1);
    EXPECT_FALSE(w.shown("WelcomePanel"));
    EXPECT_EQ(w.curtain_panels_shown(), 1);
    w.frames(3 * SemiWorld::kPerSecond - 1);
    EXPECT_EQ(w.scene(), "Splash");
    w.frames(1);
    EXPECT_EQ(w.scene(), "MainMenu");
  }
}

TEST(SplashScene, SaveClearedDuringTheCurtainStaysOnTheStartUpScreen) {
  SemiWorld w;
  w.store->set_int("one", 1);
  w.open("Splash");
  w.frames(30);
  // Zero counts as unconfirmed even though the key still exists; the five seconds below run well
  // past the curtain's wait, so the value must still hold when it ends.
  w.store->set_int("one", 0);
  w.seconds(5);
  EXPECT_EQ(w.scene(), "Splash");
  EXPECT_EQ(w.curtain_panels_shown(), 0);
}

TEST(SplashScene, PrivacyAndExitWorkWhileTheWelcomeIsUp) {
  SemiWorld w;
  w.open("Splash");
  w.frames(2);
  w.tap("PrivacyButton");
  EXPECT_TRUE(w.log().contains("open link: " + scenes::Links::local_page("privacy.html")));
  EXPECT_TRUE(w.shown("WelcomePanel"));
  EXPECT_FALSE(w.rt.quit_requested());
  w.tap("ExitButton");
  EXPECT_TRUE(w.rt.quit_requested());
  EXPECT_FALSE(w.store->has("one"));
}

TEST(SplashScene, TheCurtainCoversTheWholeScreenAboveTheTitle) {
  SemiWorld w;
  w.store->set_int("one", 1);
  w.open("Splash");
  w.frames(1);
  // Whatever panel came up, a tap anywhere lands on it, not on the title.
  for (glm::vec2 p : {glm::vec2(5, 5), glm::vec2(960, 540), glm::vec2(1915, 1075)}) {
    engine::Entity* e = w.rt.service<engine::Canvas>().hit_test(p);
    ASSERT_NE(e, nullptr);
    std::string panel = e->parent() ? e->parent()->name() : "";
    // rfind from position 0 yields 0 only when the name starts with "Loading".
    EXPECT_EQ(panel.rfind("Loading", 0), 0u) << "hit " << e->name() << " in " << panel;
  }
}
