/*
 * Opens a popup for a live event and records that the player has seen it. ShowFor copies the
 * menu's template, dresses the copy from the event, then calls Initialize and Update before
 * handing it to the menu manager. Whether a saved entry is passed decides between a popup that can
 * be played and acknowledged and a plain info popup. The park start comes in through Show, which
 * looks the saved entry up with EventEntry. The buttons come back through EventPlay and
 * AcknowledgedEvent, which reach the entry by a weak reference.
 */
#include "liveops/EventPopup.h"

#include <fmt/format.h>

#include "app/menus/MenuBuilder.h"
#include "app/menus/MenuManager.h"
#include "app/menus/SceneMenuTable.h"
#include "app/playerdata/PersistentGameData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/UIGraphic.h"
#include "framework/Utilities.h"
#include "liveops/LiveEventManager.h"

using namespace MenuBuilder;

namespace {
constexpr int kMenuOrder = 24;  // over the event list, under the rank change

void Build(GameObject& aRoot) {
  MenuTranslator& lTranslator = Panel(aRoot, "LiveEvents.xml", kMenuOrder);
  auto& lPopup = aRoot.AddComponent<EventMenuController>();
  Transform& lRoot = aRoot.GetTransform();
  GameObject& lSkin = Element("EventSkin", lRoot, {0, 0}, {1000, 1500});
  lPopup.eventSkin = &lSkin.AddComponent<Image>();
  lPopup.eventTitle = &Label("EventTitle", lRoot, {0, 600}, nullptr, "");
  lPopup.eventDescription = &Label("EventDescription", lRoot, {0, 450}, nullptr, "");
  GameObject& lBoxBackground = Element("InnerBoxBackground", lRoot, {0, 100}, {800, 500});
  lPopup.innerBoxBackground = &lBoxBackground.AddComponent<Image>();
  lPopup.innerBox = &Element("InnerBox", lRoot, {0, 100}, {800, 500});
  Label("EventTimeCaption", lRoot, {-150, -250}, &lTranslator, "EVENT_ENDS_IN", "Ends in");
  lPopup.eventTimeText = &Label("EventTime", lRoot, {150, -250}, nullptr, "");
  Handle<EventMenuController> lSelf(&lPopup);
  // Built without a caption: ShowFor writes the event's own button text, and Initialize decides
  // whether the button is seen.
  Button& lPlay = LabelledButton("EventPlay", lRoot, {0, -400}, nullptr, "", [lSelf] {
    if (EventMenuController* lLive = lSelf.Get()) lLive->EventPlay();
  });
  lPopup.playButton = &lPlay;
  lPopup.buttonText = ButtonLabel(lPlay);
  // Closing is acknowledging (see the header).
  LabelledButton("CloseButton", lRoot, {0, -550}, &lTranslator, "EVENT_CLOSE", [lSelf] {
    // Acknowledging comes before CloseMenu because ShowFor marks the copy to be destroyed on
    // close, and its reference to the entry goes with it.
    if (EventMenuController* lLive = lSelf.Get()) lLive->AcknowledgedEvent();
    if (MenuManager* lMenus = MenuManager::Instance()) lMenus->CloseMenu();
  });
}

// Starts from white, so parts that are missing keep white's value: an empty list gives white, and
// {0.5, 0.2} gives (0.5, 0.2, 1, 1). Parts after the fourth are ignored.
Color ColourOf(const std::vector<float>& aRgba) {
  Color lColour = Colors::White;
  for (size_t i = 0; i < 4 && i < aRgba.size(); ++i) lColour[static_cast<int>(i)] = aRgba[i];
  return lColour;
}

void SetText(const Handle<Text>& aText, std::string aValue) {
  if (Text* lText = aText.Get()) lText->SetText(std::move(aValue));
}
}  // namespace

void EventMenuController::Initialize(const std::shared_ptr<LiveEventEntry>& aEntry) {
  liveEvent = aEntry;
  // Kept apart from the weak reference, which reads as null both when no entry was given and when
  // the entry has gone since. AcknowledgedEvent needs to tell the two apart.
  hasEntry = aEntry != nullptr;
  if (aEntry) eventId = aEntry->eventId;
  // Reads onButtonPressed, so the handlers must be stored before this call. An info popup never
  // gets any, and its button is hidden.
  if (Button* lPlay = playButton.Get()) lPlay->GetGameObject().SetActive(!onButtonPressed.empty());
}

void EventMenuController::Update() {
  if (Text* lText = eventTimeText.Get()) {
    std::string lLeft = Utilities::GetTimeDifference(eventTime);
    if (lText->GetText() != lLeft) lText->SetText(std::move(lLeft));
  }
}

void EventMenuController::EventPlay() {
  AcknowledgedEvent();
  // The id and the handler names are copied because a handler may close this popup and so destroy
  // it while the loop is still running.
  const std::string lId = eventId;
  const StringWirlHook lHandlers = onButtonPressed;
  if (LiveEventManager* lManager = LiveEventManager::Instance())
    for (const std::string& lName : lHandlers) lManager->CallHandler(lName, lId);
}

void EventMenuController::AcknowledgedEvent() {
  std::shared_ptr<LiveEventEntry> lEntry = liveEvent.lock();
  if (!lEntry) {
    // An info popup has nothing to acknowledge and returns without a line; only an entry that was
    // there and has gone is logged.
    if (hasEntry) Log::Info("Event popup " + eventId + ": its saved entry is gone; nothing to acknowledge");
    return;
  }
  // The flag is set before the change is announced, so that listeners see the new value. Pressing
  // play and then close runs this twice, which only announces the change again.
  lEntry->shownMenu = true;
  if (LiveEventData* lData = LiveEventManager::EventData()) lData->OnDataChanged().Invoke();
}

