/*
 * Places an indicator at each button position of a researching building and keeps its fill and
 * text in step with the research. Initialize reads the saved entry and makes the copies; from then
 * on Update computes progress from that payload every frame until it passes the target. The
 * payload is a snapshot, so RefreshData has to be called after a rate change. Taps travel from the
 * indicator to its controller and on to the building.
 */
#include "park/research/ResearchIndicatorController.h"

#include <fmt/format.h>

#include "app/playerdata/PersistentGameData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/UIGraphic.h"
#include "park/buildings/OverworldTaskObject.h"
#include "park/controller/PromptOffset.h"
#include "story/TaskObject.h"
#include "story/TaskObjectData.h"

void ResearchIndicator::Initialize(ResearchIndicatorController& aController) {
  parentController = Handle<ResearchIndicatorController>(&aController);
}

void ResearchIndicator::OpenResearchWindow() {
  if (ResearchIndicatorController* lController = parentController.Get()) lController->OpenResearchWindow();
}

namespace {
// The building's saved research entry, or none.
std::unique_ptr<ResearchDataPayload> ReadResearch(OverworldTaskObject& aBuilding) {
  TaskObjectData* lSave = aBuilding.SaveData();
  const TaskObject* lTask = aBuilding.TaskData();
  TaskObjectDataEntry* lEntry = nullptr;
  // A building without an entry must yield null rather than a payload, because null is what makes
  // Initialize give up.
  if (!lSave || !lTask || !lSave->TryGetData(lTask, lEntry) || !lEntry) return nullptr;
  return std::make_unique<ResearchDataPayload>(lSave->GetResearchValues(*lTask));
}
}  // namespace

// Returns false only when there is no research data, after destroying its own object, so the
// caller must not keep the controller then.
bool ResearchIndicatorController::Initialize(OverworldTaskObject& aBuilding, const std::vector<Vector3>& aButtons) {
  overworldTask = Handle<OverworldTaskObject>(&aBuilding);
  researchData = ReadResearch(aBuilding);
  if (!researchData) {
    Log::Info(kFailedLog);
    GameObject::Destroy(&GetGameObject());
    return false;
  }
  const PromptOffset* lOffset = aBuilding.GetComponent<PromptOffset>();
  const Vector3 lPositionOffset = lOffset ? lOffset->researchIndicatorPositionOffset : Vector3{0, 0, 0};
  const Vector3 lScaleOffset = lOffset ? lOffset->researchIndicatorScaleOffset : Vector3{0, 0, 0};
  const GameObject* lTemplate = Resources::LoadTemplate(indicatorPrefab);
  if (!lTemplate) {
    Log::ErrorF("ResearchIndicatorController: the indicator template {} is not registered", indicatorPrefab);
    // With no template the controller stays alive without indicators and still reports true.
    return true;
  }
  for (size_t i = 0; i < aButtons.size(); ++i) {
    GameObject& lCopy = GameObject::Instantiate(*lTemplate, &GetTransform());
    // A button at (2, 0, 7) gets its indicator at (2, 1.5, 2) before the building's own offset is
    // added.
    lCopy.GetTransform().SetPosition(aButtons[i] + Vector3{0, 1.5f, 0} + Vector3{0, 0, -5.0f} + lPositionOffset);
    // The tap target is named after the building, so the terminal can press it.
    const std::string lName = fmt::format("Research-{}{}", aBuilding.GetGameObject().GetName(), i == 0 ? "" : std::to_string(i + 1));
    ResearchIndicator* lIndicator = lCopy.GetComponent<ResearchIndicator>();
    if (!lIndicator) continue;
    if (GameObject* lContent = lIndicator->content.Get()) {
      // The offset is added to the scale, not multiplied: scale 1 with offset 0.2 becomes 1.2, and
      // the default of zero changes nothing.
      lContent->GetTransform().SetLocalScale(lContent->GetTransform().LocalScale() + lScaleOffset);
      lContent->SetName(lName);
    }
    lIndicator->Initialize(*this);
    indicators.emplace_back(lIndicator);
  }
  // Every copy starts with the in-progress look; if the value is already past the target, the
  // first Update switches it.
  Activate(true);
  return true;
}

void ResearchIndicatorController::RefreshData() {
  if (OverworldTaskObject* lBuilding = overworldTask.Get())
    if (auto lData = ReadResearch(*lBuilding)) researchData = std::move(lData);
}

void ResearchIndicatorController::Activate(bool aInProgress) {
  for (const Handle<ResearchIndicator>& lHandle : indicators) {
    ResearchIndicator* lIndicator = lHandle.Get();
    if (!lIndicator) continue;
    if (GameObject* lObject = lIndicator->researchInProgress.Get()) lObject->SetActive(aInProgress);
    if (GameObject* lObject = lIndicator->researchComplete.Get()) lObject->SetActive(!aInProgress);
  }
}

void ResearchIndicatorController::SetVisible(bool aVisible) {
  // Switches off only the indicator objects, not the controller's own, so progress goes on being
  // tracked while they are hidden.
  for (const Handle<ResearchIndicator>& lHandle : indicators)
    if (ResearchIndicator* lIndicator = lHandle.Get()) lIndicator->GetGameObject().SetActive(aVisible);
}

void ResearchIndicatorController::OpenResearchWindow() {
  if (OverworldTaskObject* lBuilding = overworldTask.Get()) lBuilding->HandleShowResearchPanel();
}

void ResearchIndicatorController::Update() {
  // Once complete, the controller does no more work per frame and the finished look stays.
  if (isComplete || !researchData) return;
  if (researchData->CurrentValue() > ResearchDataPayload::kTarget - 1) {
    isComplete = true;
    Activate(false);
    return;
  }
  const float lFill = researchData->NormalizedCurrentValue();
  for (const Handle<ResearchIndicator>& lHandle : indicators) {
    ResearchIndicator* lIndicator = lHandle.Get();
    if (!lIndicator) continue;
    if (Image* lImage = lIndicator->ResearchImage()) lImage->SetFillAmount(lFill);
    // The cast cuts off decimals, so a fill of 0.999 reads 99 % and not 100 %.
    if (Text* lText = lIndicator->progressText.Get()) lText->SetText(fmt::format("{} %", static_cast<int>(lFill * 100.0f)));
  }
}

void ResearchIndicatorController::OnDestroy() {
  // An indicator may already be gone when the controller goes, hence the lookup through its
  // handle.
  for (const Handle<ResearchIndicator>& lHandle : indicators)
    if (ResearchIndicator* lIndicator = lHandle.Get()) GameObject::Destroy(&lIndicator->GetGameObject());
}
Image* ResearchIndicator::ResearchImage() const { return researchImage.Get(); }
OverworldTaskObject* ResearchIndicatorController::Building() const { return overworldTask.Get(); }
