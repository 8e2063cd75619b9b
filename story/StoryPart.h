#pragma once
// A story part: a chapter, event, task or subtask, named by a text id that never changes once
// authored (a GUID text, "0c62dee7-0562-47f1-8567-699530676e0f"). Saved progress stores these ids, and
// other features use them as gates through StoryManager::IsStoryPartComplete.
#include <string>

#include "engine/Event.h"
#include "engine/Math.h"

class IStoryPart {
 public:
  virtual ~IStoryPart() = default;
  virtual const std::string& Id() const = 0;
};

// Raised with the part that was just completed.
using IStoryPartEvent = Event<IStoryPart*>;

namespace StoryPositions {
// A story position that leaves the lead character "Sam" where he stands.
inline constexpr Vector3 kNoPosition{-1, -1, -1};
inline bool IsNoPosition(const Vector3& aPosition) { return aPosition == kNoPosition; }
}  // namespace StoryPositions
