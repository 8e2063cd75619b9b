/*
 * Reads the level sequence into a list of names, builds one button per entry and turns clicks,
 * typed text and keys into level loads on the running board. Initialize has to run before the
 * panel opens or a level loads, since it stores the board and fills the list. The load paths end
 * in ShowLoaded, which runs only after the board accepted the level and records it in the labels
 * and in the player data's testLevel. That stored name is what a later Initialize finds and shows
 * again.
 */
#include "match3/play/debug/DebugLevelLoader.h"

#include <charconv>

#include <fmt/format.h>

#include "app/playerdata/PersistentGameData.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/UIControls.h"
#include "engine/UIGraphic.h"
#include "engine/Xml.h"
#include "match3/board/Match3PublicInterface.h"
#include "match3/play/Match3Base.h"
#include "match3/play/boosters/BoosterController.h"

namespace {
constexpr const char* kMainSequence = "LevelSequence";

// Accepts the text only when the whole of it is one decimal number: "12" passes, while "12a", "
// 12", "+12" and an empty text fail. A number too large for int32_t fails too. LoadLevel then
// takes the failed text for a level name.
bool ParseIndex(const std::string& aText, int32_t& aIndex) {
  const char* lEnd = aText.data() + aText.size();
  const auto [lPtr, lError] = std::from_chars(aText.data(), lEnd, aIndex);
  return lError == std::errc() && lPtr == lEnd && !aText.empty();
}
}  // namespace

void DebugLevelLoader::Awake() {
  if (GameObject* lOpen = openPanel.Get()) lOpen->SetActive(false);
  if (GameObject* lTab = closedPanel.Get()) lTab->SetActive(true);
  const PersistentGameData* lData = PersistentGameData::Instance();
  const std::shared_ptr<LevelInfo> lInfo = lData ? lData->CurrentLevelInfo() : nullptr;
  // The level info has the first say, then the plain level number, and without player data the
  // number is 0.
  currentLevelNumber = lInfo ? lInfo->Level() : (lData ? lData->currentLevelNumber : 0);
  integratedLevelNames.clear();
}

void DebugLevelLoader::Initialize(Match3Base* aBase, BoosterController* aBoosters) {
  match3Base = aBase;
  boosterController = aBoosters;
  PersistentGameData* lData = PersistentGameData::Instance();
  const int32_t lCurrent = lData ? lData->currentLevelNumber : 0;
  if (lData)
    lData->SetCurrentLevelInfo(std::make_shared<LevelInfo>(kMainSequence, lCurrent, LevelInfo::LevelType::LEVEL_STANDARD, ""));
  currentLevelNumber = lCurrent;
  std::string lError;
  auto lDocument = Resources::LoadXml(kMainSequence, &lError);
  Button* lTemplate = loadLevelButtonTemplate.Get();
  int32_t i = 0;
  if (lDocument) {
    for (const Xml::Node& lNode : lDocument->document_element().children()) {
      // Other elements are skipped without using up an index, so i stays equal to the name's
      // position in integratedLevelNames, which LoadLevel relies on.
      if (std::string(lNode.name()).find("Level_") == std::string::npos) continue;
      const std::string lName = lNode.text().get();
      if (lTemplate && loadLevelButtonContainer.Get()) {
        Button& lCopy = GameObject::Instantiate(*lTemplate, loadLevelButtonContainer.Get());
        lCopy.GetGameObject().SetName(fmt::format("DebugLevel{}", i));
        lCopy.GetGameObject().SetActive(true);
        if (Transform* lLabel = lCopy.GetTransform().Find("Label"))
          if (Text* lText = lLabel->GetGameObject().GetComponent<Text>()) lText->SetText(fmt::format("{} - {}", i, lName));
        // The index is handed over by value, because i has moved on by the time the routine adds
        // the listener.
        StartRoutine(AddButtonListener(Handle<Button>(&lCopy), i));
      }
      if (i == lCurrent) {
        if (Text* lText = levelNameText.Get()) lText->SetText("Level Name: " + lName);
        loadedLevelName = lName;
      }
      integratedLevelNames.push_back(lName);
      ++i;
    }
  } else {
    Log::Error("DebugLevelLoader: the level sequence does not load: " + lError);
  }
  // The template is hidden only after the copies are made; each copy was switched on by itself
  // above.
  if (lTemplate) lTemplate->GetGameObject().SetActive(false);
  if (Text* lText = levelNumberText.Get()) lText->SetText(fmt::format("Level # {}", lCurrent));
  // A level under test overrides the labels and the level info written above, so this block must
  // come after the loop. The number -1 marks a level that is not named by its place in the
  // sequence.
  if (lData && !lData->testLevel.empty()) {
    if (Text* lText = levelNameText.Get()) lText->SetText("Level Name: " + lData->testLevel);
    if (Text* lText = levelNumberText.Get()) lText->SetText("Level # -1");
    loadedLevelName = lData->testLevel;
    lData->SetCurrentLevelInfo(std::make_shared<LevelInfo>(kMainSequence, -1, LevelInfo::LevelType::LEVEL_STANDARD, ""));
  }
  resetLock = false;
  initialized = true;
}

