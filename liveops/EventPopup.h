#pragma once
// The event popup ("EventPopup"): a live event's title, description, art and time left, with a play
// button only when the event's content binds a handler to it. A fresh copy is opened for each showing
// and destroyed when it closes; several may stand on the menu stack after one park start.
//
// Choices:
// - Closing the popup is acknowledging it: its close button acknowledges first (the park start stops
//   opening it), as a player who read it would expect.
// - The popup keeps its saved entry by the entry's own record (a weak reference): an entry removed
//   while the popup is open is acknowledged by no one, with one line, rather than written after it
//   went.
// - An entry handed in that is not the saved one of its event (nothing the park start does) is not
//   kept: the popup then shows as an info popup, with one line.
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Handle.h"
#include "liveops/LiveEvent.h"

class Button;
class GameObject;
class Image;
class Text;

class EventMenuController : public Component {
  JR_COMPONENT(EventMenuController)
 public:
  static constexpr const char* kMenu = "EventPopup";
  static constexpr const char* kTemplate = "Menus/Events/EventPopup";

  EventMenuController() = default;

  // Scene data.
  Handle<Text> eventTitle, eventDescription, eventTimeText;
  Handle<GameObject> innerBox;               // receives a copy of the event's inner-box template
  Handle<Image> innerBoxBackground, eventSkin;
  StringWirlHook onButtonPressed;            // handler names of the live-event manager, from the event
  Handle<Text> buttonText;
  Handle<Button> playButton;
  DateTime eventTime = DateTime::MinValue();  // the event's end; the earliest date-time when it has none
  std::weak_ptr<LiveEventEntry> liveEvent;   // the event's saved entry; empty for an info popup
  std::string eventId;                       // the id the play button hands to its handlers
  bool hasEntry = false;                     // Initialize was given an entry (not an info popup)

  // Stores the entry; the play button shows only when onButtonPressed names a handler.
  void Initialize(const std::shared_ptr<LiveEventEntry>& aEntry);
  // The play button: acknowledges, then calls the play handlers with the entry's event id.
  void EventPlay();
  // Marks the entry's popup as seen and writes the save; nothing without an entry.
  void AcknowledgedEvent();

  // Opens a fresh popup over whatever is showing (the menu below hidden at once, the copy destroyed on
  // close) with the event's title (in its colour), description, art, inner box and end. With an entry,
  // it also takes the event's play button and can be acknowledged; without one it is an info popup
  // with no play button (the league standings' info). Null, with one line, where no popup is offered.
  static EventMenuController* ShowFor(const LiveEvent& aEvent, const std::shared_ptr<LiveEventEntry>& aEntry = nullptr);

 protected:
  void Update() override;
};

namespace EventPopup {
// Registers the popup's template in the park's menus.
void Register();
// The popup of an event at park start (the live-event manager's popup seam).
void Show(LiveEvent& aEvent, LiveEventEntry& aEntry);
// The saved entry of an event, from the map of its kind; null without one (or without player data).
std::shared_ptr<LiveEventEntry> EventEntry(const LiveEvent& aEvent);
}  // namespace EventPopup
