/*
 * Turns story files into chapter objects and checks what was built from them. LoadChapters reads
 * the list file and passes each path to LoadChapter, which fetches the text for ParseChapter; from
 * there the nested Read functions walk events, tasks and steps. They share one ContentReader per
 * file, so the first fault ends the walk and becomes the error line. Loading is all or nothing:
 * one bad chapter leaves the caller with no list. Validate and CutscenePaths work on the finished
 * list and change nothing in it.
 */
#include "story/StoryContent.h"

#include <fmt/format.h>

#include <set>
#include <unordered_map>

#include "engine/ContentReader.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace {
// Reads members of one JSON object of a chapter through the content reader, which keeps the first fault.
class Reader {
 public:
  // Keeps references to the JSON and the shared reader, so both must outlive this object; the
  // place text is its own copy.
  Reader(const OrderedJson& aJson, std::string aWhere, ContentReader& aReader)
      : mJson(aJson), mWhere(std::move(aWhere)), mReader(aReader) {}

  bool IsObject() { return mReader.RequireObject(mJson, mWhere); }
  template <typename T>
  bool Required(const char* aField, T& aValue) {
    // The result is the state of the shared reader, not of this field alone. Once a fault is
    // recorded the answer is false, which lets callers chain reads with && and stop at the first
    // one.
    mReader.ReadStrict(mJson, aField, mWhere, aValue, true);
    return mReader.Ok();
  }
  template <typename T>
  bool Optional(const char* aField, T& aValue) {
    mReader.ReadStrict(mJson, aField, mWhere, aValue, false);
    return mReader.Ok();
  }
  bool Position(const char* aField, Vector3& aValue) {
    mReader.ReadAxes(mJson, aField, mWhere, aValue, false, false);
    return mReader.Ok();
  }
  // The list member; an absent one that is not required reads as empty.
  const OrderedJson* List(const char* aField, bool aRequired) {
    const OrderedJson* lList = mReader.FindList(mJson, aField, mWhere, aRequired);
    // Null means a fault was recorded. An absent optional list gives the shared empty array
    // instead, so callers can loop over the result without a separate case for absence.
    return lList || !mReader.Ok() ? lList : &kEmpty;
  }
  std::string Place(const std::string& aField) const { return ContentReader::Member(mWhere, aField); }
  bool Fail(const std::string& aField, const std::string& aWhat) {
    // An empty field name blames the object itself; otherwise the fault is placed at the named
    // member. The constant false lets a caller record the fault and return in one statement.
    mReader.Fail(aField.empty() ? mWhere : Place(aField), aWhat);
    return false;
  }

 private:
  static inline const OrderedJson kEmpty = OrderedJson::array();
  const OrderedJson& mJson;
  std::string mWhere;
  ContentReader& mReader;
};

bool ReadSubtask(const OrderedJson& aJson, const std::string& aWhere, StorySubtask& aSubtask, ContentReader& aReader) {
  Reader r(aJson, aWhere, aReader);
  return r.IsObject() && r.Required("id", aSubtask.id) && r.Optional("outroPrefabPath", aSubtask.outroPrefabPath) &&
         r.Position("samEndPosition", aSubtask.samEndPosition);
}

bool ReadTask(const OrderedJson& aJson, const std::string& aWhere, StoryTask& aTask, ContentReader& aReader) {
  Reader r(aJson, aWhere, aReader);
  // The chain stops at the first member that fails, so members after it keep their defaults. The
  // half-filled task is dropped by ReadEvent.
  if (!(r.IsObject() && r.Optional("name", aTask.name) && r.Required("id", aTask.id) &&
        r.Required("nameLocKey", aTask.nameLocKey) && r.Optional("introPrefabPath", aTask.introPrefabPath) &&
        r.Optional("outroPrefabPath", aTask.outroPrefabPath) &&
        r.Position("samIntroEndPosition", aTask.samIntroEndPosition) &&
        r.Position("samOutroEndPosition", aTask.samOutroEndPosition) &&
        r.Optional("prerequisiteTaskIds", aTask.prerequisiteTaskIds) && r.Optional("ticketCost", aTask.ticketCost) &&
        r.Optional("iconSpriteResourcePath", aTask.iconSpriteResourcePath) && r.Optional("taskData", aTask.taskData)))
    return false;
  // A negative cost would pass the balance check in StoryManager::Complete for any balance of zero
  // or more, so it is refused while loading.
  if (aTask.ticketCost < 0) return r.Fail("ticketCost", "negative");
  const OrderedJson* lSubtasks = r.List("subtasks", false);
  if (!lSubtasks) return false;
  for (size_t i = 0; i < lSubtasks->size(); ++i) {
    StorySubtask lSubtask;
    // The place grows with the nesting: the second step of a task is read at "subtasks[1]" under
    // that task's own place, so an error line can point to the exact entry.
    if (!ReadSubtask((*lSubtasks)[i], r.Place(fmt::format("subtasks[{}]", i)), lSubtask, aReader)) return false;
    aTask.subtasks.push_back(std::move(lSubtask));
  }
  return true;
}