// Waits for the end of this frame and then for the next one before it adds the listener. The
// button is held by handle across the waits, so one destroyed in the meantime is passed over.
Routine DebugLevelLoader::AddButtonListener(Handle<Button> aButton, int32_t aIndex) {
  co_await WaitForEndOfFrame();
  co_await NextFrame();
  Handle<DebugLevelLoader> lSelf(this);
  if (Button* lButton = aButton.Get())
    lButton->onClick.AddListener([lSelf, aIndex] {
      if (DebugLevelLoader* lLoader = lSelf.Get()) lLoader->LoadLevel(aIndex);
    }, Handle<Object>(this));
}

void DebugLevelLoader::ShowLoaded(int32_t aNumber, const std::string& aName) {
  currentLevelNumber = aNumber;
  loadedLevelName = aName;
  if (Text* lText = levelNumberText.Get()) lText->SetText(fmt::format("Level # {}", aNumber));
  if (Text* lText = levelNameText.Get()) lText->SetText("Level Name: " + aName);
  if (PersistentGameData* lData = PersistentGameData::Instance()) lData->testLevel = aName;
}

void DebugLevelLoader::LoadLevel(int32_t aIndex) {
  Match3Base* lBase = match3Base.Get();
  // The index is checked before the board is asked, so the name lookup after a successful load
  // stays in range.
  if (!lBase || aIndex < 0 || static_cast<size_t>(aIndex) >= integratedLevelNames.size()) return;
  if (lBase->LoadLevel(aIndex)) ShowLoaded(aIndex, integratedLevelNames[static_cast<size_t>(aIndex)]);
}

void DebugLevelLoader::LoadLevel(const std::string& aText) {
  int32_t lIndex = 0;
  if (ParseIndex(aText, lIndex)) {
    // A text that is a number always goes by index, so a level whose name is only digits cannot be
    // reached by name here.
    LoadLevel(lIndex);
    return;
  }
  Match3Base* lBase = match3Base.Get();
  if (!lBase || !lBase->LoadLevel(aText)) return;
  int32_t lNumber = -1;
  // The search runs to the end, so of two equal names the later index is shown. A name outside the
  // sequence keeps -1.
  for (size_t i = 0; i < integratedLevelNames.size(); ++i)
    if (integratedLevelNames[i] == aText) lNumber = static_cast<int32_t>(i);
  ShowLoaded(lNumber, aText);
}

void DebugLevelLoader::LoadLevelFromField() {
  if (InputField* lField = levelField.Get()) LoadLevel(lField->GetText());
}

void DebugLevelLoader::LoadNextLevel() {
  const PersistentGameData* lData = PersistentGameData::Instance();
  // After a level from outside the sequence the number is taken from the level info. If that is -1
  // as well, -1 + 1 = 0 and the first level loads.
  if (currentLevelNumber == -1 && lData && lData->CurrentLevelInfo()) currentLevelNumber = lData->CurrentLevelInfo()->Level();
  // Stops at the end without wrapping: with 10 levels, 9 + 1 = 10 is not below 10 and nothing
  // happens.
  if (currentLevelNumber + 1 < static_cast<int32_t>(integratedLevelNames.size())) LoadLevel(currentLevelNumber + 1);
}

