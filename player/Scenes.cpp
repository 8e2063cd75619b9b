#include "player/Scenes.h"

#include <string>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Scene.h"
#include "match3/board/BoardScenes.h"
#include "player/BoardCells.h"

namespace {
// The scene the program shows until the game's own scenes take its place: a camera and the title.
void BuildSplash(Scene&) {
  GameObject& lCamera = GameObject::Create("Main Camera");
  lCamera.SetTag(Camera::kMainCameraTag);
  lCamera.GetTransform().SetPosition({0, 0, -10});
  lCamera.AddComponent<Camera>();
  GameObject& lCanvas = GameObject::Create("Splash");
  lCanvas.AddComponent<Canvas>();
  GameObject& lTitle = GameObject::Create("Title", &lCanvas.GetTransform());
  lTitle.AddComponent<RectTransform>().SetSizeDelta({800, 200});
  lTitle.AddComponent<Text>("Joyridge");
}
}  // namespace

void RegisterPlayerScenes() {
  static bool sRegistered = false;
  if (sRegistered) return;
  sRegistered = true;
  // Each subsystem adds one call to its own registration function here, in boot order.
  SceneManager::RegisterScene(std::string(kSplashSceneName), BuildSplash);
  RegisterBoardScenes();
  BoardCells::AddSource([](Vector2Int aCell) {
    const BoardTestCell lCell = BoardTestCellOnScreen(aCell);
    return BoardCells::Answer{lCell.boardShown, lCell.screenPoint};
  });
}
