/*
 * Update drives the states: a granted permission leads to MissingObb, a found main file to
 * GoodToGo, and GoodToGo starts ContentTest and parks the machine in Nothing. ContentTest polls
 * the test resource over several frames, then either loads the next scene or sets
 * WritePermissionDenied, which begins the round again. Start jumps to GoodToGo when the file is
 * already there. The button methods change no state themselves; Update notices their effect by
 * polling.
 */
#include "app/scenes/ObbController.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "services/AndroidPermissions.h"
#include "services/ExpansionFiles.h"

namespace {
void SetCanvas(const Handle<Canvas>& aCanvas, bool aOn) {
  if (Canvas* lCanvas = aCanvas.Get()) lCanvas->SetEnabled(aOn);
}
}  // namespace

void ObbController::Start() {
  SetCanvas(writePermissionDeniedCanvas, false);
  SetCanvas(missingObbCanvas, false);
  SetCanvas(loadingCanvas, false);
  SetCanvas(sceneTransitionCanvas, false);
  ExpansionFiles::SetPublicKey(publicKey);
  // Both the folder and the main file must be found; otherwise the machine begins in the state it
  // already has.
  if (ExpansionFiles::GetExpansionFilePath() && ExpansionFiles::GetMainOBBPath()) {
    skipSceneTransition = true;
    currentState = State::GoodToGo;
  }
}

// Turns on the given canvas and turns off the other two; null turns all three off. The transition
// canvas isn't among them and stays as it is.
void ObbController::ShowOnly(Canvas* aCanvas) {
  for (const Handle<Canvas>* lCanvas : {&writePermissionDeniedCanvas, &missingObbCanvas, &loadingCanvas})
    if (Canvas* lC = lCanvas->Get()) lC->SetEnabled(lC == aCanvas);
}

void ObbController::Update() {
  switch (currentState) {
    case State::WritePermissionDenied:
      if (AndroidPermissions::HasUserAuthorizedPermission(AndroidPermissions::kWriteExternalStorage)) {
        Log::Info("!!! KDW: External storage permission has been authroized. !!!");
        currentState = State::MissingObb;
        ShowOnly(loadingCanvas.Get());
      } else {
        ShowOnly(writePermissionDeniedCanvas.Get());
      }
      break;
    case State::MissingObb:
      // Asked again on each frame in this state, so a finished download is picked up without a
      // callback.
      if (!ExpansionFiles::GetExpansionFilePath()) {
        Log::Info("!!! KDW: Missing expansion file. !!!");
        ShowOnly(missingObbCanvas.Get());
      } else if (ExpansionFiles::GetMainOBBPath()) {
        Log::Info("!!! KDW: Main OBB found. We're good to go. !!!");
        currentState = State::GoodToGo;
        ShowOnly(loadingCanvas.Get());
      } else {
        ShowOnly(missingObbCanvas.Get());
      }
      break;
    case State::GoodToGo:
      Log::Info("!!! KDW: Starting LoadScene. !!!");
      SetCanvas(writePermissionDeniedCanvas, false);
      SetCanvas(missingObbCanvas, false);
      // Leaves GoodToGo at once, as staying in it would start another ContentTest on each frame.
      currentState = State::Nothing;
      StartRoutine(ContentTest());
      break;
    case State::Nothing:
      break;
  }
}

// Each failed attempt is followed by a wait of 0.5 seconds, so 20 of them give up after about 10
// seconds. A resource found at the first attempt costs no wait.
Routine ObbController::ContentTest() {
  int lAttemptsLeft = kMaxAttempts;
  bool lFound = false;
  while (lAttemptsLeft > 0) {
    if (Resources::Exists(kTestResource)) {
      lFound = true;
      break;
    }
    SetCanvas(loadingCanvas, true);
    --lAttemptsLeft;
    co_await WaitForSeconds(kRetrySeconds);
  }
  if (!lFound) {
    SetCanvas(loadingCanvas, false);
    Log::Info("!!! KDW: Failed to load successfully. !!!");
    // Hands control back to Update, which checks the permission and the file again before the next
    // round of attempts.
    currentState = State::WritePermissionDenied;
    SetCanvas(loadingCanvas, true);
    co_return;
  }
  SetCanvas(loadingCanvas, false);
  Log::Info("!!! KDW: Loading scene. !!!");
  if (!skipSceneTransition) {
    SetCanvas(sceneTransitionCanvas, true);
    if (Animator* lFade = sceneTransitionAnimator.Get()) lFade->SetTrigger("FadeOut");
    // Gives the fade time to play before the scene is replaced.
    co_await WaitForSeconds(kFadeSeconds);
  }
  SceneManager::LoadScene(kNextScene);
}

void ObbController::RequestWritePermission() {
  // The answer isn't handled here: Update sees the granted permission while in
  // WritePermissionDenied.
  if (!AndroidPermissions::HasUserAuthorizedPermission(AndroidPermissions::kWriteExternalStorage))
    AndroidPermissions::RequestUserPermission(AndroidPermissions::kWriteExternalStorage);
}

void ObbController::StartDownloadObb() { ExpansionFiles::FetchOBB(); }
