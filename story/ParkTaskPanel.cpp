/*
 * Builds the task panel and keeps it in step with the story manager. Refresh fetches the active
 * tasks and matches them to slots by index, and a button press reaches Buy with the same kind of
 * index. Tasks are not stored between calls; what persists is the text table with its language and
 * the last purchase message. Active tasks beyond the last slot get no line.
 */
#include "story/ParkTaskPanel.h"

#include <fmt/format.h>

#include "app/localization/LocalizationManager.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "story/StoryManager.h"

namespace {
constexpr float kLineHeight = 90;
constexpr float kButtonOffset = 520;

GameObject& Element(const std::string& aName, Transform& aParent, Vector2 aPosition, Vector2 aSize) {
  GameObject& lObject = GameObject::Create(aName, &aParent);
  RectTransform& lRect = lObject.AddComponent<RectTransform>();
  lRect.SetSizeDelta(aSize);
  lRect.SetAnchoredPosition(aPosition);
  return lObject;
}

Text& Label(const std::string& aName, Transform& aParent, Vector2 aPosition) {
  Text& lText = Element(aName, aParent, aPosition, {900, kLineHeight}).AddComponent<Text>("");
  // Keeps the label out of pointer hits: a button's caption is 900 wide on a button of 300 and
  // would otherwise lie over its surroundings too.
  lText.raycastTarget = false;
  return lText;
}
}  // namespace

// Copies the scene handles only. The text table, its language and the message start empty, so the
// copy loads its own table on its first Refresh.
ParkTaskPanel::ParkTaskPanel(const ParkTaskPanel& aOther)
    : Component(aOther),
      chapterLabel(aOther.chapterLabel),
      messageLabel(aOther.messageLabel),
      taskLabels(aOther.taskLabels),
      buyButtons(aOther.buyButtons) {}

ParkTaskPanel& ParkTaskPanel::Build(GameObject& aParent, float aTop) {
  GameObject& lRoot = Element("Tasks", aParent.GetTransform(), {0, aTop}, {1000, kLineHeight * (kSlots + 3)});
  ParkTaskPanel& lPanel = lRoot.AddComponent<ParkTaskPanel>();
  Handle<ParkTaskPanel> lHandle(&lPanel);
  float lY = 0;
  lPanel.chapterLabel = &Label("Chapter", lRoot.GetTransform(), {0, lY});
  for (size_t i = 0; i < kSlots; ++i) {
    // Rows go down from the chapter line at 0: the first task sits at -90, the sixth at -540 and
    // the message at -630.
    lY -= kLineHeight;
    const std::string lNumber = std::to_string(i + 1);
    lPanel.taskLabels[i] = &Label("Task" + lNumber, lRoot.GetTransform(), {-200, lY});
    GameObject& lButtonObject = Element("BuyTask" + lNumber, lRoot.GetTransform(), {kButtonOffset, lY}, {300, kLineHeight});
    lButtonObject.AddComponent<Image>();
    Button& lButton = lButtonObject.AddComponent<Button>();
    Label("Label", lButtonObject.GetTransform(), {0, 0});
    // Captures a handle and a slot number rather than the panel or a task, so a press after the
    // panel is gone does nothing and Buy looks up the task at press time.
    lButton.onClick.AddSceneListener([lHandle, i] {
      if (ParkTaskPanel* lP = lHandle.Get()) lP->Buy(i);
    });
    lPanel.buyButtons[i] = &lButton;
  }
  lPanel.messageLabel = &Label("Message", lRoot.GetTransform(), {0, lY - kLineHeight});
  return lPanel;
}

void ParkTaskPanel::EnsureTexts() {
  LocalizationManager* lLocalization = LocalizationManager::Instance();
  const std::string lLanguage = lLocalization ? lLocalization->CurrentLanguageAbbreviation : "en";
  // Refresh comes through here every frame, so the table is read again only when the language
  // changes. The raw language is remembered, even when empty, so the fallback to "en" does not
  // cause a reload each time.
  if (texts && lLanguage == textsLanguage) return;
  textsLanguage = lLanguage;
  texts = std::make_shared<TranslationContainer>(kTextFile, lLanguage.empty() ? std::string("en") : lLanguage);
}

