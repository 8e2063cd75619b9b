/*
 * Builds the story's park interface in code: task list, task rows, toasts, dialogue panel, speech
 * bubble and character figures. Register stores the builders as named templates and lists the
 * menus for the park scene, while CreateParkObjects makes the cast, dialogue and toast objects
 * directly. Builders join controllers to their widgets through fields, and objects that need full
 * wiring stay inactive until it is done. Template and menu names come from StoryPanels constants,
 * so registration and use must keep to the same ones.
 */
#include "story/StoryPanels.h"

#include <algorithm>
#include <cctype>

#include "app/menus/MaterialOpacity.h"
#include "app/menus/MenuManager.h"
#include "app/localization/MenuTranslator.h"
#include "app/menus/ProgressBar.h"
#include "app/menus/SceneMenuTable.h"
#include "app/menus/SimpleShowable.h"
#include "app/menus/MenuBuilder.h"
#include "engine/Animator.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Rendering.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/UIGraphic.h"
#include "story/CharacterManager.h"
#include "story/DialogueController.h"
#include "story/SpeechBubbleController.h"
#include "story/StoryPark.h"
#include "story/TaskListController.h"
#include "story/TaskToastManager.h"
#include "story/TovDialogue.h"

namespace {
// Relative order is what matters here: bubbles (25) go over the task list (20), toasts (35) over
// both, and dialogue (45) over them all.
constexpr int kTaskListOrder = 20;
constexpr int kBubbleOrder = 25;
constexpr int kDialogueOrder = 45;  // over the letterbox
constexpr int kToastOrder = 35;
const std::string kFile(StoryPanels::kTextFile);

std::string Lower(std::string aText) {
  // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
  // char can hold for non-ASCII bytes.
  std::transform(aText.begin(), aText.end(), aText.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return aText;
}

// A bar with its "value/max" label.
ProgressBar& Bar(const std::string& aName, Transform& aParent, Vector2 aPosition) {
  GameObject& lObject = MenuBuilder::Element(aName, aParent, aPosition, {400, 40});
  ProgressBar& lBar = lObject.AddComponent<ProgressBar>();
  GameObject& lFill = MenuBuilder::Element("Fill", lObject.GetTransform(), {0, 0}, {400, 40});
  // The fill must not catch taps meant for the controls around or beneath it.
  lFill.AddComponent<Image>("bar_fill").raycastTarget = false;
  lBar.progressBar = lFill.GetComponent<RectTransform>();
  lBar.progressText = &MenuBuilder::Label("Count", lObject.GetTransform(), {0, 0}, nullptr, "");
  return lBar;
}

// Builds one row of the task list. Title, count and button label start blank and have no
// translator, because their text depends on the task the row is given.
void BuildTaskBox(GameObject& aRoot) {
  aRoot.AddComponent<RectTransform>().SetSizeDelta({900, 120});
  Transform& lRoot = aRoot.GetTransform();
  GameObject& lIcon = MenuBuilder::Element("Icon", lRoot, {-380, 0}, {100, 100});
  Image& lImage = lIcon.AddComponent<Image>("icon_task");
  lImage.raycastTarget = false;
  TaskBoxController& lRow = aRoot.AddComponent<TaskBoxController>();
  lRow.taskIconImage = &lImage;
  lRow.taskDescription = &MenuBuilder::Label("Title", lRoot, {-50, 20}, nullptr, "");
  lRow.progressBar = &Bar("Steps", lRoot, {-50, -30});
  // The button's callback holds a handle, not a reference, so a press after the row is gone finds
  // null and does nothing.
  Handle<TaskBoxController> lHandle(&lRow);
  Button& lBuy = MenuBuilder::LabelledButton("BuyButton", lRoot, {330, 0}, nullptr, "", [lHandle] {
    if (TaskBoxController* lR = lHandle.Get()) lR->HandlePurchase();
  });
  lRow.ticketBtn = &lBuy;
  lRow.ticketBtnLabel = MenuBuilder::ButtonLabel(lBuy);
  if (Text* lLabel = lRow.ticketBtnLabel.Get()) lLabel->SetText("");
  // Taken while the image still shows icon_task, so the row keeps that picture even after the
  // image is given another.
  lRow.defaultSprite = lImage.GetSprite();
}

// This prompt is a template of its own, so it carries its own translator instead of borrowing the
// list panel's.
void BuildNoTasksPrompt(GameObject& aRoot) {
  aRoot.AddComponent<RectTransform>().SetSizeDelta({900, 120});
  MenuTranslator& lTranslator = aRoot.AddComponent<MenuTranslator>();
  lTranslator.fileName = kFile;
  MenuBuilder::Label("NoTasks", aRoot.GetTransform(), {0, 0}, &lTranslator, "TASKLIST_NO_TASKS");
}

void BuildTaskList(GameObject& aRoot) {
  // The root must bear the name that AddTaskListButton passes to ShowMenu and that Register puts
  // in the scene table.
  aRoot.SetName(std::string(StoryPanels::kTaskListMenu));
  MenuTranslator& lTranslator = MenuBuilder::Panel(aRoot, kFile, kTaskListOrder);
  // No label here is built with the chapter text's key, so the key is handed to the translator
  // separately.
  MenuBuilder::ExtraTexts(lTranslator, {ChapterHeaderController::kChapterTextId.data()});
  // Used without a null check: this relies on Panel having added the SimpleShowable, so it must
  // come after that call.
  aRoot.GetComponent<SimpleShowable>()->showHideMessagedEnabled = true;
  Transform& lRoot = aRoot.GetTransform();
  MenuBuilder::Label("Heading", lRoot, {0, 800}, &lTranslator, "TASKLIST_TITLE");
  GameObject& lHeader = MenuBuilder::Element("ChapterHeader", lRoot, {0, 680}, {900, 160});
  ChapterHeaderController& lChapter = lHeader.AddComponent<ChapterHeaderController>();
  lChapter.chapterText = &MenuBuilder::Label("Chapter", lHeader.GetTransform(), {0, 30}, nullptr, "");
  lChapter.chapterProgress = &Bar("ChapterProgress", lHeader.GetTransform(), {0, -40});
  // The chapter label was built without a translator, so the header controller is given the
  // panel's to work with.
  lChapter.translator = &lTranslator;
  GameObject& lTasks = MenuBuilder::Element("Tasks", lRoot, {0, 0}, {900, 1000});
  TaskListController& lList = lTasks.AddComponent<TaskListController>();
  // Rows and prompt are given as template names, not objects; both must be registered before the
  // list creates any.
  lList.taskBoxPrefabs = std::string(StoryPanels::kTaskBoxTemplate);
  lList.noTasksRemainingPrompt = std::string(StoryPanels::kNoTasksTemplate);
  MenuBuilder::CloseButton(lRoot, {0, -800}, &lTranslator);
}

void BuildToast(GameObject& aRoot) {
  aRoot.SetName(std::string(StoryPanels::kToastMenu));
  MenuBuilder::Panel(aRoot, kFile, kToastOrder);
  Transform& lRoot = aRoot.GetTransform();
  TaskToastController& lToast = aRoot.AddComponent<TaskToastController>();
  // The custom title line: empty for a task, so a task's toast is the one line of its title.
  MenuBuilder::Label(std::string(TaskToastController::kTitleObjectName), lRoot, {0, 640}, nullptr, "");
  // Only the body label is stored on the controller; the title label above it is marked by its
  // object name alone.
  lToast.taskTitleText = &MenuBuilder::Label("Body", lRoot, {0, 560}, nullptr, "");
  GameObject& lIcon = MenuBuilder::Element("Icon", lRoot, {-400, 600}, {100, 100});
  Image& lImage = lIcon.AddComponent<Image>();
  lImage.raycastTarget = false;
  lToast.taskImage = &lImage;
}

// The picture name is derived from the character's refName: "Sam" gives "char_sam". Lower-casing
// makes the capitals in refName irrelevant.
void BuildFigure(GameObject& aRoot, const std::string& aRefName) {
  SpriteRenderer& lSprite = aRoot.AddComponent<SpriteRenderer>("char_" + Lower(aRefName));
  MaterialOpacity& lOpacity = aRoot.AddComponent<MaterialOpacity>();
  // The opacity component is told which renderers it governs, so another renderer added to the
  // figure has to be listed as well.
  lOpacity.renderers.emplace_back(&lSprite);
  Animator& lAnimator = aRoot.AddComponent<Animator>();
  lAnimator.SetController(StoryPanels::kFigureAnimator);
  // Done last, so the park receives the figure with its animator already holding a controller.
  StoryPark::AddFigure(aRoot, lAnimator);
}

DialoguePortrait& Portrait(const std::string& aSide, Transform& aParent, Vector2 aPosition) {
  GameObject& lObject = MenuBuilder::Element(aSide + "Portrait", aParent, aPosition, {300, 300});
  Image& lImage = lObject.AddComponent<Image>();
  lImage.raycastTarget = false;
  DialoguePortrait& lPortrait = lObject.AddComponent<DialoguePortrait>();
  lPortrait.portrait = &lImage;
  // The name box is a child of the portrait, so it moves and hides along with it, yet it can also
  // be switched on its own through nameBox.
  GameObject& lBox = MenuBuilder::Element(aSide + "NameBox", lObject.GetTransform(), {0, -180}, {300, 60});
  lPortrait.nameBox = &lBox;
  lPortrait.nameText = &MenuBuilder::Label(aSide + "Name", lBox.GetTransform(), {0, 0}, nullptr, "");
  return lPortrait;
}

// Returns the controller, which sits on the "Bubble" child; the canvas and showable are on the
// root. The root stays inactive until every field is set.
SpeechBubbleController& BuildBubble() {
  GameObject& lRoot = GameObject::Create("SpeechBubble");
  lRoot.SetActive(false);
  Canvas& lCanvas = lRoot.AddComponent<Canvas>();
  lCanvas.SetSortingOrder(kBubbleOrder);
  SimpleShowable& lShowable = lRoot.AddComponent<SimpleShowable>();
  lShowable.canvas = &lCanvas;
  GameObject& lBubble = MenuBuilder::Element("Bubble", lRoot.GetTransform(), {0, 0}, {420, 160});
  SpeechBubbleController& lController = lBubble.AddComponent<SpeechBubbleController>();
  lController.showable = &lShowable;
  GameObject& lBox = MenuBuilder::Element("Box", lBubble.GetTransform(), {0, 0}, {420, 160});
  lBox.AddComponent<Image>("bubble").raycastTarget = false;
  lController.dialogueBox = lBox.GetComponent<RectTransform>();
  Text& lText = MenuBuilder::Label("BubbleText", lBox.GetTransform(), {0, 0}, nullptr, "");
  lText.fontSize = 28;
  lController.text = &lText;
  GameObject& lPoint = MenuBuilder::Element("Point", lBubble.GetTransform(), {0, -80}, {40, 40});
  lPoint.AddComponent<Image>("bubble_tail").raycastTarget = false;
  lController.point = lPoint.GetComponent<RectTransform>();
  lController.pointOffsetTop = 10;
  lController.pointOffsetBottom = -10;
  lController.pointPaddingLeft = 30;
  lController.pointPaddingRight = 30;
  lRoot.SetActive(true);
  return lController;
}

// Makes two root objects, the panel and its controller, so switching the panel off does not
// deactivate the controller. Both stay inactive until the portraits, texts, tap area and bubble
// are connected.
void BuildDialogue() {
  GameObject& lPanel = GameObject::Create("DialoguePanel");
  lPanel.SetActive(false);
  MenuTranslator& lTranslator = MenuBuilder::Panel(lPanel, kFile, kDialogueOrder);
  SimpleShowable* lShowable = lPanel.GetComponent<SimpleShowable>();
  lShowable->hideWhenBelowOther = false;
  Transform& lRoot = lPanel.GetTransform();
  GameObject& lControllerObject = GameObject::Create("DialogueController");
  lControllerObject.SetActive(false);
  DialogueController& lController = lControllerObject.AddComponent<DialogueController>();
  lController.showable = lShowable;
  lController.leftPortrait = &Portrait("Left", lRoot, {-350, -350});
  lController.rightPortrait = &Portrait("Right", lRoot, {350, -350});
  lController.leftCalloutTab = &MenuBuilder::Element("LeftCallout", lRoot, {-200, -480}, {60, 60});
  lController.rightCalloutTab = &MenuBuilder::Element("RightCallout", lRoot, {200, -480}, {60, 60});
  Text& lMain = MenuBuilder::Label("DialogueText", lRoot, {0, -600}, nullptr, "");
  lController.mainText = &lMain;
  lController.nextIndicator = &MenuBuilder::Label("NextIndicator", lRoot, {380, -700}, &lTranslator, "DIALOGUE_NEXT").GetGameObject();
  // The whole panel is the tap area; the button has no picture, so a tap on the screen is counted once,
  // as the pointer going down, and the front end's press reaches it as a button.
  GameObject& lNext = MenuBuilder::Element("DialogueNext", lRoot, {0, 0}, {1080, 1920});
  Button& lButton = lNext.AddComponent<Button>();
  // Button and controller live on separate objects that can be destroyed in either order, so the
  // tap goes through a handle.
  Handle<DialogueController> lHandle(&lController);
  lButton.onClick.AddSceneListener([lHandle] {
    if (DialogueController* lC = lHandle.Get()) lC->Advance();
  });
  lController.speechBubble = &BuildBubble();
  // The panel is activated before the controller, so the showable is already active when the
  // controller starts.
  lPanel.SetActive(true);
  lControllerObject.SetActive(true);
}
}  // namespace

namespace StoryPanels {

// Later calls return at once, so templates and scene entries are added a single time per run. The
// task row and the no-tasks prompt get no scene entry, as they are pieces of the list and not
// menus.
void Register() {
  static bool sRegistered = false;
  if (sRegistered) return;
  sRegistered = true;
  TovDialogue::Register();
  Resources::RegisterTemplate(std::string(kTaskBoxTemplate), BuildTaskBox);
  Resources::RegisterTemplate(std::string(kNoTasksTemplate), BuildNoTasksPrompt);
  Resources::RegisterTemplate(std::string(kTaskListTemplate), BuildTaskList);
  Resources::RegisterTemplate(std::string(kToastTemplate), BuildToast);
  SceneMenuTable::Add("Park", std::string(kTaskListMenu), std::string(kTaskListTemplate));
  SceneMenuTable::Add("Park", std::string(kToastMenu), std::string(kToastTemplate));
}

void AddTaskListButton(GameObject& aHud) {
  MenuTranslator* lTranslator = nullptr;
  // A child object carries the translator for the button's text, so the HUD object itself gains no
  // component.
  GameObject& lHolder = GameObject::Create("TaskListOpener", &aHud.GetTransform());
  lTranslator = &lHolder.AddComponent<MenuTranslator>();
  lTranslator->fileName = kFile;
  MenuBuilder::LabelledButton("TaskListButton", aHud.GetTransform(), {0, 500}, lTranslator, "STORY_TASKS", [] {
    // The menu manager is looked up at the press, not when the button is built; without one the
    // press does nothing.
    if (MenuManager* lMenus = MenuManager::Instance()) lMenus->ShowMenu(kTaskListMenu);
  });
}

// Skips null characters, empty prefab names and names already registered, so it can run again at
// each park start. If two characters share a prefab name, the first one's picture is used for
// both.
void RegisterFigureTemplates(const std::vector<std::shared_ptr<Character>>& aCast) {
  for (const std::shared_ptr<Character>& lCharacter : aCast) {
    if (!lCharacter || lCharacter->prefab.empty() || Resources::IsTemplateRegistered(lCharacter->prefab)) continue;
    Resources::RegisterTemplate(lCharacter->prefab,
                                [lRef = lCharacter->refName](GameObject& aRoot) { BuildFigure(aRoot, lRef); });
  }
}

void CreateParkObjects() {
  GameObject& lCast = GameObject::Create("CharacterManager");
  lCast.SetActive(false);
  std::vector<std::shared_ptr<Character>> lCharacters = CharacterCast::Load();
  // Must come before the move below, which empties this list, and before the cast is activated, so
  // the figure templates exist by the time the manager starts.
  RegisterFigureTemplates(lCharacters);
  lCast.AddComponent<CharacterManager>().characters = std::move(lCharacters);
  lCast.SetActive(true);
  BuildDialogue();
  GameObject& lToasts = GameObject::Create("TaskToastManager");
  lToasts.SetActive(false);
  // The sprite is set while the object is inactive, so the manager has it from its first
  // activation.
  lToasts.AddComponent<TaskToastManager>().customToastSprite = "icon_coins";
  lToasts.SetActive(true);
}

}  // namespace StoryPanels
