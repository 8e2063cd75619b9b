/*
 * The routine's wait keeps the object alive through the frame of Start.
 */
#include "app/menus/DestroyOnStart.h"

#include "engine/GameObject.h"

void DestroyOnStart::Start() { StartRoutine(DestroyNextFrame()); }

Routine DestroyOnStart::DestroyNextFrame() {
  co_await NextFrame();
  GameObject::Destroy(&GetGameObject());
}
