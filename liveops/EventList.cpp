/*
 * Builds the event list's panel, entry and marker templates and fills the list each time the panel
 * is shown. Refresh walks the manager's collections and lets each event the player has reached
 * spawn a copy of its own entry template. The copy's virtual Initialize then reads the event and
 * its saved record, and AddMenuEntry places it below the earlier ones. Entries keep only weak
 * references to both, so every later use locks them first. Register has to run before the panel or
 * any of these templates can be loaded by name.
 */
#include "liveops/EventList.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "app/localization/MenuTranslator.h"
#include "app/menus/MenuBuilder.h"
#include "app/menus/MenuManager.h"
#include "app/menus/SceneMenuTable.h"
#include "app/menus/SimpleShowable.h"
#include "app/playerdata/PersistentGameData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/UIGraphic.h"
#include "framework/Utilities.h"
#include "liveops/EventPopup.h"
#include "liveops/LiveEventManager.h"

using namespace MenuBuilder;

namespace {
constexpr int kListOrder = 22;          // over the park's panels, under the event popup
constexpr float kEntrySpacing = 320.0f;  // pixels between two entries of the list
// The bar is twice this wide, 600, and the elements that mark its ends stand at -300 and 300 from
// its middle.
constexpr float kBarHalfWidth = 300.0f;  // pixels from the bar's middle to either end
constexpr float kMarkerOffset = 60.0f;   // pixels a marker stands above the bar

// The entry templates of the shipped events.
constexpr const char* kPlainEntry = "Menus/Events/EventEntry";
constexpr const char* kStreakEntry = "Menus/Events/StreakEntry";
constexpr const char* kSideLevelEntry = "Menus/Events/SideLevelEntry";
// The markers: one per win-streak tier (its coin multiplier), and the side levels' prize.
constexpr std::array<std::pair<const char*, const char*>, 3> kStreakMarkers{
    {{"Menus/Events/StreakMarker1", "x2"}, {"Menus/Events/StreakMarker2", "x3"}, {"Menus/Events/StreakMarker3", "x4"}}};
constexpr const char* kTrailPrize = "Menus/Events/TrailPrize";

// The entry as its kind's saved record (entries carry no kind of their own): the record of its id in
// the kind's saved map, when that is this entry; null otherwise.
template <typename TEntry>
std::shared_ptr<TEntry> SavedOfKind(const std::shared_ptr<LiveEventEntry>& aEntry) {
  LiveEventData* lData = LiveEventManager::EventData();
  if (!lData || !aEntry) return nullptr;
  auto* lFound = lData->GetEventData<TEntry>().Find(aEntry->eventId);
  // Compares the objects, not just the ids: an entry of another kind with the same id is refused.
  // The cast brings both sides to the base type, so the addresses are comparable.
  if (!lFound || static_cast<LiveEventEntry*>(lFound->get()) != aEntry.get()) return nullptr;
  return *lFound;
}

void SetText(const Handle<Text>& aText, std::string aValue) {
  if (Text* lText = aText.Get()) lText->SetText(std::move(aValue));
}

// An entry: what every kind shows, then the bar (hidden until a kind shows it) with its count's caption.
template <typename TEntry>
TEntry& BuildEntry(GameObject& aRoot, const char* aProgressCaption) {
  aRoot.AddComponent<RectTransform>().SetSizeDelta({1000, 300});
  auto& lTranslator = aRoot.AddComponent<MenuTranslator>();
  lTranslator.fileName = "LiveEvents.xml";
  auto& lEntry = aRoot.AddComponent<TEntry>();
  Transform& lRoot = aRoot.GetTransform();
  lEntry.ribbonIcon = &Element("Ribbon", lRoot, {-420, 100}, {120, 120}).AddComponent<Image>();
  lEntry.eventTitle = &Label("EventTitle", lRoot, {0, 110}, nullptr, "");
  Label("EventTimeCaption", lRoot, {-150, 50}, &lTranslator, "EVENT_ENDS_IN", "Ends in");
  lEntry.eventTimeText = &Label("EventTime", lRoot, {150, 50}, nullptr, "");
  GameObject& lBar = Element("ProgressBarObj", lRoot, {0, -30}, {2 * kBarHalfWidth, 60});
  lEntry.progressBarObj = &lBar;
  Transform& lBarRoot = lBar.GetTransform();
  lEntry.progressBarMask = &Element("ProgressBarMask", lBarRoot, {0, 0}, {2 * kBarHalfWidth, 40}).AddComponent<Image>();
  Image& lFill = Element("ProgressBar", lBarRoot, {0, 0}, {2 * kBarHalfWidth, 40}).AddComponent<Image>();
  lFill.type = ImageType::Filled;
  lEntry.progressBar = &lFill;
  // The two ends are children of the bar and have no image. AddMarker reads their world positions,
  // so the markers follow the bar wherever the entry puts it.
  lEntry.progressStart = &Element("ProgressStart", lBarRoot, {-kBarHalfWidth, 0}, {1, 1});
  lEntry.progressEnd = &Element("ProgressEnd", lBarRoot, {kBarHalfWidth, 0}, {1, 1});
  if (aProgressCaption) Label("ProgressTextCaption", lBarRoot, {-150, -50}, &lTranslator, aProgressCaption, "");
  lEntry.progressText = &Label("ProgressText", lBarRoot, {150, -50}, nullptr, "");
  lEntry.arrowHorizontalOffset = kMarkerOffset;
  // The button keeps a handle, not a reference, and looks the entry up at each press, because
  // Refresh destroys entries while the panel lives on.
  Handle<TEntry> lSelf(&lEntry);
  LabelledButton("EventInfo", lRoot, {300, -120}, &lTranslator, "EVENT_INFO", [lSelf] {
    if (TEntry* lLive = lSelf.Get()) lLive->ShowInfo();
  });
  return lEntry;
}

// With aTranslated, aText is a key of LiveEvents.xml, such as "EVENT_TRAIL_PRIZE". Without it,
// aText is the literal caption, such as "x2", and the marker gets no translator.
void BuildMarker(GameObject& aRoot, const char* aText, bool aTranslated) {
  if (aTranslated) {
    auto& lTranslator = aRoot.AddComponent<MenuTranslator>();
    lTranslator.fileName = "LiveEvents.xml";
    Label("Marker", aRoot.GetTransform(), {0, 0}, &lTranslator, aText, "Prize");
  } else {
    Label("Marker", aRoot.GetTransform(), {0, 0}, nullptr, "", aText);
  }
}

void BuildList(GameObject& aRoot) {
  MenuTranslator& lTranslator = Panel(aRoot, "LiveEvents.xml", kListOrder);
  auto& lList = aRoot.AddComponent<LiveEventMenuListController>();
  Transform& lRoot = aRoot.GetTransform();
  Label("EventListTitle", lRoot, {0, 800}, &lTranslator, "EVENT_LIST_TITLE", "Events");
  lList.listContent = &Element("ListContent", lRoot, {0, 500}, {1000, 1200});
  Handle<LiveEventMenuListController> lSelf(&lList);
  // Panel has to come first: the SimpleShowable used here without a check is not added by this
  // function.
  aRoot.GetComponent<SimpleShowable>()->onShow.AddSceneListener([lSelf](BaseShowable*) {
    if (LiveEventMenuListController* lLive = lSelf.Get()) lLive->Refresh();
  });
  LabelledButton("CloseButton", lRoot, {0, -850}, &lTranslator, "EVENT_CLOSE", [] {
    if (MenuManager* lMenus = MenuManager::Instance()) lMenus->CloseMenu();
  });
}
}  // namespace

