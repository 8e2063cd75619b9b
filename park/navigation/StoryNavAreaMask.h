#pragma once
// Opens the park's navigation areas as the story goes on: areas always open (baseAreaMask) plus the
// area of every table entry whose story part is complete (an empty id: open from the start). The guest
// manager reads the mask and refreshes its points and guests when it changes.
//
// A name the navigation surface does not know opens nothing (one warning names it), so a typo in the
// table never opens bit 31, an area a real name may hold.
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Navigation.h"

class StoryNavAreaMask : public Component {
  JR_COMPONENT(StoryNavAreaMask)
 public:
  StoryNavAreaMask() = default;

  // Scene data.
  NavAreaMask baseAreaMask = 1;  // areas always open (bit 0, "Walkable")
  std::vector<std::pair<std::string, std::string>> navAreaNameToStoryId;  // area name -> story-part id
  bool isAreaMaskCalculated = false;
  NavAreaMask areaMask = 0;
  Event<> onAreaMaskChanged;

  // Computed on first read.
  NavAreaMask AreaMask();
  void SetAreaMask(NavAreaMask aMask);
  // False, and nothing changes, without a story manager or a table.
  bool RecalculateAreaMask();
  Event<>& OnAreaMaskChanged() { return onAreaMaskChanged; }
  // Listens to the story again (a surviving object meeting a new park's story manager).
  void Rewire();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Routine DoWaitForStory();
  ScopedConnection storyListener;
};
