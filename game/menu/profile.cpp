#include "game/menu/profile.h"

#include "engine/store/store.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/keys.h"
#include "game/menu/profile_name.h"

namespace game {

void Profile::on_start() {
  std::string name = store().get_string(keys::kPlayerName);
  // A saved name outside the rules (an edited save) is shown as the rules keep it.
  if (std::string kept = clean_profile_name(name); kept != name) {
    log().write("PlayerName: " + std::to_string(name.size()) +
                " saved bytes are not a name of up to " + std::to_string(kMaxNameCharacters) +
                " characters; shown as \"" + kept + "\"");
    name = kept;
  }
  Menunameholder->text = name;
  Jobnameholder->text = name;
  Nameholder->text = name;
  int gender = store().get_int(keys::kGender);
  if (gender == 1) {
    CheckMarkGender[0]->set_shown(true);
    CheckMarkGender[1]->set_shown(false);
  } else if (gender == 2) {
    CheckMarkGender[0]->set_shown(false);
    CheckMarkGender[1]->set_shown(true);
  } else if (store().has(keys::kGender)) {
    log().write("Gender: " + std::to_string(gender) + " is neither mark 1 nor 2; none is shown");
  }
  // A saved picture this build does not have (a save from another version,
  // an edited one) leaves the pictures as the scene set them and the chooser
  // on the first, instead of ending the load with the gender unread.
  int index = store().get_int(keys::kProfilePicture);
  bool known = index >= 0 && index < Picture.count();
  if (!known) log().write("profile picture " + std::to_string(index) + " is not in this build");
  if (known && store().get_int(keys::kProfileSaved) == 1) {
    ProfileImage->picture = Picture[index];
    MenuProfileImage->picture = Picture[index];
    JobProfileImage->picture = Picture[index];
  }
  ProfileIndex = known ? index : 0;
  GenderStatus = gender;
}

void Profile::Gender(int G) { GenderStatus = G; }

bool Profile::Complete() {
  if (CheckMarkGender[0]->shown()) return true;
  // The picture must have been chosen only with the second mark.
  return CheckMarkGender[1]->shown() && ProfileImage->picture == Picture[ProfileIndex];
}

void Profile::save() {
  if (!Complete()) {
    log().write("jjj");
    fillpnl->set_shown(true);
    return;
  }
  log().write("666");
  // Whatever reached the field, only a name within the rules is kept.
  std::string name = clean_profile_name(Nametext->text);
  if (name.empty()) name = clean_profile_name(Nameholder->text);
  PlayerName = name;
  store().set_string(keys::kPlayerName, name);
  store().set_int(keys::kGender, GenderStatus);
  store().set_int(keys::kProfilePicture, ProfileIndex);
  store().set_int(keys::kProfileSaved, 1);
  const std::string& picture = Picture[store().get_int(keys::kProfilePicture)];
  MenuProfileImage->picture = picture;
  JobProfileImage->picture = picture;
  std::string saved = store().get_string(keys::kPlayerName);
  Menunameholder->text = saved;
  Jobnameholder->text = saved;
  editprofilepnl->set_shown(false);
  mainpnl->set_shown(true);
}

void Profile::EditProfile() { ProfilePanel->set_shown(true); }

void Profile::SelectProfile(int pro) {
  ProfileIndex = pro;
  ProfileImage->picture = Picture[pro];
  ProfilePanel->set_shown(false);
}

void Profile::ok() {
  fillpnl->set_shown(false);
  editprofilepnl->set_shown(true);
}

}  // namespace game
