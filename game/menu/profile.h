#pragma once
#include <string>

#include "engine/runtime/behaviour.h"
#include "engine/runtime/list.h"
#include "engine/runtime/ref.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

// The city career's player profile: a name, one of two gender marks and a
// picture, loaded into the menu when it opens and saved from the profile
// panel once it is complete.
class Profile : public engine::Behaviour {
 public:
  engine::Ref<engine::Label> Nametext;        // the name as typed
  engine::Ref<engine::Label> Nameholder;      // the name in the edit panel
  engine::Ref<engine::Label> Menunameholder;  // on the main menu
  engine::Ref<engine::Label> Jobnameholder;   // on the job panel
  engine::Ref<engine::Entity> ProfilePanel;   // the picture chooser
  engine::Ref<engine::Entity> editprofilepnl;
  engine::Ref<engine::Entity> mainpnl;  // shown after a save
  engine::Ref<engine::Entity> fillpnl;  // the profile-incomplete notice
  engine::Ref<engine::Image> ProfileImage;
  engine::Ref<engine::Image> MenuProfileImage;
  engine::Ref<engine::Image> JobProfileImage;
  std::string PlayerName;
  int GenderStatus = 0;
  int ProfileIndex = 0;
  engine::List<engine::Ref<engine::Entity>> CheckMarkGender;
  engine::List<std::string> Picture;  // picture names

  void on_start() override;

  // Buttons.
  void Gender(int G);
  void save();
  void EditProfile();
  void SelectProfile(int pro);
  void ok();

 private:
  bool Complete();
};

}  // namespace game
