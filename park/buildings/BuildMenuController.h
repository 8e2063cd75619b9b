#pragma once
// The "BuildMenu": the skin chooser of a park building. One button per skin; the chosen skin is
// previewed on the building while the menu is open and saved on confirmation. Skins 0 to 2 are free;
// skin 3 and up are kept only once the building's research is complete, and while one is selected
// without it the research panel shows and confirming keeps the skin saved before.
//
// Owned mode (a built building tapped) starts on the saved skin; preview mode (a story scene, before
// the building exists) starts on skin 0, and confirming leaves the building without a skin and runs
// the scene's callback. The research itself is bought in the research panel
// (park/research/ResearchConfigController.h) that the menu shows for those skins; the menu reads the
// building's saved research, complete at a day of research points.
#include <functional>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"

struct TaskObject;
class Button;
class GameObject;
class OverworldTaskObject;
class SkinButtonController;

class BuildMenuController : public Component {
  JR_COMPONENT(BuildMenuController)
 public:
  static constexpr int kResearchedSkin = 3;

  BuildMenuController() = default;
  BuildMenuController(const BuildMenuController& aOther);

  // Scene data.
  std::vector<Handle<SkinButtonController>> skinButtons;  // one per skin position, in order
  Handle<GameObject> researchPanel;                      // shown for skin 3 while research is needed
  Handle<Button> confirmButton;
  Event<> onDismissal;                                   // the menu was confirmed

  void ShowBuildSelection(std::shared_ptr<TaskObject> aTask, bool aPreview, std::function<void()> aCallback);
  const std::shared_ptr<TaskObject>& Task() const { return task; }
  void SetTask(std::shared_ptr<TaskObject> aTask);
  int SelectedIndex() const { return selectedIndex; }
  void SetSelectedIndex(int aIndex);
  bool PreviewMode() const { return previewMode; }
  void Refresh();
  void HandleConfirm();
  void ExecutePendingCallbacks();
  // The back key confirms while the menu shows (bound to the panel's show and hide).
  void AddBackButtonListener();
  void RemoveBackButtonListener();
  // The building's research is complete (a day of research points).
  bool IsResearchComplete() const;
  // The park building of Task, or null when it is not in the park.
  OverworldTaskObject* Building() const;
  bool ResearchPanelShowing() const;
  bool IsRunningTutorial() const { return isRunningTutorial; }

 private:
  void SetResearchPanel(bool aShown);

  std::shared_ptr<TaskObject> task;
  bool previewMode = false;
  std::vector<std::function<void()>> pendingCallbacks;
  bool isRunningTutorial = false;  // the research tutorial was started from this menu (for its life)
  int pastIndex = 0;
  int selectedIndex = 0;
  uint64_t backListener = 0;
};