// Reads the type first because it decides which class to build and which members to expect. The
// type's own members come next and the shared ones last, so with faults in both, the type's own is
// the one reported. Null means that the fault is already in the reader.
std::unique_ptr<BaseStoryEvent> ReadEvent(const OrderedJson& aJson, const std::string& aWhere, ContentReader& aReader) {
  Reader r(aJson, aWhere, aReader);
  std::string lType;
  if (!r.IsObject() || !r.Required("type", lType)) return nullptr;
  std::unique_ptr<BaseStoryEvent> lEvent;
  if (lType == "TaskedStoryEvent") {
    auto lTasked = std::make_unique<TaskedStoryEvent>();
    // The list must be present for a tasked event, though an empty one is accepted here.
    const OrderedJson* lTasks = r.List("tasks", true);
    if (!lTasks) return nullptr;
    for (size_t i = 0; i < lTasks->size(); ++i) {
      StoryTask lTask;
      if (!ReadTask((*lTasks)[i], r.Place(fmt::format("tasks[{}]", i)), lTask, aReader)) return nullptr;
      lTasked->tasks.push_back(std::move(lTask));
    }
    lEvent = std::move(lTasked);
  } else if (lType == "CutsceneStoryEvent") {
    auto lCutscene = std::make_unique<CutsceneStoryEvent>();
    if (!r.Required("prefabPath", lCutscene->prefabPath) || !r.Position("samEndPosition", lCutscene->samEndPosition))
      return nullptr;
    lEvent = std::move(lCutscene);
  } else {
    r.Fail("type", "unknown event type \"" + lType + "\"");
    return nullptr;
  }
  if (!r.Required("name", lEvent->name) || !r.Required("id", lEvent->id) || !r.Optional("nameLocKey", lEvent->nameLocKey))
    return nullptr;
  return lEvent;
}

void Add(std::vector<std::string>& aPaths, std::set<std::string>& aSeen, const std::string& aPath) {
  // The set answers whether a path was seen and the vector keeps the order of first use; a set
  // alone would hand the paths back sorted. Empty paths stand for cutscenes that were left out and
  // are skipped.
  if (!aPath.empty() && aSeen.insert(aPath).second) aPaths.push_back(aPath);
}
}  // namespace

namespace StoryContent {

bool IsStoryPartId(std::string_view aId) {
  // 32 digits and 4 dashes make 36 characters. The groups of 8, 4, 4 and 4 digits put the dashes
  // at 8, 13, 18 and 23. Capital A to F is refused, so one id cannot appear in two spellings that
  // compare as different.
  if (aId.size() != 36) return false;
  for (size_t i = 0; i < aId.size(); ++i) {
    const char c = aId[i];
    if (i == 8 || i == 13 || i == 18 || i == 23) {
      if (c != '-') return false;
    } else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
      return false;
    }
  }
  return true;
}

std::optional<std::shared_ptr<StoryChapter>> ParseChapter(std::string_view aText, std::string_view aName,
                                                          std::string& aError) {
  std::string lParseError;
  std::optional<OrderedJson> lJson = Json::Parse(aText, &lParseError);
  if (!lJson) {
    aError = fmt::format("{}: not JSON ({})", aName, lParseError);
    return std::nullopt;
  }
  auto lChapter = std::make_shared<StoryChapter>();
  ContentReader lReader;
  // Both the name and the reader are captured by reference, so the line is put together from the
  // fault held at the moment of the call.
  const auto lFail = [&] {
    aError = lReader.Line(aName);
    return std::nullopt;
  };
  Reader r(*lJson, "", lReader);
  if (!(r.IsObject() && r.Required("name", lChapter->name) && r.Required("id", lChapter->id) &&
        r.Optional("chapterSubtitle", lChapter->chapterSubtitle) && r.Optional("coinRewards", lChapter->coinRewards) &&
        r.Optional("boosterRewards", lChapter->boosterRewards) &&
        r.Optional("eliteBoosterRewards", lChapter->eliteBoosterRewards) &&
        r.Required("fileName", lChapter->fileName)))
    return lFail();
  const OrderedJson* lEvents = r.List("events", true);
  if (!lEvents) return lFail();
  for (size_t i = 0; i < lEvents->size(); ++i) {
    std::unique_ptr<BaseStoryEvent> lEvent = ReadEvent((*lEvents)[i], r.Place(fmt::format("events[{}]", i)), lReader);
    // ReadEvent has recorded the reason before it returns null. The chapter built so far is
    // released with its pointer.
    if (!lEvent) return lFail();
    lChapter->events.push_back(std::move(lEvent));
  }
  return lChapter;
}

std::optional<std::shared_ptr<StoryChapter>> LoadChapter(std::string_view aPath, std::string& aError) {
  std::optional<TextAsset> lText = Resources::LoadText(aPath);
  if (!lText) {
    aError = fmt::format("{}: no such story chapter", aPath);
    return std::nullopt;
  }
  // The path doubles as the name in error lines, so faults in the content are reported under the
  // path that the list file gives.
  return ParseChapter(lText->text, aPath, aError);
}

