#pragma once
// One row of the friends menu: the friend's position, name, level and picture, the four badges (the
// friend asked the player for a life, the player asked this friend, the player sent this friend a
// life, a life from this friend waits), the banner tinted while the row is selected, and its button.
// A tap claims a waiting life while the player's lives are below their maximum, else it toggles the
// row's selection.
//
// Claiming (choices): the claim is recorded in the request records ("livesClaimed") and the badge
// hidden before anything else; then the request is deleted on the backend, and the life is granted
// when the delete answers, unless the backend no longer has the request (it was claimed from another
// device of the account): so a request whose delete failed cannot be claimed again, and one life is
// never granted twice.
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Math.h"

class Button;
class Friend;
class FriendsListMenuController;
class GameObject;
class Image;
class Text;

class FriendListEntry : public Component {
  JR_COMPONENT(FriendListEntry)
 public:
  static constexpr const char* kBannerSprite = "friend_banner";
  static constexpr const char* kSelectedBannerSprite = "friend_banner_selected";

  FriendListEntry() = default;

  // Scene data (the row template).
  Handle<Text> positionText, nameText, levelText;
  Handle<Image> profilePicture, profilePictureBorder;
  Handle<Image> askedLifeImage;    // the friend asked the player for a life
  Handle<Image> askLifeImage;      // the player asked this friend
  Handle<Image> sendLifeImage;     // the player sent this friend a life
  Handle<Image> receiveLifeImage;  // a life from this friend waits to be claimed
  Handle<Image> bannerImage;       // tinted to show selection
  Handle<Button> button;
  // Set at run time.
  std::shared_ptr<Friend> friendRecord;
  Handle<FriendsListMenuController> controller;

  void SetFriend(int aPosition, std::shared_ptr<Friend> aFriend, FriendsListMenuController& aController);
  // Name, level and picture again from the friend.
  void Refresh();
  // The row's tap.
  void OnSelect();

  // A badge is shown when its image is enabled on an active object.
  static bool Shows(const Handle<Image>& aBadge);
  static void Show(const Handle<Image>& aBadge, bool aShown);
  // The banner in aTint, its sprite marked selected or not (the terminal shows ": selected").
  void SetSelected(bool aSelected, const Color& aTint);

 private:
  void Claim();
  ScopedConnection friendChanged;
};