EventMenuController* EventMenuController::ShowFor(const LiveEvent& aEvent, const std::shared_ptr<LiveEventEntry>& aEntry) {
  MenuManager* lMenus = MenuManager::Instance();
  BaseShowable* lTemplate = nullptr;
  if (!lMenus || !lMenus->TryGetShowableTemplate(kMenu, lTemplate) || !lTemplate) {
    Log::Info("Live event " + aEvent.eventId + ": no \"EventPopup\" menu here; the popup is not shown");
    return nullptr;
  }
  BaseShowable* lShowable = &GameObject::Instantiate(*lTemplate);
  lShowable->SetDestroyOnClose(true);
  EventMenuController* lPopup = lShowable->GetComponent<EventMenuController>();
  if (!lPopup) {
    Log::Error("Live event " + aEvent.eventId + ": the \"EventPopup\" menu has no event popup on it");
    // The copy was never shown, so closing won't destroy it; it has to be destroyed here.
    GameObject::Destroy(&lShowable->GetGameObject());
    return nullptr;
  }
  if (Text* lTitle = lPopup->eventTitle.Get()) {
    lTitle->SetText(LiveEventManager::Translate(aEvent.eventTitle));
    lTitle->SetColor(ColourOf(aEvent.titleTextColor));
  }
  SetText(lPopup->eventDescription, LiveEventManager::Translate(aEvent.eventDescription));
  // An empty sprite name keeps the template's own picture; the same goes for the inner box's
  // background.
  if (Image* lSkin = lPopup->eventSkin.Get(); lSkin && !aEvent.popupSkin.empty()) lSkin->SetSprite(aEvent.popupSkin);
  if (Image* lBox = lPopup->innerBoxBackground.Get(); lBox && !aEvent.innerBoxBackground.empty())
    lBox->SetSprite(aEvent.innerBoxBackground);
  // An event without inner-box content is normal and not logged. The warning covers both a
  // template that can't be loaded and a popup without an inner box.
  if (!aEvent.innerBoxContent.empty()) {
    GameObject* lContent = Resources::LoadTemplate(aEvent.innerBoxContent);
    GameObject* lBox = lPopup->innerBox.Get();
    if (lContent && lBox)
      GameObject::Instantiate(*lContent, &lBox->GetTransform());
    else
      Log::Warning("Live event " + aEvent.eventId + ": no inner-box template \"" + aEvent.innerBoxContent + "\"");
  }
  if (const std::optional<DateTime> lEnd = DateTime::TryParse(aEvent.endTime)) {
    Log::Info(fmt::format("Event popup {}: ends {} ({})", aEvent.eventId, aEvent.endTime, lEnd->ToString()));
    lPopup->eventTime = *lEnd;
  }
  // Has to come before Initialize, which shows or hides the play button by these handlers.
  if (aEntry) {
    lPopup->onButtonPressed = aEvent.onEventButtonPressed;
    SetText(lPopup->buttonText, LiveEventManager::Translate(aEvent.eventButtonText));
  }
  lPopup->eventId = aEvent.eventId;
  lPopup->Initialize(aEntry);
  // Fills in the time left before the popup is first shown.
  lPopup->Update();
  lMenus->ShowMenu(lShowable, true);
  return lPopup;
}

namespace EventPopup {

void Register() {
  Resources::RegisterTemplate(EventMenuController::kTemplate, Build);
  SceneMenuTable::Add("Park", EventMenuController::kMenu, EventMenuController::kTemplate);
}

std::shared_ptr<LiveEventEntry> EventEntry(const LiveEvent& aEvent) {
  LiveEventData* lData = LiveEventManager::EventData();
  if (!lData) return nullptr;
  // Generic because the maps hold different entry types. The result is a base pointer that shares
  // ownership with the map's record, or null when the id isn't found.
  auto lFrom = [&](auto& aMap) -> std::shared_ptr<LiveEventEntry> {
    auto* lEntry = aMap.Find(aEvent.eventId);
    return lEntry ? std::shared_ptr<LiveEventEntry>(*lEntry) : nullptr;
  };
  // The map of the event's kind; plain, discount and daily-login events share the simple one.
  if (dynamic_cast<const SpecialEvent*>(&aEvent)) return lFrom(lData->specialEventData);
  if (dynamic_cast<const LeagueEvent*>(&aEvent)) return lFrom(lData->leagueEventData);
  if (dynamic_cast<const SideLevelEvent*>(&aEvent)) return lFrom(lData->sideLevelEventData);
  // The fallback for every type not tested above, so a new kind of event with its own map needs
  // its own test before this line.
  return lFrom(lData->simpleEventData);
}

void Show(LiveEvent& aEvent, LiveEventEntry& aEntry) {
  std::shared_ptr<LiveEventEntry> lSaved = EventEntry(aEvent);
  // Compares the objects themselves. An event with no saved entry fails the test too and is shown
  // as an info popup.
  if (lSaved.get() != &aEntry) {
    Log::Warning("Live event " + aEvent.eventId + ": the popup's entry is not the saved one; it shows as an info popup");
    lSaved.reset();
  }
  EventMenuController::ShowFor(aEvent, lSaved);
}

}  // namespace EventPopup
