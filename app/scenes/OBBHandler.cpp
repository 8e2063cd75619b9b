/*
 * After a short delay CheckRoutine either finds the main file and loads the next scene, or shows
 * the denied object and leaves the next step to the buttons. InitiateObb branches on
 * androidVersion, which CheckRoutine fills in: it asks for the permission first or goes straight
 * to StartDownload. A granted permission also ends in StartDownload, which leaves ResourceTest
 * polling; that routine loads the scene once the resource exists.
 */
#include "app/scenes/OBBHandler.h"

#include <charconv>

#include "app/scenes/PermissionManager.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "services/Device.h"
#include "services/ExpansionFiles.h"

namespace {
void SetActive(const Handle<GameObject>& aObject, bool aActive) {
  if (GameObject* lObject = aObject.Get()) lObject->SetActive(aActive);
}
}  // namespace

// Reads the number between "API-" and the next space or the end of the text, so "Android 9 /
// API-28 (X)" gives 28. The number must fill that whole stretch: "API-28/X" gives nullopt, as do
// an empty stretch and a number too large for 32 bits.
std::optional<int32_t> OBBHandler::ParseApiLevel(const std::string& aDescription) {
  const size_t lAt = aDescription.find("API-");
  if (lAt == std::string::npos) return std::nullopt;
  const size_t lStart = lAt + 4;
  size_t lEnd = aDescription.find(' ', lStart);
  if (lEnd == std::string::npos) lEnd = aDescription.size();
  int32_t lLevel = 0;
  const char* lFirst = aDescription.data() + lStart;
  const char* lLast = aDescription.data() + lEnd;
  auto [lPtr, lErr] = std::from_chars(lFirst, lLast, lLevel);
  if (lErr != std::errc() || lPtr != lLast) return std::nullopt;
  return lLevel;
}

void OBBHandler::Start() {
  StartRoutine(CheckRoutine());
  // Both objects are hidden while the routine is still in its first wait, so this can't undo what
  // it shows later.
  SetActive(permissionDeniedObj, false);
  SetActive(loadingTextObj, false);
}

Routine OBBHandler::CheckRoutine() {
  co_await WaitForSeconds(kCheckDelay);
  SetActive(loadingTextObj, true);
  const std::string& lSystem = Device::OperatingSystem();
  if (std::optional<int32_t> lLevel = ParseApiLevel(lSystem)) {
    androidVersion = *lLevel;
    Log::InfoF("OBBHandler: Android API level {}", androidVersion);
  } else {
    // Without a level the permission is asked for, as on every recent phone.
    Log::ErrorF("OBBHandler: no API level in the system description \"{}\"", lSystem);
    androidVersion = kLastApiWithoutAsking + 1;
  }
  const std::optional<std::string> lFolder = ExpansionFiles::GetExpansionFilePath();
  if (!lFolder) co_return;
  if (std::optional<std::string> lMain = ExpansionFiles::GetMainOBBPath(lFolder)) {
    mainPath = *lMain;
    SceneManager::LoadScene(sceneToLoad);
    co_return;
  }
  SetActive(permissionDeniedObj, true);
  SetActive(loadingTextObj, false);
}

void OBBHandler::InitiateObb() {
  if (androidVersion > kLastApiWithoutAsking) {
    if (PermissionManager* lPermissions = PermissionManager::GetInstance())
      lPermissions->AskPermission(PermissionManager::AndroidPermissions::writeExternalStorage,
                                  [lSelf = Handle<OBBHandler>(this)](bool aGranted) {
                                    // The reply may come after this component is destroyed; the
                                    // handle then yields null and the reply is dropped.
                                    if (OBBHandler* lHandler = lSelf.Get()) lHandler->PermissionCallback(aGranted);
                                  });
    else
      Log::Error("OBBHandler.InitiateObb: no PermissionManager");
    return;
  }
  StartDownload();
}

void OBBHandler::RetryPermissionRequest() {
  // At or below level 22 InitiateObb never asks for the permission, so there is no request to
  // repeat.
  if (androidVersion <= kLastApiWithoutAsking) return;
  SetActive(permissionDeniedObj, false);
  SetActive(loadingTextObj, true);
  InitiateObb();
}

void OBBHandler::PermissionCallback(bool aGranted) {
  if (!aGranted) {
    SetActive(permissionDeniedObj, true);
    SetActive(loadingTextObj, false);
    return;
  }
  StartDownload();
}

void OBBHandler::StartDownload() {
  ExpansionFiles::FetchOBB();
  // Keeps a single polling routine: a second download request restarts the test instead of leaving
  // two routines that would each load the scene.
  if (!mResourceTest.IsEmpty()) StopRoutine(mResourceTest);
  mResourceTest = StartRoutine(ResourceTest(sceneToLoad));
  isDownloading = true;
}

Routine OBBHandler::ResourceTest(std::string aScene) {
  while (true) {
    // The wait comes before the first test too, so the scene loads half a second after the
    // download request at the earliest.
    co_await WaitForSeconds(kRetrySeconds);
    if (Resources::Exists(resourceToTest)) break;
  }
  SceneManager::LoadScene(aScene);
}
