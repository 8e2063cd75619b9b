#include "park/strength/TestOfStrengthScenes.h"

#include <fmt/format.h>

#include "app/localization/MenuTranslator.h"
#include "app/menus/SceneMenuTable.h"
#include "app/menus/SimpleShowable.h"
#include "app/scenes/BuildExtensions.h"
#include "app/menus/MenuBuilder.h"
#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/UIGraphic.h"
#include "park/strength/TestOfStrength.h"
#include "park/strength/TestOfStrengthController.h"

using namespace MenuBuilder;

namespace TestOfStrengthScenes {
namespace {
constexpr int kMenuOrder = 12;  // with the park's other menus
constexpr float kBulbSpacing = 110;

template <typename T>
std::function<void()> Call(T& aComponent, void (T::*aMember)()) {
  Handle<T> lHandle(&aComponent);
  return [lHandle, aMember] {
    if (T* lLive = lHandle.Get()) (lLive->*aMember)();
  };
}

void BuildMachine(GameObject& aRoot) {
  MenuTranslator& lTranslator = Panel(aRoot, kTextFile, kMenuOrder);
  ExtraTexts(lTranslator, {"CLAIMREWARD"});
  auto& lAnimator = aRoot.AddComponent<Animator>();
  lAnimator.SetController(kMachineAnimator);
  aRoot.AddComponent<AudioSource>();
  auto& lPanel = aRoot.AddComponent<TestOfStrengthController>();
  lPanel.animator = &lAnimator;
  lPanel.translator = &lTranslator;
  lPanel.bulbSprite = "Bulb";
  lPanel.bulbGlowSprite = "BulbGlow";
  Transform& lRoot = aRoot.GetTransform();
  Label("Title", lRoot, {0, 800}, &lTranslator, "TOS_TITLE");
  Label("Hint", lRoot, {0, 700}, &lTranslator, "TOS_HINT");
  std::string lError;
  std::optional<OrderedJson> lJson = Resources::LoadJson(kPrizesPath, &lError);
  std::optional<std::vector<PrizeRecord>> lPrizes = lJson ? PrizesFromJson(*lJson, lError) : std::nullopt;
  if (!lPrizes) Log::ErrorF("Test of strength prizes {}: {}", kPrizesPath, lError.empty() ? std::string("not found") : lError);
  GameObject& lColumn = Element("Prizes", lRoot, {0, 0}, {600, 900});
  for (size_t i = 0; lPrizes && i < lPrizes->size(); ++i) {
    const PrizeRecord& lRecord = (*lPrizes)[i];
    const float lY = -330 + kBulbSpacing * static_cast<float>(i);
    GameObject& lObject = Element(fmt::format("Prize{}", i + 1), lColumn.GetTransform(), {0, lY}, {200, 100});
    auto& lPrize = lObject.AddComponent<TestOfStrengthPrize>();
    lPrize.prizeId = lRecord.prizeId;
    for (const auto& [lCurrency, lAmount] : lRecord.pays) lPrize.prizes.push_back({lCurrency, lAmount});
    lPanel.prizes.emplace_back(&lPrize);
    lPanel.prizeImages.emplace_back(&lObject.AddComponent<Image>(lRecord.sprite));
    // As the terminal lists it: "Row3Caption" and "Row3" make the line "3 100 coins".
    Label(fmt::format("Row{}Caption", i + 1), lObject.GetTransform(), {-80, 0}, nullptr, "", std::to_string(i + 1));
    Label(fmt::format("Row{}", i + 1), lObject.GetTransform(), {80, 0}, &lTranslator, "TOS_PRIZE_" + lRecord.prizeId);
    for (auto [lSide, lX] : {std::pair{&lPanel.lightBulbsLeft, -200.0f}, std::pair{&lPanel.lightBulbsRight, 200.0f}}) {
      if (i >= static_cast<size_t>(TestOfStrengthController::kBulbRows)) continue;
      GameObject& lBulb = Element(fmt::format("Bulb{}{}", lX < 0 ? "L" : "R", i), lColumn.GetTransform(), {lX, lY}, {60, 60});
      lSide->emplace_back(&lBulb.AddComponent<Image>(lPanel.bulbSprite));
    }
  }
  lPanel.puckText = &Label("Puck", lRoot, {0, -420}, nullptr, "", "^");
  GameObject& lHit = Element("HitEffect", lRoot, {0, -450}, {300, 300});
  lPanel.hitEffectImage = &lHit.AddComponent<Image>("StrengthHit");
  auto& lHitAnimator = lHit.AddComponent<Animator>();
  lHitAnimator.SetEnabled(false);
  lPanel.hitEffectAnimator = &lHitAnimator;
  Button& lStop = LabelledButton("StopButton", lRoot, {0, -600}, &lTranslator, "TOS_STOP", Call(lPanel, &TestOfStrengthController::StopSpinner));
  lPanel.stopButtonText = ButtonLabel(lStop);
  LabelledButton("CloseButton", lRoot, {0, -750}, &lTranslator, "CLOSE", Call(lPanel, &TestOfStrengthController::stopWindow));
  Handle<TestOfStrengthController> lHandle(&lPanel);
  aRoot.GetComponent<SimpleShowable>()->onShow.AddSceneListener([lHandle](BaseShowable*) {
    if (TestOfStrengthController* lLive = lHandle.Get()) lLive->startUpWindow();
  });
}

void BuildBonus(GameObject& aRoot) {
  MenuTranslator& lTranslator = Panel(aRoot, kTextFile, kMenuOrder);
  auto& lBonus = aRoot.AddComponent<BonusTestOfStrengthController>();
  Transform& lRoot = aRoot.GetTransform();
  Label("Title", lRoot, {0, 400}, &lTranslator, "TOS_BONUS_TITLE");
  Label("Text", lRoot, {0, 250}, &lTranslator, "TOS_BONUS_TEXT");
  LabelledButton("WatchVideoButton", lRoot, {0, 0}, &lTranslator, "TOS_WATCH", Call(lBonus, &BonusTestOfStrengthController::WatchAd));
  CloseButton(lRoot, {0, -200}, &lTranslator);
}

void AddToParkHud(GameObject& aHud) {
  GameObject& lAnchor = Element("TestOfStrengthAnchor", aHud.GetTransform(), {350, 300}, {300, 120});
  auto& lTranslator = lAnchor.AddComponent<MenuTranslator>();
  lTranslator.fileName = kTextFile;
  auto& lAvailability = lAnchor.AddComponent<TestOfStrengthAvailabilityController>();
  Button& lButton = LabelledButton(TestOfStrength::kButtonName, lAnchor.GetTransform(), {0, 0}, &lTranslator, "TOS_BUTTON",
                                   Call(lAvailability, &TestOfStrengthAvailabilityController::ActivateTestOfStrength));
  lAvailability.button = &lButton;
  lAvailability.anchor = &lButton.GetGameObject();
}
}  // namespace

std::optional<std::vector<PrizeRecord>> PrizesFromJson(const OrderedJson& aJson, std::string& aError) {
  auto lList = aJson.is_object() ? aJson.find("prizes") : aJson.end();
  if (!aJson.is_object() || lList == aJson.end() || !lList->is_array()) {
    aError = "missing list \"prizes\"";
    return std::nullopt;
  }
  std::vector<PrizeRecord> lOut;
  for (size_t i = 0; i < lList->size(); ++i) {
    const OrderedJson& lEntry = (*lList)[i];
    const std::string lWhere = fmt::format("prizes[{}]", i);
    if (!lEntry.is_object() || !lEntry.contains("prizeId") || !lEntry["prizeId"].is_string() || !lEntry.contains("sprite") ||
        !lEntry["sprite"].is_string() || !lEntry.contains("prizes") || !lEntry["prizes"].is_array()) {
      aError = lWhere + ": needs \"prizeId\", \"sprite\" and the list \"prizes\"";
      return std::nullopt;
    }
    PrizeRecord lRecord{lEntry["prizeId"].get<std::string>(), lEntry["sprite"].get<std::string>(), {}};
    const OrderedJson& lPays = lEntry["prizes"];
    for (size_t j = 0; j < lPays.size(); ++j) {
      const OrderedJson& lPay = lPays[j];
      if (!lPay.is_object() || !lPay.contains("currency") || !lPay["currency"].is_number_integer() || !lPay.contains("amount") ||
          !lPay["amount"].is_number_integer()) {
        aError = fmt::format("{}.prizes[{}]: needs whole numbers \"currency\" and \"amount\"", lWhere, j);
        return std::nullopt;
      }
      const int64_t lCurrency = lPay["currency"].get<int64_t>();
      const int64_t lAmount = lPay["amount"].get<int64_t>();
      if (lCurrency < 0 || lCurrency > static_cast<int>(Currencies::BOOST_ELITE_BROOM) || lCurrency == static_cast<int>(Currencies::RESEARCH) ||
          lAmount < 0 || lAmount > 1000000) {
        aError = fmt::format("{}.prizes[{}]: currency {} or amount {} out of range", lWhere, j, lCurrency, lAmount);
        return std::nullopt;
      }
      lRecord.pays.emplace_back(static_cast<Currencies>(lCurrency), static_cast<int>(lAmount));
    }
    lOut.push_back(std::move(lRecord));
  }
  return lOut;
}

void Register() {
  static bool sRegistered = false;
  if (sRegistered) return;
  sRegistered = true;
  Resources::RegisterTemplate(kMenuTemplate, BuildMachine);
  Resources::RegisterTemplate(kBonusTemplate, BuildBonus);
  SceneMenuTable::Add("Park", TestOfStrength::kMenu, kMenuTemplate);
  SceneMenuTable::Add("Park", TestOfStrength::kBonusMenu, kBonusTemplate);
  BuildExtensions::Add(std::string(BuildExtensions::kParkHud), AddToParkHud);
}
}  // namespace TestOfStrengthScenes
