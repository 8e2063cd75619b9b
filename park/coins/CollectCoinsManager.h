#pragma once
// The park's coin prompts: once the player data is there it gives every registered building with coins
// waiting its prompt (one building a frame), and a building whose completion animation ends during the
// visit gets its prompt at once. A building gets at most one prompt per park visit: its entry stays
// after the prompt collected and went. The prompts show only while "ParkUI" is the active menu.
#include <map>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"

class BaseShowable;
class CollectCoinsController;
class OverworldTaskObject;

class CollectCoinsManager : public Component {
  JR_COMPONENT(CollectCoinsManager)
 public:
  static constexpr const char* kPromptTemplate = "Park/CoinPrompt";
  static constexpr const char* kParkMenu = "ParkUI";
  static constexpr double kStartDelay = 0.05;  // scaled seconds before the first prompt

  CollectCoinsManager() = default;
  CollectCoinsManager(const CollectCoinsManager& aOther) : Component(aOther), coinPromptPrefab(aOther.coinPromptPrefab) {}

  // Scene data.
  std::string coinPromptPrefab = kPromptTemplate;

  void TryAddIncomePrompt(OverworldTaskObject* aBuilding);
  int AllCoinsAvailable() const;
  void CollectAllCoinPrompts();
  void HandleActiveMenuChanged(BaseShowable* aMenu);
  void SetVisible(bool aVisible);
  bool checkIfCoinPromptsSpawned() const;
  // The prompt made for a building in this visit (null once it went, or when none was made).
  CollectCoinsController* PromptOf(const OverworldTaskObject& aBuilding) const;
  size_t PromptEntries() const { return coinPrompts.size(); }

 protected:
  void Start() override { StartRoutine(DoStart()); }
  void OnDestroy() override;

 private:
  Routine DoStart();

  struct Entry {
    Handle<OverworldTaskObject> building;
    Handle<CollectCoinsController> prompt;
  };
  std::map<uint64_t, Entry> coinPrompts;  // by building object id
  ScopedConnection animListener;
  ScopedConnection menuListener;
};
