/*
 * Sets up the story in the park: a one-time registration at boot adds the templates and menus and
 * hooks into the building of the park's display. When that display is built, the hook adds the
 * task-list button, then makes the story manager and the other park objects. Making the manager
 * loads the chapters, and their cutscene paths decide which cutscene templates are registered.
 */
#include "story/StoryScenes.h"

#include "app/scenes/BuildExtensions.h"
#include "app/menus/SceneMenuTable.h"
#include "app/menus/MenuBuilder.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "framework/reelkit/ReelkitController.h"
#include "framework/reelkit/ReelkitSequence.h"
#include "story/StoryContent.h"
#include "story/StoryManager.h"
#include "story/StoryPanels.h"
#include "story/actions/CutsceneActions.h"

using Brassfern::Reelkit::ReelkitController;
using Brassfern::Reelkit::ReelkitSequence;

namespace {
constexpr const char* kStoryTextFile = "StoryUI.xml";
constexpr int kLetterBoxSortingOrder = 40;

void BuildLetterBox(GameObject& aRoot) {
  MenuTranslator& lTranslator = MenuBuilder::Panel(aRoot, kStoryTextFile, kLetterBoxSortingOrder);
  MenuBuilder::Label("Bars", aRoot.GetTransform(), {0, 0}, &lTranslator, "STORY_LETTERBOX");
}
constexpr int kChapterStartSortingOrder = 45;  // over the letterbox

void BuildChapterStart(GameObject& aRoot) {
  MenuBuilder::Panel(aRoot, kStoryTextFile, kChapterStartSortingOrder);
  auto& lCard = aRoot.AddComponent<StartOfChapterController>();
  lCard.chapterText = &MenuBuilder::Label("ChapterText", aRoot.GetTransform(), {0, 120}, nullptr, "");
  lCard.subtitleText = &MenuBuilder::Label("SubtitleText", aRoot.GetTransform(), {0, 0}, nullptr, "");
}
}  // namespace

namespace StoryScenes {

void RegisterCutsceneTemplate(const std::string& aPath) {
  if (aPath.empty() || Resources::IsTemplateRegistered(aPath)) return;
  // The object is named after the last part of the path: "Story/Park/Opening" gives "Opening".
  // Without a slash, npos + 1 wraps to 0 and the whole path is the name.
  const std::string lName = aPath.substr(aPath.find_last_of('/') + 1);
  // The builder holds its own copies of the path and name, because the caller's string may be gone
  // when the template is built.
  Resources::RegisterTemplate(aPath, [aPath, lName](GameObject& aRoot) {
    aRoot.SetName(lName);
    GameObject& lSequenceObject = GameObject::Create("Sequence", &aRoot.GetTransform());
    auto& lSequence = lSequenceObject.AddComponent<ReelkitSequence>();
    lSequence.resourcePath = std::string(StoryContent::kCutsceneScriptFolder) + aPath;
    auto& lController = aRoot.AddComponent<ReelkitController>();
    lController.identifier = aPath;
    lController.allSequences.push_back({&lSequence, false, ReelkitController::SequenceBehavior::DontDestroy});
  });
}

// The prologue's two cutscenes do not depend on aChapters, so they are registered even for an
// empty list. A path named more than once is registered once.
void RegisterCutsceneTemplates(const StoryChapterList& aChapters) {
  RegisterCutsceneTemplate(std::string(StoryManager::kPrologueEndCutscene));
  RegisterCutsceneTemplate(std::string(StoryManager::kPrologueIntroCutscene));
  for (const std::string& lPath : StoryContent::CutscenePaths(aChapters)) RegisterCutsceneTemplate(lPath);
}

GameObject& CreateStoryManager() {
  auto lChapters = std::make_shared<StoryChapterList>();
  // If loading fails the list stays empty, and the manager is still made.
  if (std::optional<StoryChapterList> lLoaded = StoryContent::LoadChapters()) *lChapters = std::move(*lLoaded);
  RegisterCutsceneTemplates(*lChapters);
  GameObject& lObject = GameObject::Create("StoryManager");
  // The object stays off until the chapters and reward sprites are set, so whatever runs on
  // activation finds them filled in.
  lObject.SetActive(false);
  lObject.AddComponent<CutsceneController>();
  StoryManager& lManager = lObject.AddComponent<StoryManager>();
  // The pointer is moved away here, so the templates must be registered from lChapters before this
  // line.
  lManager.chapters = std::move(lChapters);
  lManager.coinRewardSprite = "icon_coin";
  lManager.boosterRewardSprites = {"icon_jackhammer", "icon_balloon", "icon_firework", "icon_barrel", "icon_rainbow"};
  lManager.eliteBoosterRewardSprites = {"icon_elite_eagle", "icon_elite_freefall", "icon_elite_broom"};
  lObject.SetActive(true);
  return lObject;
}

void Register() {
  // A second run would hook into the park display again and give each park two story managers.
  static bool sRegistered = false;
  if (sRegistered) return;
  sRegistered = true;
  CutsceneActions::Register();
  Resources::RegisterTemplate(std::string(kLetterBoxTemplate), BuildLetterBox);
  SceneMenuTable::Add("Park", std::string(CutsceneController::kLetterBoxMenu), std::string(kLetterBoxTemplate));
  Resources::RegisterTemplate(std::string(kChapterStartTemplate), BuildChapterStart);
  SceneMenuTable::Add("Park", "ChapterStart", std::string(kChapterStartTemplate));
  StoryPanels::Register();
  // The task list menu is the park's task list; the park's display only opens it.
  BuildExtensions::Add(std::string(BuildExtensions::kParkHud), [](GameObject& aHud) {
    StoryPanels::AddTaskListButton(aHud);
    CreateStoryManager();
    StoryPanels::CreateParkObjects();
  });
}

}  // namespace StoryScenes

void RegisterStoryScenes() { StoryScenes::Register(); }
