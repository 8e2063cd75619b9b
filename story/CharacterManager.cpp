/*
 * Finds characters by refName, makes one park figure for each character asked for, and puts the
 * lead back at the saved place. DoInitialize builds the index first and then waits for the save,
 * the story progress and the map before it places the figure; the lookups refuse to work until
 * ReIndex has run. Start runs a second routine that waits for the story manager and then listens
 * for finished cutscenes. Both GetCharacterInstance overloads end in the one taking the asset,
 * which keeps the figures by asset address.
 */
#include "story/CharacterManager.h"

#include "app/menus/MaterialOpacity.h"
#include "app/playerdata/PersistentGameData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "story/StoryManager.h"
#include "story/StoryNeighbours.h"
#include "story/StoryPark.h"

// Only the cast list is copied. The index, the figures and the cutscene listener start empty, so
// the new object has to run ReIndex before its lookups work.
CharacterManager::CharacterManager(const CharacterManager& aOther) : Singleton(aOther), characters(aOther.characters) {}

void CharacterManager::Awake() { InitializeSingleton(false, nullptr); }

void CharacterManager::Start() { StartRoutine(DoSubscribe()); }

// The first entry with a refName wins: of two characters named "Sam" the second is logged and left
// out. Null entries are passed over. A later change to the cast list is not seen by GetCharacter
// until this runs again.
void CharacterManager::ReIndex() {
  refNameToCharacter.clear();
  for (const std::shared_ptr<Character>& lCharacter : characters) {
    if (!lCharacter) continue;
    if (!refNameToCharacter.emplace(lCharacter->refName, lCharacter).second)
      Log::WarningF("Character {} is already indexed. Skipping.", lCharacter->refName);
  }
  indexed = true;
}

bool CharacterManager::GetCharacter(const std::string& aRefName, std::shared_ptr<Character>& aCharacter) {
  aCharacter = nullptr;
  if (!indexed) {
    Log::Error("CharacterManager is not yet indexed");
    return false;
  }
  auto lIt = refNameToCharacter.find(aRefName);
  if (lIt == refNameToCharacter.end()) {
    Log::ErrorF("Unkown character: {}", aRefName);
    return false;
  }
  aCharacter = lIt->second;
  return true;
}

bool CharacterManager::GetCharacterInstance(const std::string& aRefName, OverworldCharacter*& aFigure) {
  aFigure = nullptr;
  if (!StoryNeighbours::CurrentMap()) {
    Log::Error("Cannot instantiate character into world without a Current OverworldMap");
    return false;
  }
  if (!indexed) {
    Log::Error("CharacterManager is not yet indexed");
    return false;
  }
  std::shared_ptr<Character> lCharacter;
  if (!GetCharacter(aRefName, lCharacter)) return false;
  return GetCharacterInstance(lCharacter, aFigure);
}

bool CharacterManager::GetCharacterInstance(const std::shared_ptr<Character>& aCharacter, OverworldCharacter*& aFigure) {
  aFigure = nullptr;
  ParkMapView* lMap = StoryNeighbours::CurrentMap();
  if (!lMap) {
    Log::Error("Cannot instantiate character into world without a Current OverworldMap");
    return false;
  }
  if (!indexed) {
    Log::Error("CharacterManager is not yet indexed");
    return false;
  }
  if (!aCharacter) return false;
  // For a character asked for the first time, operator[] adds an empty handle; its Get gives null
  // and a figure is made below.
  if (Component* lKnown = characterToInstance[aCharacter.get()].Get()) {
    aFigure = StoryPark::FigureOn(lKnown->GetGameObject());
    return true;
  }
  // The template is checked before anything is instantiated, so a failure leaves no stray object
  // in the scene.
  GameObject* lTemplate = Resources::LoadTemplate(aCharacter->prefab);
  if (!lTemplate || !StoryPark::FigureOn(*lTemplate)) {
    Log::ErrorF("Character {} has no figure template at {}", aCharacter->refName, aCharacter->prefab);
    return false;
  }
  GameObject& lObject = GameObject::Instantiate(*lTemplate);
  OverworldCharacter* lFigure = StoryPark::FigureOn(lObject);
  StoryPark::SetCharacter(*lFigure, aCharacter);
  if (MaterialOpacity* lOpacity = StoryPark::OpacityOf(*lFigure)) lOpacity->SetOpacity(0, false);
  // Parented under the map with identity rotation and unit scale, world position as made.
  Transform& lTransform = lObject.GetTransform();
  // Read before the parent changes and written back last, because the parent, rotation and scale
  // set in between may move the figure.
  const Vector3 lPosition = lTransform.Position();
  lTransform.SetParent(&lMap->Root(), false);
  lTransform.SetLocalRotation(Quaternion{1, 0, 0, 0});
  lTransform.SetLocalScale({1, 1, 1});
  lTransform.SetPosition(lPosition);
  characterToInstance[aCharacter.get()] = &StoryPark::AsComponent(*lFigure);
  // The map key is a bare address. Without an owner the asset could be freed and a new character
  // at the same address would be given this figure.
  instanceOwners.push_back(aCharacter);
  aFigure = lFigure;
  return true;
}

