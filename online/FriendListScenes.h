#pragma once
// The friends menu "FriendList" in the park (its template "Menus/FriendList") and the park's button
// that opens it ("FriendsButton"); the task toast's priming for the social link's reward.
namespace FriendListScenes {
void Register();
}
