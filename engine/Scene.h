#pragma once
// Scenes are builder functions registered by name: loading one creates its objects, adds their
// components and sets their fields. A single-mode load replaces every loaded scene (kept objects
// stay); an additive load adds a scene. Requested loads happen at the end of the frame (step 7);
// background loads report progress, are ready (0.9) at the end of the frame they were asked in and
// switch at the end of the next frame (or, with AllowSceneActivation false, once it is set).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/Routine.h"

class GameObject;

enum class LoadSceneMode { Single, Additive };

struct Scene {
  int handle = 0;  // 0: no scene
  std::string name;
  bool IsValid() const { return handle != 0; }
  bool IsLoaded() const;
  std::vector<GameObject*> GetRootGameObjects() const;
  bool operator==(const Scene& aOther) const { return handle == aOther.handle; }
};

// A background scene load. Wait on it with co_await WaitFor(op).
class AsyncOperation : public CustomWait {
 public:
  float Progress() const { return mProgress; }
  bool IsDone() const { return mDone; }
  bool AllowSceneActivation() const { return mAllowActivation; }
  void SetAllowSceneActivation(bool aAllow) { mAllowActivation = aAllow; }
  bool KeepWaiting() const override { return !mDone; }
  Event<> completed;

 private:
  friend class SceneManager;
  friend class Engine;
  float mProgress = 0;
  bool mDone = false;
  bool mAllowActivation = true;
};

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;

  // Registration is process-wide and in order; the program boots the first registered scene.
  static void RegisterScene(std::string aName, Builder aBuilder);
  static bool IsRegistered(std::string_view aName);
  static const std::vector<std::string>& RegisteredNames();

  // Asks for a load at the end of this frame. False (with a logged error) for an unknown scene.
  static bool LoadScene(std::string_view aName, LoadSceneMode aMode = LoadSceneMode::Single);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view aName,
                                                        LoadSceneMode aMode = LoadSceneMode::Single);
  // Unloads a loaded scene at the end of this frame; its objects are destroyed.
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view aName);
  // Loads at once (boot, tests). False for an unknown scene.
  static bool LoadSceneNow(std::string_view aName, LoadSceneMode aMode = LoadSceneMode::Single);

  static Scene GetActiveScene();
  static bool SetActiveScene(const Scene& aScene);
  static Scene GetSceneByName(std::string_view aName);
  static int SceneCount();

  // Raised after a scene has been built (scene, mode).
  static Event<Scene, LoadSceneMode>& SceneLoaded();
  static Event<Scene>& SceneUnloaded();
};
