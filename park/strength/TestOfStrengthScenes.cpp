/*
 * Builds the machine's menu, the bonus offer and the HUD button in code, and wires each to its
 * controller. Register ties the builders to template names and adds the two menus and the HUD
 * extension to the park. BuildMachine reads the prize file through PrizesFromJson and lays out a
 * row per prize; the order in the file decides which number on the machine pays which prize.
 */
#include "park/strength/TestOfStrengthScenes.h"

#include <fmt/format.h>

#include "app/localization/MenuTranslator.h"
#include "app/menus/SceneMenuTable.h"
#include "app/menus/SimpleShowable.h"
#include "app/scenes/BuildExtensions.h"
#include "app/menus/MenuBuilder.h"
#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/ContentReader.h"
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

void BuildMachine(GameObject& aRoot) {
  MenuTranslator& lTranslator = Panel(aRoot, kTextFile, kMenuOrder);
  // No label on this panel uses CLAIMREWARD; it is requested here because FinishPayout looks it up
  // for the popup's button.
  ExtraTexts(lTranslator, {"CLAIMREWARD"});
  auto& lAnimator = aRoot.AddComponent<Animator>();
  lAnimator.SetController(kMachineAnimator);
  // Added before the controller, whose Awake looks for an AudioSource on this same object when
  // none has been assigned.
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
  // One branch covers both failures: a file that did not load and one that PrizesFromJson refused.
  // The building goes on, and the loop below then makes no rows.
  if (!lPrizes)
    Log::ErrorF("Test of strength prizes {}", ContentReader::Line(kPrizesPath, lError.empty() ? std::string("not found") : lError));
  GameObject& lColumn = Element("Prizes", lRoot, {0, 0}, {600, 900});
  for (size_t i = 0; lPrizes && i < lPrizes->size(); ++i) {
    const PrizeRecord& lRecord = (*lPrizes)[i];
    // Rows rise from the bottom, centred for seven prizes: the first sits at -330, the fourth at 0
    // and the seventh at 330.
    const float lY = -330 + kBulbSpacing * static_cast<float>(i);
    GameObject& lObject = Element(fmt::format("Prize{}", i + 1), lColumn.GetTransform(), {0, lY}, {200, 100});
    auto& lPrize = lObject.AddComponent<TestOfStrengthPrize>();
    lPrize.prizeId = lRecord.prizeId;
    for (const auto& [lCurrency, lAmount] : lRecord.pays) lPrize.prizes.push_back({lCurrency, lAmount});
    // prizes and prizeImages must grow together, one element each per row, because the controller
    // uses a single prizeIndex for both. Row i answers to event number i + 1.
    lPanel.prizes.emplace_back(&lPrize);
    lPanel.prizeImages.emplace_back(&lObject.AddComponent<Image>(lRecord.sprite));
    // As the terminal lists it: "Row3Caption" and "Row3" make the line "3 100 coins".
    Label(fmt::format("Row{}Caption", i + 1), lObject.GetTransform(), {-80, 0}, nullptr, "", std::to_string(i + 1));
    Label(fmt::format("Row{}", i + 1), lObject.GetTransform(), {80, 0}, &lTranslator, "TOS_PRIZE_" + lRecord.prizeId);
    for (auto [lSide, lX] : {std::pair{&lPanel.lightBulbsLeft, -200.0f}, std::pair{&lPanel.lightBulbsRight, 200.0f}}) {
      // Only rows that StepRewardAnimation can flash get bulbs; a prize at index 7 or above would
      // still be listed and paid.
      if (i >= static_cast<size_t>(TestOfStrengthController::kBulbRows)) continue;
      // Bulbs are numbered from 0 and prizes from 1, so "BulbL0" stands beside "Prize1".
      GameObject& lBulb = Element(fmt::format("Bulb{}{}", lX < 0 ? "L" : "R", i), lColumn.GetTransform(), {lX, lY}, {60, 60});
      lSide->emplace_back(&lBulb.AddComponent<Image>(lPanel.bulbSprite));
    }
  }
  // Made without a translator, because HandleMessage rewrites the text as the machine passes each
  // position.
  lPanel.puckText = &Label("Puck", lRoot, {0, -420}, nullptr, "", "^");
  GameObject& lHit = Element("HitEffect", lRoot, {0, -450}, {300, 300});
  lPanel.hitEffectImage = &lHit.AddComponent<Image>("StrengthHit");
  auto& lHitAnimator = lHit.AddComponent<Animator>();
  // Off until StopSpinner enables it, so the effect does not run as soon as the panel appears.
  lHitAnimator.SetEnabled(false);
  lPanel.hitEffectAnimator = &lHitAnimator;
  Button& lStop = LabelledButton("StopButton", lRoot, {0, -600}, &lTranslator, "TOS_STOP", Call(lPanel, &TestOfStrengthController::StopSpinner));
  lPanel.stopButtonText = ButtonLabel(lStop);
  // Uses stopWindow where BuildBonus has the plain CloseButton, since this panel must silence its
  // idle sound and refuse to close during the slowdown.
  LabelledButton("CloseButton", lRoot, {0, -750}, &lTranslator, "CLOSE", Call(lPanel, &TestOfStrengthController::stopWindow));
  Handle<TestOfStrengthController> lHandle(&lPanel);
  // The panel is reset on every showing and not just when built. The root must already carry its
  // SimpleShowable here, and the handle guards against a controller that is gone.
  aRoot.GetComponent<SimpleShowable>()->onShow.AddSceneListener([lHandle](BaseShowable*) {
    if (TestOfStrengthController* lLive = lHandle.Get()) lLive->startUpWindow();
  });
}

