#include <gtest/gtest.h>

#include <set>

#include "engine/render/pictures/picture_book.h"
#include "engine/ui/image.h"
#include "scenes/scene_list.h"
#include "tests/support/test_world.h"

// Every picture a shipped scene names must be one the renderer can paint: an
// unknown name draws as a blank white card.
TEST(ScenePictures, EveryPictureNamedInAShippedSceneExists) {
  for (const auto& entry : scenes::scene_list()) {
    testing_support::TestWorld w(scenes::scene_list());
    w.rt.load_scene(entry.name);
    w.frames(3);  // scripts pick their pictures when they start
    std::set<std::string> unknown;
    for (auto& e : w.rt.scene().entities())
      if (auto* image = e->get<engine::Image>())
        if (!image->picture.empty() && !engine::PictureBook::has(image->picture))
          unknown.insert(image->picture);
    EXPECT_TRUE(unknown.empty()) << entry.name << " names unknown pictures, the first: "
                                 << (unknown.empty() ? "" : *unknown.begin());
  }
}
