#pragma once
// The start road's login screen for tests that step the engine themselves: steps until the screen
// offers its buttons, then presses Continue (the loading screen to the park follows).
#include "engine/GameObject.h"
#include "engine/UIGraphic.h"
#include "online/LoginController.h"
#include "support/TestWorld.h"

inline bool PassTheLoginScreen(TestWorld& aWorld) {
  LoginController* lScreen = nullptr;
  if (!aWorld.StepUntil(900, [&] {
        lScreen = GameObject::FindObjectOfType<LoginController>();
        return lScreen && lScreen->IsReady();
      }))
    return false;
  Button* lContinue = lScreen->continueButton.Get();
  return lContinue && lContinue->Press();
}
