#pragma once
// The clock over a park building while its timed build runs (the template "Park/BuildTimer", the
// building registry's timed-task template): it shows the time left as the park writes build times,
// whole days included ("1d 01:01:01": a day and an hour left does not read as one hour), refreshed
// once a real second, and a tap on it is a tap on the building.
#include <string>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Handle.h"

class Animator;
class GameObject;
class OverworldTaskObject;
class TaskObjectData;
class Text;

class TimeIndicator : public Component {
  JR_COMPONENT(TimeIndicator)
 public:
  static constexpr const char* kTemplate = "Park/BuildTimer";

  TimeIndicator() = default;
  TimeIndicator(const TimeIndicator& aOther)
      : Component(aOther), timerTextBox(aOther.timerTextBox), content(aOther.content), myAnimator(aOther.myAnimator) {}

  // Scene data.
  Handle<Text> timerTextBox;
  Handle<GameObject> content;  // the scaled visual part
  Handle<Animator> myAnimator;  // "FadeIn" and "FadeOut"

  void Initialize(OverworldTaskObject& aBuilding);
  void RefreshTime();
  TimeSpan TimeRemaining() const;
  void Disable();
  void OnTap();
  TaskObjectData* SaveData() const;
  OverworldTaskObject* Building() const;
  bool Ticking() const { return ticking; }

 private:
  Routine DoClock();

  Handle<OverworldTaskObject> cachedTaskObject;
  RoutineHandle update;
  bool ticking = false;
};
