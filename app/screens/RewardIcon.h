#pragma once
// The icon of one reward in the reward popup and the daily-login days: an image and an amount label.
#include "engine/Component.h"
#include "engine/Handle.h"

class Image;
class Text;

class RewardIcon : public Component {
  JR_COMPONENT(RewardIcon)
 public:
  RewardIcon() = default;

  // Scene data.
  Handle<Image> icon;
  Handle<Text> iconAmount;
};