// ---- an entry ----

void LiveEventMenuEntry::Initialize(const std::shared_ptr<LiveEvent>& aEvent, const std::shared_ptr<LiveEventEntry>& aEntry) {
  // The kinds' overrides call this first and then add their bar. Since the bar is switched off
  // here, an override that gives up early still leaves a usable entry with ribbon, title and time
  // left.
  liveEvent = aEvent;
  liveEventEntry = aEntry;
  if (GameObject* lBar = progressBarObj.Get()) lBar->SetActive(false);
  if (!aEvent) return;
  SetText(eventTitle, LiveEventManager::Translate(aEvent->eventTitle));
  if (Image* lRibbon = ribbonIcon.Get()) lRibbon->SetSprite(aEvent->ribbonSprite);
  const std::optional<DateTime> lEnd = DateTime::TryParse(aEvent->endTime);
  // An end that can't be read leaves the flag false. Update then returns at once and the time text
  // stays as the template built it, empty.
  eventTimeSet = lEnd.has_value();
  if (lEnd) eventResetTime = *lEnd;
  // Writes the time left now instead of waiting for the next frame's update.
  Update();
}

void LiveEventMenuEntry::Update() {
  if (!eventTimeSet) return;
  if (Text* lText = eventTimeText.Get()) {
    std::string lLeft = Utilities::GetTimeDifference(eventResetTime);
    // The text is worked out on every update but set only when it differs from what is shown.
    if (lText->GetText() != lLeft) lText->SetText(std::move(lLeft));
  }
}