void DebugLevelLoader::LoadPreviousLevel() {
  const PersistentGameData* lData = PersistentGameData::Instance();
  if (currentLevelNumber == -1 && lData && lData->CurrentLevelInfo()) currentLevelNumber = lData->CurrentLevelInfo()->Level();
  // From level 0, or from -1 when the level info gives no better number, the result is negative
  // and nothing loads.
  if (currentLevelNumber - 1 >= 0) LoadLevel(currentLevelNumber - 1);
}

void DebugLevelLoader::OpenMenu() {
  if (!initialized) {
    Log::Info("DebugLevelLoader has not been initialized");
    return;
  }
  if (GameObject* lOpen = openPanel.Get()) lOpen->SetActive(true);
  if (GameObject* lTab = closedPanel.Get()) lTab->SetActive(false);
}

void DebugLevelLoader::CloseMenu() {
  if (GameObject* lOpen = openPanel.Get()) lOpen->SetActive(false);
  if (GameObject* lTab = closedPanel.Get()) lTab->SetActive(true);
}

void DebugLevelLoader::TriggerRainbowTileSpawn() {
  if (BoosterController* lBoosters = boosterController.Get()) lBoosters->AddExplosionPoints(kRainbowPoints);
}

void DebugLevelLoader::DoubleRainbowTileSpawn() {
  if (BoosterController* lBoosters = boosterController.Get()) lBoosters->DebugSpawnDoubleRainbowTiles();
}

void DebugLevelLoader::AddEliteBooster(int32_t aIndex) {
  Match3Base* lBase = match3Base.Get();
  if (Match3PublicInterface* lFacade = lBase ? lBase->publicInterface.Get() : nullptr) lFacade->AddEliteBoosterCount(aIndex, 1);
}

// The keys are polled whether the panel is open or closed. Apart from the reset they act on
// release, so holding a key down changes nothing more than once.
void DebugLevelLoader::Update() {
  PersistentGameData* lData = PersistentGameData::Instance();
  if (Input::GetKeyUp(KeyCode::LeftArrow)) LoadPreviousLevel();
  if (lData) {
    if (Input::GetKeyUp(KeyCode::T)) lData->tickets.AddValue(kTicketStep, true);
    if (Input::GetKeyUp(KeyCode::C)) lData->coins.AddValue(kCoinStep, true);
    if (Input::GetKeyUp(KeyCode::L)) lData->lives.AddValue(1, true);
  }
  if (Input::GetKeyUp(KeyCode::RightArrow)) LoadNextLevel();
  if (Input::GetKeyUp(KeyCode::Alpha5)) TriggerRainbowTileSpawn();
  if (Input::GetKeyUp(KeyCode::Alpha6)) DoubleRainbowTileSpawn();
  if (Input::GetKeyUp(KeyCode::Alpha7)) AddEliteBooster(0);
  if (Input::GetKeyUp(KeyCode::Alpha8)) AddEliteBooster(1);
  if (Input::GetKeyUp(KeyCode::Alpha9)) AddEliteBooster(2);
  // Both keys are read as held, which is true on every frame they stay down; the lock keeps the
  // reset to a single run until Initialize opens it again.
  if (!resetLock && lData && Input::GetKey(KeyCode::Q) && Input::GetKey(KeyCode::P)) {
    resetLock = true;
    Log::Info("DEBUG TRAILER RESET DATA");
    for (VirtualCurrency* lStock : lData->eliteBoosters)
      if (lStock) lStock->SetValue(0);
    lData->tickets.SetValue(0);
    lData->coins.SetValue(0);
    PersistentGameData::EraseData();
    // The load comes after the erase, so the test level's name it stores is written to the player
    // data last.
    LoadLevel(0);
  }
}
