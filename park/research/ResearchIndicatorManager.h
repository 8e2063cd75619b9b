#pragma once
// Starts and removes the research indicators of the park's buildings: once per park visit (the park
// controller calls Initialize on the second frame after the map loaded) it gives every registered
// building with a running research its indicators, and the complete look to one finished but not yet
// concluded; later it follows the buildings' research start, rate changes and conclusion. The
// indicators show only while the park menu "ParkUI" is the active menu.
#include <map>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"

class BaseShowable;
class OverworldTaskObject;
class ResearchIndicatorController;

class ResearchIndicatorManager : public Component {
  JR_COMPONENT(ResearchIndicatorManager)
 public:
  static constexpr const char* kParkMenu = "ParkUI";
  static constexpr const char* kMissingLog = "Research Indicator - Could not locate indicator for task object!";

  ResearchIndicatorManager() = default;
  ResearchIndicatorManager(const ResearchIndicatorManager& aOther) : Component(aOther) {}

  void Initialize();
  bool Initialized() const { return initialized; }
  // The live indicator group of each building, by the building's object id.
  ResearchIndicatorController* PromptOf(const OverworldTaskObject& aBuilding) const;
  size_t PromptCount() const;

  void SetIndicatorStart(OverworldTaskObject& aBuilding);
  void SetIndicatorFinish(OverworldTaskObject& aBuilding);
  void HandleActiveMenuChanged(BaseShowable* aMenu);

 protected:
  void OnDestroy() override;

 private:
  void AddIndicators(OverworldTaskObject* aBuilding);
  void OnResearchStarted(OverworldTaskObject* aBuilding);
  void OnResearchRateChanged(OverworldTaskObject* aBuilding);
  void OnResearchFinished(OverworldTaskObject* aBuilding);

  bool initialized = false;
  std::map<uint64_t, Handle<ResearchIndicatorController>> prompts;  // by building object id
  std::map<uint64_t, std::vector<ScopedConnection>> buildingListeners;
  ScopedConnection registerListener;
  ScopedConnection menuListener;
};