void LiveEventMenuEntry::ShowInfo() {
  std::shared_ptr<LiveEvent> lEvent = liveEvent.lock();
  if (!lEvent) {
    Log::Info("Event list: the entry's event is gone; no popup");
    return;
  }
  // If the saved entry is gone, lock gives null and the popup opens as an info popup, without a
  // play button.
  EventMenuController::ShowFor(*lEvent, liveEventEntry.lock());
}

// The values become floats before dividing, as an integer division would drop the fraction: 4 of
// 10 gives 0.4. 12 of 10 is limited to 1.
float LiveEventMenuEntry::Share(int aValue, int aLast) {
  if (aLast <= 0) return 0.0f;
  return std::clamp(static_cast<float>(aValue) / static_cast<float>(aLast), 0.0f, 1.0f);
}

// With 4 and a last value of 10 the text is "4/10" and the fill 0.4. With a last value of 0 the
// text is "4/0" and the fill 0. Only an unset aLast gives the full bar, so unset and 0 must not be
// mixed up.
void LiveEventMenuEntry::ShowProgress(int aValue, const std::optional<int>& aLast) {
  if (GameObject* lBar = progressBarObj.Get()) lBar->SetActive(true);
  SetText(progressText, aLast ? fmt::format("{}/{}", aValue, *aLast) : std::string());
  if (Image* lFill = progressBar.Get()) lFill->SetFillAmount(aLast ? Share(aValue, *aLast) : 1.0f);
}

void LiveEventMenuEntry::AddMarker(const std::string& aTemplate, float aShare) {
  GameObject* lTemplate = aTemplate.empty() ? nullptr : Resources::LoadTemplate(aTemplate);
  if (!lTemplate) {
    if (!aTemplate.empty()) Log::Warning("Event list: no marker template \"" + aTemplate + "\"");
    // A reward without a marker still takes a slot, so that arrows[i] belongs to reward i. Only a
    // template that is named but can't be loaded is logged.
    arrows.emplace_back();
    return;
  }
  GameObject& lMarker = GameObject::Instantiate(*lTemplate, &GetTransform());
  // Without a start element the entry's own position stands in for it. Without an end element the
  // end equals the start, and every marker lands there whatever its share.
  const Vector3 lStart = progressStart.Get() ? progressStart.Get()->GetTransform().Position() : GetTransform().Position();
  const Vector3 lEnd = progressEnd.Get() ? progressEnd.Get()->GetTransform().Position() : lStart;
  // Only x runs along the bar; y and z come from the start, so the bar is taken to be horizontal.
  // With ends at x 100 and 700, a share of 0.4 puts the marker at 100 + 0.4 * 600 = 340.
  lMarker.GetTransform().SetPosition({lStart.x + aShare * (lEnd.x - lStart.x), lStart.y + arrowHorizontalOffset, lStart.z});
  arrows.emplace_back(&lMarker);
}

