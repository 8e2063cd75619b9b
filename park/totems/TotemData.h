#pragma once
// A totem: a decoration with an effect that the player places on a plot beside a park building.
// Definitions are content ("Totems/TotemDataList"):
//   {"totemData":[{"id":"lucky_horseshoe","totemName":"TOTEM_HORSESHOE","totemSprite":"Totem_Horseshoe",
//     "isLocked":false,"cost":0,"onActivate":[{"call":"ModifyLifeCap","amount":1}],
//     "onDeactivate":[{"call":"ModifyLifeCap","amount":-1}]}]}
// "onActivate" and "onDeactivate" list what content connects to the two notifications, in order:
// "call" is one of the definition's operations ("Unlock", "TotemActivateTest", "TotemDeActivateTest",
// "ModifyLifeCap" with "amount"). A broken list is a load error naming the file, the index and the
// member; the game then has no totems.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/Json.h"

class TotemData {
 public:
  struct Effect {
    std::string call;  // operation name
    int amount = 0;    // ModifyLifeCap's argument
  };

  std::string id;           // unique; the key in the save
  std::string totemName;    // display name's text id
  std::string totemSprite;  // picture on the menu button
  bool isLocked = true;     // the definition's locked flag
  int cost = 0;             // the totem's cost value
  Event<> onActivate;       // raised when the totem is placed on a plot
  Event<> onDeactivate;     // raised when it is replaced on a plot
  std::vector<Effect> activateEffects, deactivateEffects;  // content's connections (see above)

  void Unlock();
  void Activate() { onActivate.Invoke(); }
  void Deactivate() { onDeactivate.Invoke(); }
  void TotemActivateTest() const;
  void TotemDeActivateTest() const;
  void ModifyLifeCap(int aAmount) const;
  // Connects the content's effect lists to the notifications (once, after loading).
  void ConnectEffects();

 private:
  void Run(const Effect& aEffect);
};

// Every totem definition, and the same by id (the first definition of an id wins).
class TotemDataList {
 public:
  static constexpr const char* kResourcePath = "Totems/TotemDataList";

  std::vector<std::shared_ptr<TotemData>> totemData;
  std::map<std::string, std::shared_ptr<TotemData>> totemDataById;

  void Init();
  // The definition of an id, or null.
  TotemData* Find(const std::string& aId) const;

  // The list from its JSON form; nullopt with aError "<place>: <what>" naming the first fault.
  static std::optional<TotemDataList> FromJson(const OrderedJson& aJson, std::string& aError);
  // The shipped list; none (with one logged error naming the file) when it does not load.
  static std::shared_ptr<TotemDataList> Load(const std::string& aPath = kResourcePath);
};
