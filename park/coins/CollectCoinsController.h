#pragma once
// One coin prompt over a park building with coins waiting (its template "Park/CoinPrompt"): it shows
// the building's coins per day; a tap collects them, and the prompt counts the amount down with the
// collection sound fading out, then goes.
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"

class Canvas;
class OverworldTaskObject;
class Text;

class CollectCoinsController : public Component {
  JR_COMPONENT(CollectCoinsController)
 public:
  CollectCoinsController() = default;
  CollectCoinsController(const CollectCoinsController& aOther)
      : Component(aOther), coinText(aOther.coinText), smoothTime(aOther.smoothTime) {}

  // Scene data.
  Handle<Text> coinText;   // the amount shown
  float smoothTime = 0.4f;  // seconds of the count-down's smoothing

  // The volume of the collection sound over the count-down's progress: ease in and out from 1 to 0.
  static float SfxVolume(float aProgress);

  OverworldTaskObject* OverworldTask() const;
  void SetOverworldTask(OverworldTaskObject* aBuilding);
  void Refresh();
  void CollectCoins();
  void HandleCollection();
  bool IsCounting() const { return counting; }
  Canvas* PromptCanvas() const;

 protected:
  void OnDestroy() override { SetOverworldTask(nullptr); }

 private:
  Routine DoAnimateCollection();

  Handle<OverworldTaskObject> overworldTask;
  ScopedConnection collectionListener;
  bool counting = false;
};
