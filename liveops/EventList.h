#pragma once
// The park's event list ("EventList"): one entry per running event the player has reached, each from
// its event's entry template (ribbon, title, time left, and for the win streak and the side levels a
// progress bar with a marker per reward along it).
//
// Choices:
// - The list is rebuilt each time its panel is shown (a menu's canvas is what switches on here).
// - A bar whose last requirement or level is 0 or less stays empty (its count is still written, and
//   its markers stand at the bar's start) rather than dividing by zero.
// - Each entry is named after its event's id, so its buttons are found as "special_coin_event/EventInfo".
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Handle.h"
#include "liveops/LiveEvent.h"

class GameObject;
class Image;
class Text;

// One entry of the list: the base shows the ribbon, the title and the time left.
class LiveEventMenuEntry : public Component {
  JR_COMPONENT(LiveEventMenuEntry)
 public:
  LiveEventMenuEntry() = default;

  // Scene data.
  Handle<Image> ribbonIcon;
  Handle<Text> eventTitle, eventTimeText;
  Handle<Image> progressBar;       // filled by the share reached, 0..1
  Handle<Image> progressBarMask;
  Handle<Text> progressText;       // "4/10"
  Handle<GameObject> progressStart, progressEnd;  // the bar's two ends (world positions)
  Handle<GameObject> progressBarObj;              // the whole bar, hidden unless the kind shows one
  float arrowHorizontalOffset = 0;  // world units a marker stands above the bar's ends
  std::vector<Handle<GameObject>> arrows;  // one slot per reward, in reward order; empty for a reward without a marker

  // Run-time state.
  DateTime eventResetTime = DateTime::MinValue();
  bool eventTimeSet = false;  // the event's end read as a date-time
  std::weak_ptr<LiveEvent> liveEvent;
  std::weak_ptr<LiveEventEntry> liveEventEntry;

  virtual void Initialize(const std::shared_ptr<LiveEvent>& aEvent, const std::shared_ptr<LiveEventEntry>& aEntry);
  // Opens the event popup of the entry's event.
  void ShowInfo();

  // The bar's share: aValue / aLast limited to 0..1; 0 for a last value of 0 or less.
  static float Share(int aValue, int aLast);

 protected:
  void Update() override;
  // Shows the bar with "aValue/aLast" and its fill; without rewards (aLast unset) an empty text and a
  // full bar.
  void ShowProgress(int aValue, const std::optional<int>& aLast);
  // A copy of a marker template inside the entry, at the share aShare of the bar; an empty slot for an
  // empty template.
  void AddMarker(const std::string& aTemplate, float aShare);
};

// The win streak's entry: the streak against the last tier's requirement, a marker per tier.
class SpecialEventMenuEntry : public LiveEventMenuEntry {
  JR_COMPONENT(SpecialEventMenuEntry)
 public:
  SpecialEventMenuEntry() = default;
  std::weak_ptr<SpecialEvent> specialEvent;
  std::weak_ptr<SpecialEventEntry> specialEventEntry;
  void Initialize(const std::shared_ptr<LiveEvent>& aEvent, const std::shared_ptr<LiveEventEntry>& aEntry) override;
};

// The side levels' entry: the levels won against the last reward's level, a marker per reward that
// has one, and the map.
class SideLevelEventMenuEntry : public LiveEventMenuEntry {
  JR_COMPONENT(SideLevelEventMenuEntry)
 public:
  SideLevelEventMenuEntry() = default;
  std::weak_ptr<SideLevelEvent> sideLevelEvent;
  std::weak_ptr<SideLevelEventEntry> sideLevelEventEntry;
  void Initialize(const std::shared_ptr<LiveEvent>& aEvent, const std::shared_ptr<LiveEventEntry>& aEntry) override;
  // The event opens its map.
  void OpenSideLevelMap();
};

// The list panel.
class LiveEventMenuListController : public Component {
  JR_COMPONENT(LiveEventMenuListController)
 public:
  static constexpr const char* kMenu = "EventList";
  static constexpr const char* kTemplate = "Menus/Events/EventList";

  LiveEventMenuListController() = default;

  // Scene data.
  Handle<GameObject> listContent;  // holds the entries
  // Run-time state.
  std::vector<Handle<LiveEventMenuEntry>> entries;

  // Empties the list and lists every active event, collection by collection, that the player has
  // reached (next main level at or past its unlock level) and that has an entry template.
  void Refresh();
  // Appends the entry and places it inside listContent.
  void AddMenuEntry(LiveEventMenuEntry& aEntry);
};

namespace EventList {
// Registers the list panel in the park's menus, and the entry and marker templates of the shipped events.
void Register();
}  // namespace EventList
