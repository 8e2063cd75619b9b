/*
 * Registers one template per tutorial sequence and equips a level with the tutorial controller and
 * its demonstration cursor. BuildLevelTutorial makes sure of the templates first, then builds the
 * cursor and hands it to the controller and the board. Each template holds a builder that
 * remembers its resource path; BuildSequence reads the script at that path, lists its texts for
 * the translator and binds that translator to the script's events. ShippedSequences decides which
 * paths get a template.
 */
#include "match3/play/tutorial/TutorialScenes.h"

#include <set>

#include "app/localization/MenuTranslator.h"
#include "engine/GameObject.h"
#include "engine/Rendering.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "framework/reelkit/ReelkitController.h"
#include "framework/reelkit/ReelkitScriptData.h"
#include "framework/reelkit/ReelkitSequence.h"
#include "match3/board/Match3GameBoard.h"
#include "match3/board/VirtualInputController.h"
#include "match3/play/Match3Base.h"
#include "match3/play/tutorial/TutorialActions.h"
#include "match3/play/tutorial/TutorialController.h"

using Brassfern::Reelkit::ReelkitController;
using Brassfern::Reelkit::ReelkitEntry;
using Brassfern::Reelkit::ReelkitSequence;

namespace TutorialScenes {
namespace {
constexpr int kCursorOrder = 60;      // over everything of the board

// The ids of the texts a script shows, for its translator.
std::set<std::string> ScriptTextIds(const OrderedJson& aScript) {
  // A set, because several events may show the same text: two events with one contentText id give
  // a single entry. Entries that are no object, and ids that are no string, are passed over.
  std::set<std::string> lIds;
  const auto lEvents = aScript.find("scriptEvents");
  if (lEvents == aScript.end() || !lEvents->is_array()) return lIds;
  for (const OrderedJson& lEvent : *lEvents) {
    if (!lEvent.is_object()) continue;
    for (const char* lKey : {"contentText", "buttonText"})
      if (auto lIt = lEvent.find(lKey); lIt != lEvent.end() && lIt->is_string()) lIds.insert(lIt->get<std::string>());
  }
  return lIds;
}

// Puts the controller and the translator on the template's root and the sequence on a child
// object, then joins them: the controller lists the sequence, and the sequence's cached objects
// refer to the translator.
void BuildSequence(GameObject& aRoot, const std::string& aPath) {
  auto& lController = aRoot.AddComponent<ReelkitController>();
  lController.identifier = kControllerIdentifier;
  auto& lTranslator = aRoot.AddComponent<MenuTranslator>();
  lTranslator.fileName = kTextFile;
  // The extra-text table is optional, so it has to exist before the loop below adds ids through
  // it.
  lTranslator.allExtraText.emplace();
  GameObject& lHolder = GameObject::Create("Sequence", &aRoot.GetTransform());
  auto& lSequence = lHolder.AddComponent<ReelkitSequence>();
  lSequence.resourcePath = aPath;
  std::string lError;  // a missing or broken script is reported when a level asks for the tutorial
  // FileOf is tested first, so LoadJson is not called for a path without a file. In either failure
  // the sequence is still built, only without texts and bindings.
  if (std::optional<OrderedJson> lScript = Resources::FileOf(aPath) ? Resources::LoadJson(aPath, &lError) : std::nullopt) {
    for (const std::string& lId : ScriptTextIds(*lScript)) lTranslator.allExtraText->Add(lId, "");
    // The binding is keyed by the event's guid, so each event with a string eventGuid gets its own
    // entry, and all entries point to the one translator on the root. An event without a guid gets
    // none.
    if (auto lEvents = lScript->find("scriptEvents"); lEvents != lScript->end() && lEvents->is_array())
      for (const OrderedJson& lEvent : *lEvents)
        if (lEvent.is_object() && lEvent.contains("eventGuid") && lEvent["eventGuid"].is_string())
          lSequence.cachedObjects.Add(lEvent["eventGuid"].get<std::string>(), "menuTranslator", ReelkitEntry(&lTranslator));
  }
  // Outside the script check, so the controller knows the sequence even when its script could not
  // be read.
  lController.allSequences.push_back({&lSequence, false, ReelkitController::SequenceBehavior::Destroy});
}
}  // namespace

// Keeps the table's order and takes each sequence name at its first appearance, since several rows
// may share a sequence: rows A, B, A give A, B and then BonusCoins.
std::vector<std::string> ShippedSequences() {
  std::vector<std::string> lNames;
  std::set<std::string> lSeen;
  for (const auto& lEntry : TutorialController::TutorialTable()) {
    const std::string lPath = std::string(TutorialController::kSequencePrefix) + lEntry.sequenceName;
    if (lSeen.insert(lEntry.sequenceName).second) lNames.emplace_back(lEntry.sequenceName);
  }
  // Appended without the duplicate test above, so the table must not list this name as well, or it
  // would appear twice.
  lNames.emplace_back("BonusCoins");
  return lNames;
}

void RegisterTutorialTemplates() {
  // Every level build calls this function; the flag makes all calls after the first return at
  // once, so no event or template is registered twice.
  static bool sRegistered = false;
  if (sRegistered) return;
  sRegistered = true;
  TutorialActions::RegisterTutorialEvents();
  TutorialWindow::RegisterTutorialWindowTemplates();
  for (const std::string& lName : ShippedSequences()) {
    const std::string lPath = std::string(TutorialController::kSequencePrefix) + lName;
    // The builder captures the path by value, because the loop's string is gone by the time a
    // later instantiation runs it.
    Resources::RegisterTemplate(lPath, [lPath](GameObject& aRoot) { BuildSequence(aRoot, lPath); });
  }
}

// The cursor goes under aRoot while the controller goes on the level object. The controller needs
// the cursor's address, so the cursor is made first.
void BuildLevelTutorial(GameObject& aLevelObject, Transform& aRoot, Match3Base& aBase) {
  RegisterTutorialTemplates();
  GameObject& lCursorObject = GameObject::Create("TutorialCursor", &aRoot);
  auto& lCursor = lCursorObject.AddComponent<VirtualInputController>();
  GameObject& lVisual = GameObject::Create("Cursor", &lCursorObject.GetTransform());
  auto& lSprite = lVisual.AddComponent<SpriteRenderer>();
  lSprite.SetSprite("TutorialCursor");
  lSprite.SetSortingOrder(kCursorOrder);
  // The cursor component sits on the parent and the sprite on a child, so the anchor and the
  // renderer it works with must both be set here.
  lCursor.cursorAnchor = &lVisual;
  lCursor.cursorSprRend = &lSprite;
  using Key = VirtualInputController::CursorKey;
  using Event = VirtualInputController::KeyEvent;
  // FirstRail: press the tile at (0, 4), pull it one cell up its column, let go, rest. HorizRail: the
  // same along row 3, from (2, 3) one cell to the right. CurvedRails: from (1, 2) up and round the
  // carousel's corner to (2, 1).
  lCursor.demonstrations = {
      {"FirstRail", {Key{0.0f, {0, 4}, Event::ButtonDown}, Key{0.6f, {0, 3}, Event::None}, Key{0.8f, {0, 3}, Event::ButtonUp},
                     Key{1.8f, {0, 4}, Event::None}}, 2.0f},
      {"HorizRail", {Key{0.0f, {2, 3}, Event::ButtonDown}, Key{0.6f, {3, 3}, Event::None}, Key{0.8f, {3, 3}, Event::ButtonUp},
                     Key{1.8f, {2, 3}, Event::None}}, 2.0f},
      {"CurvedRails", {Key{0.0f, {1, 2}, Event::ButtonDown}, Key{0.5f, {1, 1}, Event::None}, Key{1.0f, {2, 1}, Event::None},
                       Key{1.2f, {2, 1}, Event::ButtonUp}, Key{2.2f, {1, 2}, Event::None}}, 2.4f},
  };
  auto& lTutorial = aLevelObject.AddComponent<TutorialController>();
  lTutorial.virtualCtrl = &lCursor;
  aBase.tutorialController = &lTutorial;
  // The base may have no board yet; then the controller still gets the cursor, but no board is
  // told of the virtual input.
  if (Match3GameBoard* lBoard = aBase.gameBoard.Get()) lBoard->virtualInput = &lCursor;
}
}  // namespace TutorialScenes
