/*
 * Writes the version label once at start and answers the screen's buttons: credits and privacy
 * open as menus through MenuManager, the terms as a link through AppLinks. Without a menu manager
 * the two menu buttons open nothing, though the credits press is still logged.
 */
#include "app/screens/GameInfoScript.h"

#include "app/screens/AppLinks.h"
#include "app/menus/MenuManager.h"
#include "app/screens/ScreenText.h"
#include "engine/Log.h"
#include "engine/Text.h"

void GameInfoScript::Start() {
  // The translation ends as the designer wants it: no separator is added before the version.
  if (Text* lLabel = versionText.Get()) lLabel->SetText(AltText(translator, "GAMEVERSION") + AppLinks::Get(AppLinks::kAppVersion));
}

void GameInfoScript::InitiateCredits() {
  if (MenuManager* lMenus = MenuManager::Instance()) lMenus->ShowMenu("Credits");
  Log::Info("CREDITS");
}

void GameInfoScript::URLGoToTerms() {
  AppLinks::Open(AppLinks::Get(AppLinks::kTermsOfUse));
  Log::Info("TERMS");
}

void GameInfoScript::URLGotoPrivacy() {
  if (MenuManager* lMenus = MenuManager::Instance()) lMenus->ShowMenu("PrivacySettings");
}
