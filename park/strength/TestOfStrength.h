#pragma once
// The test of strength, the park's daily mini-game: from level 9 its HUD button opens one free play a
// server day ("TestOfStrength"); after it, one bonus play a day through a rewarded video
// ("BonusTestOfStrength"). The machine passes its prize positions in turn until the player strikes;
// it then slows down for 3 to 3.5 s and stops on the first prize position it reaches after that,
// which pays its currencies with the reward popup.
//
// Decisions of ours:
// - A change of the bonus flag goes through SetBonusAvailable, which raises the player data's
//   data-changed notification and marks the save dirty when the value changes, so the HUD button
//   never stays usable with nothing to open; the payout marks the save dirty too.
// - The machine is content: the animator "Animators/TestOfStrength" (its clip raises "ResetSpinner"
//   and "SetPrize" with the prize number) and the prizes "TestOfStrength/Prizes".
// - The payout's last steps (closing the panel, the reward popup, its sound) run in the panel's late
//   step of the frame the wait ends in, not inside the routine, since closing the panel ends its
//   routines.
#include <string>
#include <vector>

#include "app/playerdata/Currencies.h"
#include "engine/DateTime.h"

class PersistentGameData;

namespace TestOfStrength {
inline constexpr const char* kMenu = "TestOfStrength";
inline constexpr const char* kBonusMenu = "BonusTestOfStrength";
inline constexpr const char* kPlacement = "TestOfStrength";
inline constexpr const char* kButtonName = "TestOfStrengthButton";
inline constexpr int kFirstLevel = 9;  // the HUD button shows from this level on
inline constexpr const char* kNotification = "Return to your park and collect your Daily Reward!";

// Free play available: the last free play lies strictly before the start of the server day.
bool FreePlayAvailable(const PersistentGameData& aData);
// Sets the saved bonus flag; on a change raises the data-changed notification and marks dirty.
void SetBonusAvailable(PersistentGameData& aData, bool aAvailable);
// Whole seconds from the server time to the start of the next server day.
int SecondsToNextDay();
}  // namespace TestOfStrength
