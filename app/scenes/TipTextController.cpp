/*
 * Builds a pool of tip numbers from the player's level and story progress, draws one that differs
 * from the last shown, and puts its translated text on the label. DisplayNewTip is the whole path:
 * it rebuilds the pool, reads the last tip from the stored settings, draws, stores the choice and
 * hands it to DisplayTip. The story flags are static, so a part once found complete stays so for
 * later instances until ResetStoryFlags clears it.
 */
#include "app/scenes/TipTextController.h"

#include <array>
#include <utility>

#include "app/playerdata/PersistentGameData.h"
#include "app/screens/ScreenServices.h"
#include "app/screens/ScreenText.h"
#include "engine/Random.h"
#include "engine/StoredSettings.h"
#include "engine/Text.h"

namespace {
// Tips that join the pool once the player's level number is above the bound, in pool order.
constexpr std::array<std::pair<TipEnum, int>, 28> kLevelTips{{
    {TipEnum::BALLOON_PIECE, 1},   {TipEnum::FIREWORKS, 2},      {TipEnum::BARREL, 3},
    {TipEnum::RAINBOW_METER, 4},   {TipEnum::GRASS, 5},          {TipEnum::CURVES, 8},
    {TipEnum::EAGLE_ELITE, 9},     {TipEnum::FREEFALL_ELITE, 10}, {TipEnum::BROOM_ELITE, 11},
    {TipEnum::RUBBISH, 14},        {TipEnum::CRATES, 17},        {TipEnum::HARNESS, 25},
    {TipEnum::STOPPER, 32},        {TipEnum::LOST_GUEST, 50},    {TipEnum::FOUNTAIN, 61},
    {TipEnum::WALLS, 71},          {TipEnum::BRACES, 81},        {TipEnum::BOULDERS, 91},
    {TipEnum::VOMIT_METER, 135},   {TipEnum::SQUIRREL, 152},     {TipEnum::WATER_TRACK, 271},
    {TipEnum::SWINGING_SHIP, 318}, {TipEnum::POPCORN, 376},      {TipEnum::CANDY_APPLE, 449},
    {TipEnum::ICE_CREAM, 544},     {TipEnum::BALLOONS, 2},       {TipEnum::STRENGTH, 10},
    {TipEnum::SCREWDRIVER, 13},
}};

// Ties a story part's id to the static flag that remembers its completion and to the tips it
// unlocks. The array has room for two whatever the entry needs, so tipCount must bound each read:
// with a count of 0 its zeroed elements are not tips.
struct StoryTips {
  bool* flag;
  const char* storyPart;
  std::array<TipEnum, 2> tips;  // added while the flag is on (none for the park opening)
  int tipCount;
};

// The table is built anew on each call, but its pointers lead to the controller's static flags, so
// a write through one copy is seen through the next.
std::array<StoryTips, 6> StoryTipTable() {
  return {{
      {&TipTextController::isParkOpen, "6b8063cc-741e-4b86-92e4-88f479158b72", {}, 0},
      {&TipTextController::isMaggieIntroduced, "acd5f2a7-8ee0-48f2-898c-43213834b5c5", {TipEnum::UFO, TipEnum::DRILL}, 2},
      {&TipTextController::isLarryIntroduced, "05cee553-8da1-4576-b3bf-8f1b9ca719cf", {TipEnum::FILMSCHOOL, TipEnum::TWINS}, 2},
      {&TipTextController::isTylerIntroduced, "2d1adb95-b05f-4343-b136-50f5a64dca98", {TipEnum::STREAMER, TipEnum::FOLEY}, 2},
      {&TipTextController::isEdwardIntroduced, "1cd7af73-4504-47ba-860c-f1a417360220", {TipEnum::KNIT, TipEnum::ROMANCE}, 2},
      {&TipTextController::isJacquelineIntroduced, "07a0edbe-8041-4a64-bdcc-1016d8e2a40f", {TipEnum::BOXER, TipEnum::TENNIS}, 2},
  }};
}
}  // namespace

void TipTextController::ResetStoryFlags() {
  for (const StoryTips& lEntry : StoryTipTable()) *lEntry.flag = false;
}

void TipTextController::Start() {
  lastTip = StoredSettings::GetInt(kLastTipKey, -1);
  // Resolved before the first display, because DisplayTip translates through it.
  menuTrans = TranslatorOn(*this, menuTrans);
  AssembleTipPool();
  DisplayNewTip();
}

// Starts from an empty pool, so repeated calls follow the player's progress without piling up
// duplicates.
void TipTextController::AssembleTipPool() {
  tipPool.clear();
  AddTipToPool(static_cast<int>(TipEnum::JACKHAMMER));
  AddTipToPool(static_cast<int>(TipEnum::BONUS_COINS));
  const PersistentGameData* lData = PersistentGameData::Instance();
  // A level tip needs a level above its bound, not equal to it: at level 3 BALLOON_PIECE (1),
  // FIREWORKS (2) and BALLOONS (2) join, while BARREL (3) waits for level 4. Without player data
  // the level is 0 and none of them joins.
  const int lLevel = lData ? lData->currentLevelNumber : 0;
  for (const auto& [lTip, lBound] : kLevelTips)
    if (lLevel > lBound) AddTipToPool(static_cast<int>(lTip));

  const auto lStory = StoryTipTable();
  // The query is optional; without it the flags keep what they had. A flag already on isn't asked
  // about again.
  if (const auto& lIsComplete = ScreenServices::Current().isStoryPartComplete)
    for (const StoryTips& lEntry : lStory)
      if (!*lEntry.flag && lIsComplete(lEntry.storyPart)) *lEntry.flag = true;

  AddTipToPool(static_cast<int>(TipEnum::HOTDOG));
  AddTipToPool(static_cast<int>(TipEnum::ELEMENTARY));
  for (const StoryTips& lEntry : lStory)
    if (*lEntry.flag)
      for (int i = 0; i < lEntry.tipCount; ++i) AddTipToPool(static_cast<int>(lEntry.tips[static_cast<size_t>(i)]));
}

void TipTextController::DisplayNewTip() {
  AssembleTipPool();
  // Takes the stored number rather than trusting the member, so a tip shown by another instance or
  // in an earlier run isn't repeated either.
  lastTip = StoredSettings::GetInt(kLastTipKey, -1);
  // The pool always holds at least four different tips, so the draw ends.
  int lTip = lastTip;
  while (lTip == lastTip) lTip = tipPool[static_cast<size_t>(Random::Range(0, static_cast<int>(tipPool.size())))];
  lastTip = lTip;
  StoredSettings::SetInt(kLastTipKey, lTip);
  DisplayTip(lTip);
}

void TipTextController::DisplayTip(int aDisplayTip) {
  currentTip = static_cast<TipEnum>(aDisplayTip);
  const std::string lText = AltText(menuTrans, GetNodeTitle(aDisplayTip));
  if (Text* lLabel = tipText.Get()) lLabel->SetText(lText);
}

// The title's number is one above the tip's value, so value 0 gives "TIP_1" and value 27 gives
// "TIP_28".
std::string TipTextController::GetNodeTitle(int aTipNum) { return "TIP_" + std::to_string(aTipNum + 1); }
