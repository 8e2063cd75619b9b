#pragma once
// The totems' saved sub-data ("totemDataJson" of the save): the ids of the totems the player owns, in
// the order they were unlocked, and which totem stands on which plot. Saved form:
//   {"unlockedTotemIds":["..."],"totemPlots":[{"plotId":"...","plotTotemId":"..."}]}
// An empty text is empty data; missing members are empty lists; a text that is not a JSON object, or a
// member that is not a list, is refused (FromJson gives null with the reason). Entries are read one by
// one (SavedRecordReader.h): an id that is not a text, a plot record that does not read or repeats a
// plot, a plot holding a totem that is not unlocked, and a second plot holding the same totem are each
// left out with one line. OnChanged is raised after every real change; the player data listens to it
// and saves.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/playerdata/SavedRecordReader.h"
#include "engine/Event.h"

class TotemData;

struct TotemPlotData {
  std::string plotId;
  std::string plotTotemId;  // the id of the totem on the plot
  bool operator==(const TotemPlotData&) const = default;
};

class TotemObjectData {
 public:
  TotemObjectData() = default;

  static std::shared_ptr<TotemObjectData> FromJson(std::string_view aText, std::string* aError = nullptr,
                                                   SavedRecord::Notes* aNotes = nullptr);
  // The saved form, with the plot records rebuilt from the working map first.
  std::string ToJson() const;

  const std::vector<std::string>& UnlockedTotemIds() const { return unlockedTotemIds; }
  // The working plot records by plot id.
  const std::map<std::string, TotemPlotData>& Plots() const { return plotsById; }
  // The totem id on a plot, or empty.
  std::string TotemOnPlot(const std::string& aPlotId) const;
  Event<>& OnChanged() { return onChanged; }

  // Appends the totem's id; false (logged, nothing raised) when it is already unlocked.
  bool UnlockTotem(const TotemData& aTotem);
  bool UnlockTotem(const std::string& aId);
  // Records the totem on the plot; false when the plot already holds that totem.
  bool EditTotemPlot(const std::string& aPlotId, const std::string& aTotemId);

  // The two serialization steps.
  void OnBeforeSerialize();
  void OnAfterDeserialize();

  std::vector<std::string> unlockedTotemIds;
  std::vector<TotemPlotData> totemPlots;  // saved; rebuilt from the map before saving

 private:
  std::map<std::string, TotemPlotData> plotsById;
  Event<> onChanged;
};
