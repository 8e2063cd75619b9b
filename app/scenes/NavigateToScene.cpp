/*
 * Handles both ends of a scene change: Start ends the one that led here, making the loading screen
 * first if needed, and Activate begins the next one, called from outside or by Update on a tap.
 */
#include "app/scenes/NavigateToScene.h"

#include "app/scenes/LoadingController.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Resources.h"

void NavigateToScene::Start() {
  if (!LoadingController::Instance()) {
    if (GameObject* lTemplate = Resources::LoadTemplate(kLoadingTemplate))
      GameObject::Instantiate(*lTemplate, Vector3{0, 0, 0}, Quat::Identity);
    else
      Log::ErrorF("NavigateToScene: no loading screen template {}", kLoadingTemplate);
  }
  // Looked up again to catch a screen just made above; on a new one FinishLoad returns at once, as
  // isLoading is still false.
  if (LoadingController* lLoading = LoadingController::Instance()) lLoading->FinishLoad();
}

void NavigateToScene::Update() {
  if (clickAnywhere && Input::TouchCount() == 1 && Input::GetTouch(0).phase == TouchPhase::Ended) Activate();
}

void NavigateToScene::Activate() {
  if (LoadingController* lLoading = LoadingController::Instance())
    lLoading->StartLoadToScene(sceneName);
  else
    Log::ErrorF("NavigateToScene: no loading screen to go to {}", sceneName);
}