void CharacterManager::PersistSamLocation(const std::string& aDebugName, const Vector3& aPosition) {
  (void)aDebugName;
  // DoInitialize takes this value to mean that no world position is saved, so storing it would
  // lose the real one.
  if (StoryPositions::IsNoPosition(aPosition)) return;
  PersistentGameData* lData = PersistentGameData::Instance();
  if (!lData) return;
  if (ParkMapView* lMap = StoryNeighbours::CurrentMap()) lData->SetSamPosition(lMap->WorldToCell(aPosition));
  lData->SetSamWorldPosition(aPosition);
  lData->MarkDirty();
}

void CharacterManager::HandleCutsceneCompleted() {
  for (const std::shared_ptr<Character>& lCharacter : characters)
    if (lCharacter) lCharacter->Cleanup();
}

Routine CharacterManager::DoInitialize() {
  characterToInstance.clear();
  // Done before the first wait, so GetCharacter already answers while the save and the map are
  // still loading.
  ReIndex();
  while (!PersistentGameData::Instance() || !PersistentGameData::Instance()->IsDataLoaded()) co_await NextFrame();
  while (!StoryManager::Instance() || !StoryManager::Instance()->IsProgressLoaded()) co_await NextFrame();
  while (!StoryNeighbours::CurrentMap()) co_await NextFrame();
  StoryManager* lStory = StoryManager::Instance();
  if (lStory && lStory->IsCutsceneActive()) co_return;
  OverworldCharacter* lSam = nullptr;
  if (!GetCharacterInstance(std::string(kLeadRefName), lSam)) {
    Log::Error("Failed initial character placement.");
    co_return;
  }
  PersistentGameData* lData = PersistentGameData::Instance();
  if (!lData) co_return;
  const Vector3Int lCell = lData->SamPosition();
  const Vector3 lWorld = lData->SamWorldPosition();
  // The world position is preferred. With (-1, -1, -1) saved and the cell at (12, 7), the figure
  // is warped to cell (12, 7, 0) instead.
  if (StoryPositions::IsNoPosition(lWorld)) {
    StoryPark::WarpToCoord(*lSam, {lCell.x, lCell.y, 0}, true);
    Log::Info("Using grid coords");
  } else {
    StoryPark::AsComponent(*lSam).GetTransform().SetPosition(lWorld);
    StoryPark::ForceFadeIn(*lSam, true);
    Log::Info("Using world position");
  }
  StoryPark::AsComponent(*lSam).GetTransform().SetLocalEulerAngles(kSamFacing);
  StoryNeighbours::WarpCameraToCell({lCell.x, lCell.y, 0});
}

Routine CharacterManager::DoSubscribe() {
  while (!StoryManager::Instance() || !StoryManager::Instance()->IsProgressLoaded()) co_await NextFrame();
  if (Event<>* lCompleted = StoryManager::Instance()->OnCutsceneCompleted())
    cutsceneListener = lCompleted->Connect([this] { HandleCutsceneCompleted(); }, Handle<Object>(this));
}

void CharacterManager::OnDestroy() {
  // Stopped first, so DoSubscribe cannot connect the listener again after it has been
  // disconnected.
  StopAllRoutines();
  cutsceneListener.Disconnect();
  Singleton::OnDestroy();
}