std::string ParkTaskPanel::UiText(const char* aId) const {
  return texts && texts->Contains(aId) ? texts->Item(aId) : std::string(aId);
}

bool ParkTaskPanel::Buy(size_t aSlot) {
  StoryManager* lStory = StoryManager::Instance();
  if (!lStory || lStory->IsCutsceneActive()) return false;
  std::vector<StoryTask*> lTasks = lStory->ActiveTasks();
  if (aSlot >= lTasks.size()) return false;
  StoryTask& lTask = *lTasks[aSlot];
  // The title is taken before Complete, so the message does not depend on what completing the task
  // changes in the story.
  const std::string lTitle = lStory->TaskTitle(lTask);
  EnsureTexts();
  const bool lBought = lStory->Complete(lTask);
  message = lBought ? fmt::format("{}: {}", UiText("STORY_TASK_DONE"), lTitle) : UiText("STORY_NOT_ENOUGH_TICKETS");
  Refresh();
  return lBought;
}

void ParkTaskPanel::Refresh() {
  EnsureTexts();
  StoryManager* lStory = StoryManager::Instance();
  const bool lShowTasks = lStory && !lStory->IsCutsceneActive();
  // The list is empty both without a manager and during a cutscene. Every slot then counts as
  // unused, which is why the loop below can use lStory without a null check.
  std::vector<StoryTask*> lTasks = lShowTasks ? lStory->ActiveTasks() : std::vector<StoryTask*>{};

  if (Text* lChapter = chapterLabel.Get()) {
    StoryChapter* lActive = lStory ? lStory->ActiveChapter() : nullptr;
    std::string lLine;
    if (lActive) {
      const TranslationContainer* lTable = lStory->Translation();
      const std::string lSubtitle =
          lTable && lTable->Contains("CHAPTER_SUBTITLE") ? lTable->Item("CHAPTER_SUBTITLE") : lActive->chapterSubtitle;
      // The chapter's ordinal, the number its card and the task list show.
      lLine = fmt::format("{} {}: {}", UiText("STORY_CHAPTER"), lActive->ChapterOrdinal(), lSubtitle);
    }
    lChapter->SetText(lLine);
  }
  for (size_t i = 0; i < kSlots; ++i) {
    const bool lUsed = i < lTasks.size();
    std::string lLine;
    if (lUsed) {
      const StoryTask& lTask = *lTasks[i];
      lLine = fmt::format("{} ({} {})", lStory->TaskTitle(lTask), lTask.ticketCost,
                          UiText(lTask.ticketCost == 1 ? "STORY_TICKET" : "STORY_TICKETS_UNIT"));
      // Shows the step now due, not the number done: with 1 of 3 completed it reads 2/3. A
      // negative completed count is treated as 0 and reads 1/3.
      if (lTask.SubtaskCount() > 0)
        lLine += fmt::format(" [{} {}/{}]", UiText("STORY_STEP"), std::max(0, lTask.CompletedSubtaskCount()) + 1,
                             lTask.SubtaskCount());
    }
    if (Text* lLabel = taskLabels[i].Get()) {
      lLabel->SetText(lLine);
      lLabel->GetGameObject().SetActive(lUsed);
    }
    if (Button* lButton = buyButtons[i].Get()) {
      // The caption is found by the child name that Build gives it; renaming that child would
      // leave the button without text.
      if (Transform* lChild = lButton->GetTransform().Find("Label"))
        if (auto* lText = lChild->GetGameObject().GetComponent<Text>()) lText->SetText(UiText("STORY_BUY"));
      lButton->GetGameObject().SetActive(lUsed);
    }
  }
  // A cutscene hides the message without clearing it, so it shows again afterwards.
  if (Text* lMessage = messageLabel.Get()) lMessage->SetText(lShowTasks ? message : "");
}
