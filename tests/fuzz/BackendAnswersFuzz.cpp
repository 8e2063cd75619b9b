// The backend manager's readers of backend answers (outside input: a server the game talks to over
// HTTP may send anything): a login answer's player and profile, the developer panel's title data,
// and a store price text. None may throw or crash, whatever the members' kinds.
#include <exception>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "online/PlayFabDebug.h"
#include "online/PlayFabManager.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  Fuzz::World();
  const std::string_view lText = Fuzz::Text(aData, aSize);
  static PlayFabManager* sManager = &GameObject::Create("PlayFab").AddComponent<PlayFabManager>();
  static PlayFabDebug* sPanel = &GameObject::Create("PlayFabDebug").AddComponent<PlayFabDebug>();
  PlayFabManager::PriceInHundredths(lText);
  const nlohmann::json lAnswer = nlohmann::json::parse(lText.begin(), lText.end(), nullptr, false);
  if (lAnswer.is_discarded()) return 0;
  try {
    sManager->OnLoginSuccess(lAnswer);
    (void)PlayFabManager::TextOf(lAnswer, "playerId");
    sPanel->GetTitleDataSuccess(lAnswer);
  } catch (const std::exception& lEx) {
    Fuzz::Fail("backend answer", std::string("a reader threw: ") + lEx.what());
  }
  if (sManager->CurrentUser().ID().empty() && lAnswer.is_object() && lAnswer.contains("playerId") &&
      lAnswer["playerId"].is_string() && !lAnswer["playerId"].get<std::string>().empty())
    Fuzz::Fail("backend answer", "a login answer's player id was lost");
  return 0;
}
