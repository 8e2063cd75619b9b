#pragma once
// The ticket counter of the win panel: it starts at the player's tickets and pops by the ticket won.
#include <cstdint>

#include "engine/Component.h"
#include "engine/Handle.h"

class Animator;
class Text;

class FXTicketHolderScript : public Component {
  JR_COMPONENT(FXTicketHolderScript)
 public:
  FXTicketHolderScript() = default;

  // Scene data.
  Handle<Animator> ticketCounterAnimator;  // trigger "Pop"; may be empty
  Handle<Text> ticketHolderText;

  int32_t displayValue = 0;  // the number shown

  // Animator "Pop", the shown value grows by aInputAmount and is redrawn, sound "UI_TicketPop".
  void TriggerCounterUpdate(int32_t aInputAmount);
  void UpdateCounter();
  // The shown value grows, the text stays.
  void IncrementDisplayValue(int32_t aValue) { displayValue += aValue; }

 protected:
  void Start() override;
};