std::optional<StoryChapterList> LoadChapters(std::string_view aListPath) {
  std::string lError;
  std::optional<OrderedJson> lJson = Resources::LoadJson(aListPath, &lError);
  std::vector<std::string> lPaths;
  if (!lJson) {
    // An empty error text after a failed load is reported as a missing file; otherwise the
    // loader's own message is shown.
    Log::ErrorF("The story does not load: {}: {}", aListPath, lError.empty() ? "missing" : lError);
    return std::nullopt;
  }
  ContentReader lReader;
  Reader r(*lJson, "", lReader);
  if (!r.IsObject() || !r.Required("chapters", lPaths)) {
    Log::Error("The story does not load: " + lReader.Line(aListPath));
    return std::nullopt;
  }
  StoryChapterList lChapters;
  for (const std::string& lPath : lPaths) {
    std::optional<std::shared_ptr<StoryChapter>> lChapter = LoadChapter(lPath, lError);
    if (!lChapter) {
      Log::Error("The story does not load: " + lError);
      // Chapters already read are dropped as well. A shortened list would shift the positions by
      // which StoryManager decides which chapters are complete.
      return std::nullopt;
    }
    lChapters.push_back(std::move(*lChapter));
  }
  return lChapters;
}

std::vector<std::string> Validate(const StoryChapterList& aChapters) {
  std::vector<std::string> lProblems;
  // One map serves chapters, events, tasks and steps, since StoryManager looks them all up in a
  // single index. An id shared by a task and an event is therefore a clash too.
  std::unordered_map<std::string, std::string> lIds;  // id -> where it was first used
  auto lCheckId = [&](const std::string& aId, const std::string& aWhere) {
    if (!IsStoryPartId(aId)) lProblems.push_back(fmt::format("{}: id \"{}\" is not a story-part id", aWhere, aId));
    // emplace leaves an existing entry alone, so a third use of an id is also reported against the
    // first place, not the second.
    auto [lIt, lNew] = lIds.emplace(aId, aWhere);
    if (!lNew) lProblems.push_back(fmt::format("{}: id \"{}\" is already used by {}", aWhere, aId, lIt->second));
  };
  for (const auto& lChapter : aChapters) {
    lCheckId(lChapter->id, lChapter->name);
    if (lChapter->boosterRewards.size() > StoryChapter::kMaxBoosterRewards)
      lProblems.push_back(lChapter->name + ": boosterRewards has more entries than there are boosters");
    if (lChapter->eliteBoosterRewards.size() > StoryChapter::kMaxEliteBoosterRewards)
      lProblems.push_back(lChapter->name + ": eliteBoosterRewards has more entries than there are elite boosters");
    for (const auto& lEvent : lChapter->events) {
      const std::string lEventWhere = lChapter->name + "/" + lEvent->name;
      lCheckId(lEvent->id, lEventWhere);
      auto* lTasked = dynamic_cast<const TaskedStoryEvent*>(lEvent.get());
      if (!lTasked) continue;
      std::set<std::string> lOwnTasks;
      // The ids are gathered before any prerequisite is checked, so a task may name one that
      // stands later in the same list.
      for (const StoryTask& lTask : lTasked->tasks) lOwnTasks.insert(lTask.id);
      for (const StoryTask& lTask : lTasked->tasks) {
        const std::string lTaskWhere = lEventWhere + "/" + lTask.name;
        lCheckId(lTask.id, lTaskWhere);
        for (const StorySubtask& lSubtask : lTask.subtasks) lCheckId(lSubtask.id, lTaskWhere + "/step");
        for (const std::string& lPrerequisite : lTask.prerequisiteTaskIds) {
          if (lPrerequisite == lTask.id)
            lProblems.push_back(fmt::format("{}: prerequisite {} is the task itself", lTaskWhere, lPrerequisite));
          else if (!lOwnTasks.contains(lPrerequisite))
            lProblems.push_back(fmt::format(
                "{}: prerequisite {} is not a task of the same event, so the task would never become active",
                lTaskWhere, lPrerequisite));
        }
      }
    }
  }
  return lProblems;
}

std::vector<std::string> CutscenePaths(const StoryChapterList& aChapters) {
  std::vector<std::string> lPaths;
  std::set<std::string> lSeen;
  for (const auto& lChapter : aChapters)
    for (const auto& lEvent : lChapter->events) {
      if (auto* lCutscene = dynamic_cast<const CutsceneStoryEvent*>(lEvent.get())) Add(lPaths, lSeen, lCutscene->prefabPath);
      if (auto* lTasked = dynamic_cast<const TaskedStoryEvent*>(lEvent.get()))
        for (const StoryTask& lTask : lTasked->tasks) {
          // Intro, steps, outro is the order in which StoryManager queues a task's cutscenes.
          Add(lPaths, lSeen, lTask.introPrefabPath);
          for (const StorySubtask& lSubtask : lTask.subtasks) Add(lPaths, lSeen, lSubtask.outroPrefabPath);
          Add(lPaths, lSeen, lTask.outroPrefabPath);
        }
    }
  return lPaths;
}

}  // namespace StoryContent
