#pragma once
// The indicators over one researching building: one ResearchIndicator over each of its 3D buttons,
// filling up as the research runs and switching to the complete look once the value passes 86399.
// Tapping an indicator opens the building's research panel. A controller whose building has no saved
// research entry destroys itself.
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "story/ResearchDataPayload.h"

class GameObject;
class Image;
class OverworldTaskObject;
class PromptOffset;
class ResearchIndicatorController;
class Text;

// One indicator (its template "Park/ResearchIndicator"): exactly one of its two looks is shown.
class ResearchIndicator : public Component {
  JR_COMPONENT(ResearchIndicator)
 public:
  ResearchIndicator() = default;

  // Scene data.
  Handle<GameObject> content;             // scaled by the building's offsets
  Handle<GameObject> researchInProgress;
  Handle<GameObject> researchComplete;
  Handle<Image> researchImage;            // its fill shows the progress
  Handle<Text> progressText;              // the progress in per cent, for the terminal

  Image* ResearchImage() const;
  void Initialize(ResearchIndicatorController& aController);
  void OpenResearchWindow();

 private:
  Handle<ResearchIndicatorController> parentController;
};

class ResearchIndicatorController : public Component {
  JR_COMPONENT(ResearchIndicatorController)
 public:
  static constexpr const char* kIndicatorTemplate = "Park/ResearchIndicator";
  static constexpr const char* kFailedLog = "We have failed to initialize. Destroying object.";

  ResearchIndicatorController() = default;

  // Scene data.
  std::string indicatorPrefab = kIndicatorTemplate;

  // Binds the building and its anchor positions; false (and destroyed) without research data.
  bool Initialize(OverworldTaskObject& aBuilding, const std::vector<Vector3>& aButtons);
  // Re-reads the building's saved research (a rate change).
  void RefreshData();
  void Activate(bool aInProgress);
  void SetVisible(bool aVisible);
  void OpenResearchWindow();
  bool IsComplete() const { return isComplete; }
  const std::vector<Handle<ResearchIndicator>>& Indicators() const { return indicators; }
  OverworldTaskObject* Building() const;
  const std::unique_ptr<ResearchDataPayload>& ResearchData() const { return researchData; }

  ResearchIndicatorController(const ResearchIndicatorController& aOther) : Component(aOther), indicatorPrefab(aOther.indicatorPrefab) {}

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  std::unique_ptr<ResearchDataPayload> researchData;
  Handle<OverworldTaskObject> overworldTask;
  bool isComplete = false;
  std::vector<Handle<ResearchIndicator>> indicators;
};
