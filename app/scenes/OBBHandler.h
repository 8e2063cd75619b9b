#pragma once
// The routine-driven expansion-file gate: checks for the main file after a second; otherwise asks
// for the storage permission through the permission plug-in (above API level 22), starts the
// download and test-loads a resource every half second until content reads.
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"

class OBBHandler : public Component {
  JR_COMPONENT(OBBHandler)
 public:
  static constexpr float kCheckDelay = 1.0f;    // seconds before the first check
  static constexpr float kRetrySeconds = 0.5f;  // between resource tests
  static constexpr int kLastApiWithoutAsking = 22;

  OBBHandler() = default;

  std::string sceneToLoad = "Start";
  std::string resourceToTest = "MyJoyridge";
  bool isDownloading = false;
  std::string mainPath;
  std::string expPath;
  int32_t androidVersion = 0;
  Handle<GameObject> permissionDeniedObj;
  Handle<GameObject> loadingTextObj;

  // Bound to buttons.
  void InitiateObb();
  void RetryPermissionRequest();
  void PermissionCallback(bool aGranted);

  // The API level of an operating-system description ("... API-28 ..."); nullopt without one.
  static std::optional<int32_t> ParseApiLevel(const std::string& aDescription);

 protected:
  void Start() override;

 private:
  void StartDownload();
  Routine CheckRoutine();
  Routine ResourceTest(std::string aScene);
  RoutineHandle mResourceTest;
};
