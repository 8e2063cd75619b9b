#pragma once
// A chapter of the story: its events in play order, its subtitle, the rewards paid when it is
// completed and its text table (task titles and "CHAPTER_SUBTITLE", under "Localization/Text/").
#include <memory>
#include <string>
#include <vector>

#include "story/StoryEvents.h"
#include "story/StoryPart.h"

class StoryChapter : public IStoryPart {
 public:
  static constexpr size_t kMaxBoosterRewards = 5;       // jackhammer, balloon, firework, barrel, rainbow
  static constexpr size_t kMaxEliteBoosterRewards = 3;  // eagle, freefall, broom

  std::string name;  // the asset's name
  std::string id;    // story-part id
  std::vector<std::unique_ptr<BaseStoryEvent>> events;
  std::string chapterSubtitle;           // copied into the player data for analytics
  int coinRewards = 0;                   // coins paid when completed
  std::vector<int> boosterRewards;       // added to booster counter i
  std::vector<int> eliteBoosterRewards;  // added to elite booster counter i
  std::string fileName;                  // the chapter's text table

  const std::string& Id() const override { return id; }
  int ChapterOrdinal() const { return chapterOrdinal; }
  void SetChapterOrdinal(int aOrdinal) { chapterOrdinal = aOrdinal; }
  // The number of tasks of the tasked events; counted on the first call and kept.
  int TaskCount();
  // The completed tasks of the tasked events, counted on every call.
  int CompletedTaskCount() const;

 private:
  int chapterOrdinal = 0;  // 0-based position in the manager's list; 0 until indexed
  int taskCount = -1;      // -1: not counted yet
};

using StoryChapterList = std::vector<std::shared_ptr<StoryChapter>>;