// This menu only makes the offer. It holds no state of its own, and the play itself takes place on
// the machine's panel after the video.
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
  // The anchor is the button's own object and not lAnchor. Refresh switches the anchor off, and
  // lAnchor carries the availability component itself, which has to stay active to show the button
  // again. No attentionAnimator is set, so Refresh skips its triggers.
  lAvailability.anchor = &lButton.GetGameObject();
}
}  // namespace

namespace {
constexpr int kMaxPrizeAmount = 1000000;

// One pay of a prize: a currency other than research, and an amount.
void ReadPay(ContentReader& aReader, const OrderedJson& e, const std::string& w, PrizeRecord& aRecord) {
  if (!aReader.RequireObject(e, w)) return;
  int lCurrency = 0;
  int lAmount = 0;
  // The last argument marks the value as required. A currency numbered above BOOST_ELITE_BROOM is
  // refused until this limit is raised.
  aReader.ReadInRange(e, "currency", w, lCurrency, 0, static_cast<int>(Currencies::BOOST_ELITE_BROOM), true);
  aReader.ReadInRange(e, "amount", w, lAmount, 0, kMaxPrizeAmount, true);
  // Leaves before the research test, which would otherwise judge a currency that was not read
  // properly.
  if (aReader.Failed()) return;
  if (lCurrency == static_cast<int>(Currencies::RESEARCH))
    return aReader.Fail(ContentReader::Member(w, "currency"), "3 is research, which no prize pays");
  aRecord.pays.emplace_back(static_cast<Currencies>(lCurrency), lAmount);
}
}  // namespace

// Takes the whole file or nothing. Prizes are found by position, so leaving out a bad second entry
// would make the third one pay at number 2. aError is written only on failure.
std::optional<std::vector<PrizeRecord>> PrizesFromJson(const OrderedJson& aJson, std::string& aError) {
  ContentReader lReader;
  std::vector<PrizeRecord> lOut;
  lReader.ForEach(aJson, "prizes", "", true, [&](const OrderedJson& e, const std::string& w) {
    if (!lReader.RequireObject(e, w)) return;
    PrizeRecord lRecord;
    lReader.Read(e, "prizeId", w, lRecord.prizeId, true);
    lReader.Read(e, "sprite", w, lRecord.sprite, true);
    lReader.ForEach(e, "prizes", w, true,
                    [&](const OrderedJson& p, const std::string& pw) { ReadPay(lReader, p, pw, lRecord); });
    // Ok covers the whole reader and not just this record, so a bad pay inside the nested list
    // also keeps its prize out.
    if (lReader.Ok()) lOut.push_back(std::move(lRecord));
  });
  if (lReader.Failed()) {
    aError = lReader.Error();
    return std::nullopt;
  }
  return lOut;
}

void Register() {
  // Repeated calls do nothing, so the menus and the HUD button are not added to the park twice.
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
