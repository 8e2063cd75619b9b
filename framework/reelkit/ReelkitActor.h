#pragma once
// The bridge from scene bindings (buttons, UI events) and animation events to the running scripts and
// the Reelkit sound manager.
#include <string>

#include "engine/Component.h"
#include "framework/reelkit/ReelkitEntry.h"

namespace Brassfern::Reelkit {

// An animation event's record: an object parameter and the text, integer and float parameters.
struct ReelkitAnimationEvent {
  ReelkitEntry objectReferenceParameter;
  std::string stringParameter;
  int intParameter = 0;
  float floatParameter = 0;
};

class ReelkitActor : public Component {
  JR_COMPONENT(ReelkitActor)
 public:
  static constexpr const char* kGoOn = "NOTHING";

  ReelkitActor() = default;

  // "NOTHING" to every controller.
  void Trigger();
  // "NOTHING" to the controller registered under aIdentifier.
  void TriggerID(const std::string& aIdentifier);
  void TriggerString(const std::string& aValue);
  void TriggerStringID(const std::string& aValue, const std::string& aIdentifier);
  // Plays the record's sound clip (object parameter) on the channel named by its text parameter,
  // looping when its integer is not 0, at its float as volume; anything but a clip plays nothing.
  void PlaySound(const ReelkitAnimationEvent& aEvent);
  void StopSoundEffect(const std::string& aChannel);
  void DebugLog(const std::string& aText);

  // The actor on an object, added when there is none.
  static ReelkitActor& TakeOrAdd(GameObject& aObject);
};

}  // namespace Brassfern::Reelkit