void SpecialEventMenuEntry::Initialize(const std::shared_ptr<LiveEvent>& aEvent, const std::shared_ptr<LiveEventEntry>& aEntry) {
  LiveEventMenuEntry::Initialize(aEvent, aEntry);
  auto lEvent = std::dynamic_pointer_cast<SpecialEvent>(aEvent);
  auto lEntry = SavedOfKind<SpecialEventEntry>(aEntry);
  // Both the event's type and the saved record must be of the win-streak kind. Otherwise the entry
  // keeps what the base set up and its bar stays hidden.
  if (!lEvent || !lEntry) {
    Log::Warning("Event list: a win-streak entry for " + (aEvent ? aEvent->eventId : std::string("no event")) +
                 ", which is not a win-streak event with its saved streak");
    return;
  }
  specialEvent = lEvent;
  specialEventEntry = lEntry;
  const std::vector<SpecialEventRewardTier>& lTiers = lEvent->rewardTiers;
  // The last tier sets the bar's scale, so the tiers are expected in rising order. With tiers at
  // 3, 5 and 10 and a streak of 4, the bar reads "4/10" and the markers stand at 0.3, 0.5 and 1. A
  // tier above the last one would be pushed back to the bar's end by Share.
  const std::optional<int> lLast = lTiers.empty() ? std::nullopt : std::optional<int>(lTiers.back().gameStreakRequired);
  ShowProgress(lEntry->gameStreak, lLast);
  // The 0 is never used: lLast is unset only when there are no tiers, and then the loop doesn't
  // run.
  for (const SpecialEventRewardTier& lTier : lTiers) AddMarker(lTier.rewardPrefab, Share(lTier.gameStreakRequired, lLast.value_or(0)));
}

void SideLevelEventMenuEntry::Initialize(const std::shared_ptr<LiveEvent>& aEvent, const std::shared_ptr<LiveEventEntry>& aEntry) {
  LiveEventMenuEntry::Initialize(aEvent, aEntry);
  auto lEvent = std::dynamic_pointer_cast<SideLevelEvent>(aEvent);
  auto lEntry = SavedOfKind<SideLevelEventEntry>(aEntry);
  if (!lEvent || !lEntry) {
    Log::Warning("Event list: a side-level entry for " + (aEvent ? aEvent->eventId : std::string("no event")) +
                 ", which is not a side-level event with its saved progress");
    return;
  }
  sideLevelEvent = lEvent;
  sideLevelEventEntry = lEntry;
  const std::vector<SideLevelRewards>& lRewards = lEvent->levelRewards;
  // As with the streak's tiers, the last reward's level is the full bar, so the rewards are
  // expected in rising order of level.
  const std::optional<int> lLast = lRewards.empty() ? std::nullopt : std::optional<int>(lRewards.back().level);
  ShowProgress(lEntry->currentLevel, lLast);
  // rewardIcon is used as the path of a marker template, not as a sprite name. A reward with an
  // empty one gets no marker but keeps its slot.
  for (const SideLevelRewards& lReward : lRewards) AddMarker(lReward.rewardIcon, Share(lReward.level, lLast.value_or(0)));
}

void SideLevelEventMenuEntry::OpenSideLevelMap() {
  // The locked pointer keeps the event alive until its map call returns.
  if (std::shared_ptr<SideLevelEvent> lEvent = sideLevelEvent.lock())
    lEvent->OpenSideLevelMap();
  else
    Log::Info("Event list: the side-level event is gone; no map");
}

// ---- the list ----

void LiveEventMenuListController::Refresh() {
  for (const Handle<LiveEventMenuEntry>& lEntry : entries)
    if (LiveEventMenuEntry* lLive = lEntry.Get()) {
      // Off at once, gone at the end of the frame.
      lLive->GetGameObject().SetActive(false);
      GameObject::Destroy(&lLive->GetGameObject());
    }
  // Cleared before the checks below, so the list ends up empty when there is no manager or player
  // data. AddMenuEntry also places entries by this vector's size, so a leftover handle would push
  // the new ones down.
  entries.clear();
  LiveEventManager* lManager = LiveEventManager::Instance();
  PersistentGameData* lPlayer = PersistentGameData::Instance();
  if (!lManager || !lPlayer) return;
  // The inner loop walks a copy of the active ids, so a change to the collection while entries are
  // spawned can't upset the iteration.
  for (ILiveEventCollection* lCollection : lManager->LiveEventCollections())
    for (const std::string& lId : std::vector<std::string>(lCollection->ActiveEventIds())) {
      LiveEvent* lEvent = lCollection->GetBaseEvent(lId);
      // The next level is what counts: with currentLevelNumber 19 an event that unlocks at 20 is
      // listed, with 18 it is skipped.
      if (!lEvent || lPlayer->currentLevelNumber + 1 < lEvent->unlockLevel) continue;
      lEvent->SpawnMenuEntry(*this);
    }
}

