#pragma once
// The totems' manager, kept across scene loads: the totem list (content) and the registry of totem
// plots by the building they belong to. The player's own totems and the plot records are in the save
// (TotemObjectData, the player data's totem data).
//
// Decisions of ours: a definition whose isLocked is false is a starter totem that every player owns:
// the manager unlocks it in the save once the player data is loaded (our totem list ships one). An id
// with no definition is refused with one logged line ("Missing data for totem: <id>"), never a crash.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "framework/Singleton.h"
#include "park/totems/TotemData.h"

class TotemObject;
class TotemObjectData;
struct TaskObject;

class TotemObjectManager : public Brassfern::Utilities::Singleton<TotemObjectManager> {
  JR_COMPONENT(TotemObjectManager)
 public:
  TotemObjectManager() = default;

  // Scene data.
  std::shared_ptr<TotemDataList> totems;  // null: logged at creation, the menu is empty

  TotemDataList* Totems() const { return totems.get(); }
  const std::map<std::string, Handle<TotemObject>>& Managed() const { return managed; }  // building asset id -> plot
  void Register(TotemObject& aPlot);
  void Deregister(TotemObject& aPlot);
  bool TryGetTotemObject(const TaskObject& aBuilding, TotemObject*& aPlot) const;
  // The save's unlocked totems that have a definition, in unlock order.
  std::vector<TotemData*> GetAvailableTotems() const;
  // False (logged) for an id without a definition or one already unlocked.
  bool UnlockTotem(const std::string& aId);
  // Records the plot's current totem in the save; false when nothing changed.
  bool SetTotemPlot(TotemObject& aPlot);
  // The definition of an id, or null with "Missing data for totem: <id>" logged.
  TotemData* Definition(const std::string& aId) const;
  // The player data's totem record (made there when it has none), or null without player data.
  static TotemObjectData* SaveData();
  // The totem whose effect this run has applied on a plot (by plot id; empty for none). A placed
  // totem's effect is applied once per run of the game: its placement, or the put-back of the saved
  // record at the first park visit; later visits find it applied and only show it on its plot.
  const std::string& AppliedTotem(const std::string& aPlotId) const;
  void MarkApplied(const std::string& aPlotId, const std::string& aTotemId) { appliedThisRun[aPlotId] = aTotemId; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  std::map<std::string, Handle<TotemObject>> managed;
  std::map<std::string, std::string> appliedThisRun;  // plot id -> totem id whose effect is applied
  bool mStartersUnlocked = false;
};
