#pragma once
// The one-time gift of carried-in boosters ("FreeBoosters"): two jackhammers, two balloons, a
// firework and a barrel, given when the player confirms.
#include <array>

#include "engine/Component.h"

class FreeBoostersController : public Component {
  JR_COMPONENT(FreeBoostersController)
 public:
  static constexpr const char* kMenuKey = "FreeBoosters";
  static constexpr int kFromLevel = 14;  // the park offers it once the level number is above this
  static constexpr std::array<int, 4> kGift{2, 2, 1, 1};  // by booster index

  FreeBoostersController() = default;

  bool isConfirmed = false;  // this popup has handed out the gift

  // The confirm button.
  void ReportConfirmButtonPressed();
  void GiveFreeBoosters();
  // The park's start: the popup opens when the gift is due.
  static bool IsGiftDue();
};