// The handle is added before the position is set, so size() - 1 is this entry's own index: the
// first stands at y 0, the second at -320, the third at -640. Without listContent the entry goes
// under the list itself.
void LiveEventMenuListController::AddMenuEntry(LiveEventMenuEntry& aEntry) {
  entries.emplace_back(&aEntry);
  GameObject* lContent = listContent.Get();
  Transform& lEntry = aEntry.GetTransform();
  lEntry.SetParent(lContent ? &lContent->GetTransform() : &GetTransform(), false);
  if (RectTransform* lRect = aEntry.GetComponent<RectTransform>())
    lRect->SetAnchoredPosition({0, -kEntrySpacing * static_cast<float>(entries.size() - 1)});
}

void LiveEvent::SpawnMenuEntry(LiveEventMenuListController& aList) {
  // An event without an entry template is left out of the list silently; a template that is
  // missing or of the wrong sort is logged below.
  if (menuEntryPrefab.empty()) return;
  GameObject* lTemplate = Resources::LoadTemplate(menuEntryPrefab);
  // The entry component is checked on the template before anything is copied, which is why the
  // copy's component is used below without a check.
  LiveEventMenuEntry* lTemplateEntry = lTemplate ? lTemplate->GetComponent<LiveEventMenuEntry>() : nullptr;
  if (!lTemplateEntry) {
    Log::Warning("Event list: " + eventId + "'s entry template \"" + menuEntryPrefab + "\" is not an event-list entry");
    return;
  }
  GameObject& lObject = GameObject::Instantiate(*lTemplate, aList.listContent.Get() ? &aList.listContent.Get()->GetTransform() : nullptr);
  lObject.SetName(eventId);
  LiveEventMenuEntry* lEntry = lObject.GetComponent<LiveEventMenuEntry>();
  // Initialize is virtual, so the component on the template picks the kind of entry.
  // shared_from_this needs the event to be owned by a shared_ptr already. Markers are added here,
  // before AddMenuEntry moves the entry; as its children they move along.
  lEntry->Initialize(shared_from_this(), EventPopup::EventEntry(*this));
  aList.AddMenuEntry(*lEntry);
}

namespace EventList {

void Register() {
  Resources::RegisterTemplate(LiveEventMenuListController::kTemplate, BuildList);
  SceneMenuTable::Add("Park", LiveEventMenuListController::kMenu, LiveEventMenuListController::kTemplate);
  // No caption is passed because a plain entry never shows its bar.
  Resources::RegisterTemplate(kPlainEntry, [](GameObject& aRoot) { BuildEntry<LiveEventMenuEntry>(aRoot, nullptr); });
  Resources::RegisterTemplate(kStreakEntry,
                              [](GameObject& aRoot) { BuildEntry<SpecialEventMenuEntry>(aRoot, "EVENT_STREAK_PROGRESS"); });
  Resources::RegisterTemplate(kSideLevelEntry, [](GameObject& aRoot) {
    auto& lEntry = BuildEntry<SideLevelEventMenuEntry>(aRoot, "EVENT_TRAIL_PROGRESS");
    Handle<SideLevelEventMenuEntry> lSelf(&lEntry);
    // Uses the translator that BuildEntry put on the root, so it has to follow that call.
    LabelledButton("OpenMap", aRoot.GetTransform(), {-300, -120}, aRoot.GetComponent<MenuTranslator>(), "EVENT_OPEN_MAP", [lSelf] {
      if (SideLevelEventMenuEntry* lLive = lSelf.Get()) lLive->OpenSideLevelMap();
    });
  });
  // The caption is copied into the lambda by name because C++17 doesn't let a lambda capture a
  // structured binding directly. The pointer stays valid, as it points to a string literal.
  for (const auto& [lPath, lText] : kStreakMarkers)
    Resources::RegisterTemplate(lPath, [lText = lText](GameObject& aRoot) { BuildMarker(aRoot, lText, false); });
  Resources::RegisterTemplate(kTrailPrize, [](GameObject& aRoot) { BuildMarker(aRoot, "EVENT_TRAIL_PRIZE", true); });
}

}  // namespace EventList
