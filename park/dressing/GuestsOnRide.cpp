/*
 * Fills a ride's seats with guest figures, and sets the integer that selects a spout animation.
 * Start and each later enabling run the same seat routine, which waits for the guest manager and
 * then goes through the seats in one pass without yielding. Disabling destroys the figures and
 * clears the flag, so that the next enabling may fill the seats again.
 */
#include "park/dressing/GuestsOnRide.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Navigation.h"
#include "park/guests/ParkLifeRandom.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "park/guests/OverworldGuest.h"
#include "park/guests/OverworldGuestManager.h"

void GuestsOnRide::Start() {
  started = true;
  StartRoutine(DoFillSeats());
}

void GuestsOnRide::OnEnable() {
  // The creation run is Start's; later enables fill the seats again.
  if (started) StartRoutine(DoFillSeats());
}

void GuestsOnRide::OnDisable() {
  isInitialized = false;
  for (const Handle<OverworldGuest>& lGuest : guests)
    if (OverworldGuest* lLive = lGuest.Get()) GameObject::Destroy(&lLive->GetGameObject());
  guests.clear();
}

Routine GuestsOnRide::DoFillSeats() {
  while (!OverworldGuestManager::Instance()) co_await NextFrame();
  OverworldGuestManager* lManager = OverworldGuestManager::Instance();
  // The flag keeps a second routine from doubling the guests. A stage that is too low ends the
  // routine with the flag still false; the next try comes with the next enabling.
  if (isInitialized || lManager->CurrentGuestChapter() < chapterToActivate || lManager->guestPrefabs.empty()) co_return;
  for (SeatData& lSeat : seatData) {
    const std::vector<std::string>& lTemplates = lManager->guestPrefabs;
    GameObject* lTemplate = Resources::LoadTemplate(lTemplates[static_cast<size_t>(ParkLifeRandom::Get().Range(0, static_cast<int>(lTemplates.size())))]);
    if (!lTemplate || !lTemplate->GetComponent<OverworldGuest>()) continue;
    GameObject& lObject = GameObject::Instantiate(*lTemplate);
    OverworldGuest* lGuest = lObject.GetComponent<OverworldGuest>();
    // The agent is switched off so that navigation does not move the figure away from its seat.
    if (NavMeshAgent* lAgent = lObject.GetComponent<NavMeshAgent>()) lAgent->SetEnabled(false);
    // The local position, rotation and scale set below are relative to the seat, so the parent has
    // to be set first.
    if (Transform* lSeatTransform = lSeat.seatPosition.Get()) lObject.GetTransform().SetParent(lSeatTransform, false);
    lObject.GetTransform().SetLocalPosition(Vec::Zero);
    lObject.GetTransform().SetLocalRotation(Quat::Identity);
    lObject.GetTransform().SetLocalScale({guestScale, guestScale, guestScale});
    lGuest->DisableShadow();
    if (lSeat.randomAnimTimeOffset) lSeat.animTimeOffset = ParkLifeRandom::Get().Range(0.0f, 1.0f);
    if (Animator* lAnimator = lGuest->animator.Get(); lAnimator && !animationTrigger.empty()) lAnimator->Play(animationTrigger, 0, lSeat.animTimeOffset);
    guests.emplace_back(lGuest);
  }
  isInitialized = true;
}

void WaterSpoutRandomizer::RandomizeSpout() {
  // The upper bound is excluded: with 0 and 5 the drawn value is 0 to 4, which never collides with
  // the -1 of ResetSpouts.
  if (Animator* lAnimator = animator.Get()) lAnimator->SetInteger("Spout", ParkLifeRandom::Get().Range(randomMin, randomMax));
}

void WaterSpoutRandomizer::ResetSpouts() {
  if (Animator* lAnimator = animator.Get()) lAnimator->SetInteger("Spout", -1);
}

bool WaterSpoutRandomizer::HandleMessage(std::string_view aName, const MessageArg&) {
  if (aName == "RandomizeSpout") {
    RandomizeSpout();
    return true;
  }
  if (aName == "ResetSpouts") {
    ResetSpouts();
    return true;
  }
  return false;
}
